#pragma once

#include <QWidget>

class QLabel;

// The content of the about window: the program's name and version and three
// links that open in the default browser.
class AboutController : public QWidget
{
    Q_OBJECT
public:
    explicit AboutController(QWidget *parent = nullptr);

    QLabel *versionNumberLabel() const { return m_versionNumberLabel; }

    // Called each time the view comes on screen.
    void viewWillAppear();

    void openMainWebSite();
    void openProductWebPage();
    void openSupportPage();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_versionNumberLabel = nullptr;
};
