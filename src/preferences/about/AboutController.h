#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;

// The content of the about window: the program's icon, name and version,
// the credits (with the attribution the city data's licence asks for) and
// three links that open in the default browser. Where the desktop has no
// browser, a line under the links says so and gives the address to copy.
// The credits' links are Tab stops of their own, opened by Return or Space.
class AboutController : public QWidget
{
    Q_OBJECT
public:
    explicit AboutController(QWidget *parent = nullptr);

    QLabel *versionNumberLabel() const { return m_versionNumberLabel; }
    QLabel *iconView() const { return m_iconView; }
    QLabel *creditsLabel() const { return m_creditsLabel; }
    // Hidden until a link could not be opened.
    QLabel *linkNoteLabel() const { return m_linkNoteLabel; }

    // Called each time the view comes on screen.
    void viewWillAppear();

    void openMainWebSite();
    void openProductWebPage();
    void openSupportPage();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openLink(const QUrl &url);

    QLabel *m_iconView = nullptr;
    QLabel *m_versionNumberLabel = nullptr;
    QLabel *m_creditsLabel = nullptr;
    QLabel *m_linkNoteLabel = nullptr;
};
