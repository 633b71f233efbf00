#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class OpaqueView;

// A panel that slides down from above the preferences window's content over a
// dimming overlay and slides back up when it is done: the image editor and
// the save-theme sheets. The panel becomes a child of the content; while it
// is shown, nothing beneath it takes a click.
class SlidingSheet
{
public:
    SlidingSheet() = delete;

    // The preferences window's content; none while there is no such window.
    static QWidget *host();

    // Slides sheet in until its top edge is topGap below the host's top,
    // horizontally centred, with the overlay fading in beneath it; then
    // gives it the keyboard focus and runs shown. Its window takes the
    // keyboard for it then, unless the user has gone to another window of
    // the program since it was asked for: the sheet has the focus there once
    // the user comes back. Without a host the sheet is deleted and none is
    // returned.
    static OpaqueView *present(QWidget *sheet, int topGap, std::function<void()> shown = {});
    // The same inside a given host (tests and callers that own their window).
    static OpaqueView *presentIn(QWidget *host, QWidget *sheet, int topGap, std::function<void()> shown = {});

    // Slides sheet up out of sight (its height plus extraLift), fading the
    // overlay out; then deletes both and runs closed.
    static void dismiss(QWidget *sheet, OpaqueView *overlay, int extraLift, std::function<void()> closed = {});

    // Milliseconds of both slides; 0 makes them complete in the next event
    // loop turn (tests).
    static int duration();
    static void setDuration(int ms);
};
