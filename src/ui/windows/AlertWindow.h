#pragma once

#include <QDialog>

class BorderedButton;
class FilledView;
class WrappedTextView;

// The program's own alert: why something the user asked for was not done (a
// sound or a picture refused), in the interface style like every other
// window of the program, titled with the program's name, with one Ok. It
// stands over the window it is opened for, which takes nothing until it is
// closed, and opens with the keyboard on Ok; Return, Space and Esc close it.
// A message with a long file name in it wraps inside the window.
//
// Its scene is "alertWindow": opened for a window and an object whose
// "text" property holds the message, an alert over that window; opened for
// nothing, one with a sample message.
class AlertWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *sceneIdentifier = "alertWindow";
    static constexpr int windowWidth = 380;

    // Puts the scene into the storyboard.
    static void registerScene();
    // Opens the alert over owner's window (over no window when null); it
    // goes, and is deleted, once closed. Null when the scene made nothing.
    static AlertWindow *present(QWidget *owner, const QString &message);

    QString message() const;
    BorderedButton *okButton() const { return m_ok; }
    WrappedTextView *messageView() const { return m_message; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    AlertWindow(QWidget *owner, const QString &message);
    // The ground and the message's ink, from the style as it is now.
    void applyStyle();

    FilledView *m_panel;
    WrappedTextView *m_message;
    BorderedButton *m_ok;
};
