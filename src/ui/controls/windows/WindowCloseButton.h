#pragma once

#include <QAbstractButton>

// The close button of the program's frameless windows: a small round button
// at their top left that closes the window it is in. Its cross shows only
// under the pointer, as the desktop's own window buttons do.
class WindowCloseButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit WindowCloseButton(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {14, 14}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_hover = false;
};
