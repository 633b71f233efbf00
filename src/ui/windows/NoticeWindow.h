#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class FilledView;
class QVBoxLayout;
class SampleTextButton;

// The program's own window for the warnings about the user's data (changes
// not kept, a file set aside) when no notification service takes them, and
// for the program's other messages (the break's warning, quotes) when no tray
// takes them either: on a desktop with neither they would reach no one. It sits
// in the lower right corner of the primary screen in the interface colours
// and stays until closed. It never takes the keyboard by itself: it shows
// without activating and accepts no focus, so a full-screen program keeps
// typing. The user reaches it by the keys its last line names, typed in any
// window of the program; it then has the keyboard, on Close, and Esc closes
// it. Notices arriving while it shows are added beneath the others; one that
// stops being true is taken out again.
class NoticeWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int panelWidth = 360;
    static constexpr int screenMargin = 12;
    static constexpr const char *sceneIdentifier = "noticeWindow";

    // Makes the warnings that no notification service takes show here, and
    // puts the window's scene into the storyboard.
    static void install();
    // The scene: opened for a notice (an object whose "title" and "text"
    // properties hold it), a window holding that notice; opened for nothing,
    // one holding a sample notice.
    static void registerScene();
    // Adds the notice to the window on screen, making and showing one when
    // there is none. True: the notice is shown.
    static bool present(const QString &title, const QString &text);
    // Takes a notice that is no longer true out of the window on screen,
    // closing the window when it was the last.
    static void withdraw(const QString &title, const QString &text);
    // The window on screen; none while no notice shows.
    static NoticeWindow *current();
    // The last word of a program that ends: gives the window on screen the
    // keyboard and lets events run until the user closes it, or until
    // `stop` says to end sooner. Returns at once when none shows.
    static void waitUntilClosed(const std::function<bool()> &stop);
    // What brings the keyboard to the window from the program's others.
    static QKeySequence reachKeys();

    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }
    SampleTextButton *closeButton() const { return m_close; }
    // Gives the window the keyboard, on Close.
    void takeKeyboard();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    NoticeWindow();
    void addNotice(const QString &title, const QString &text);
    void removeNotice(qsizetype index);
    void fitAndPlace();
    // The ground and every text's ink, from the style as it is now.
    void applyStyle();

    FilledView *m_panel;
    QVBoxLayout *m_notices;
    SampleTextButton *m_close;
    QStringList m_titles;
    QStringList m_texts;
};
