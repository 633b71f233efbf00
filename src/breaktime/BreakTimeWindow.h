#pragma once

#include <QWidget>

class BreakTimeActiveWindowMainScreen;

// The window a break shows in: borderless, above other windows, covering the
// primary screen. It goes away when the break ends (and deletes itself); a
// close from outside (the window manager) skips the break unless breaks are
// enforced, when it is refused. Keeping a user at the break is best effort
// on Linux: the keyboard is grabbed, but the desktop may still switch away.
class BreakTimeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BreakTimeWindow(BreakTimeActiveWindowMainScreen *content);

    BreakTimeActiveWindowMainScreen *content() const { return m_content; }

    // Opens a break at once on the primary screen. An unenforced break can be
    // skipped whatever the settings say (the settings page's preview).
    enum class Enforcement { asSet, unenforced };
    static BreakTimeWindow *openBreak(Enforcement enforcement = Enforcement::asSet);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    BreakTimeActiveWindowMainScreen *m_content;
};
