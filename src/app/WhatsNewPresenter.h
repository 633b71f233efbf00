#pragma once

#include <QObject>

#include <optional>

// The what's-new window. A launch for which shouldShowWhatsNew holds stores
// the running version as the last one and shows the window two seconds
// later; every other launch leaves the stored version and the window alone.
class WhatsNewPresenter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Notes, before anything may wipe the settings, whether an earlier run
    // stored its version: without one this launch is the first run.
    void rememberEarlierRun();
    void checkOnLaunch();
    // Fills the window afresh (a placeholder while its content has no maker)
    // and shows it in the middle of the screen, in front, titled as a
    // welcome when the launch found no version stored before (the first
    // run), else as what's new. It takes the keyboard only from the program
    // itself (UnaskedWindows).
    void show();

private:
    std::optional<bool> m_firstRun;
};
