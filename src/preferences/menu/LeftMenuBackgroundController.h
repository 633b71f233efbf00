#pragma once

#include <QWidget>

class FilledView;
struct Notification;

// The panel behind the preferences window's left column, filled in the
// interface's left-panel colour. It paints when it comes on screen and when
// that colour changes; the colour is always read from the interface colour
// set, never taken from the notification.
class LeftMenuBackgroundController : public QWidget
{
    Q_OBJECT
public:
    explicit LeftMenuBackgroundController(QWidget *parent = nullptr);

    // Covers the whole controller.
    FilledView *backgroundView() const { return m_backgroundView; }

    void viewDidAppear();
    void updateBackgroundColor(const Notification &notification);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintPanel();

    FilledView *m_backgroundView;
};
