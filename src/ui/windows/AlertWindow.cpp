/*
 * Builds a small modal alert through the storyboard and sizes it to its message. The `present`
 * call makes sure the scene is registered, passes the message as a property of a temporary object
 * and opens what the scene's builder returns. The constructor lays out text and button on a panel,
 * fixes the window size, then hands `applyStyle` to the ink follower so that colours track the
 * style. Clicking the button and pressing a plain Return both end in `accept`.
 */
#include "ui/windows/AlertWindow.h"

#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/controls/text/WrappedTextView.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/Storyboard.h"
#include "ui/windows/WindowHelpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

void AlertWindow::registerScene()
{
    Storyboard::registerScene(QString::fromLatin1(sceneIdentifier), [](const Storyboard::Input &input) -> QWidget * {
        const QString message =
            input.subject ? input.subject->property("text").toString()
                          : QStringLiteral("\u201cMorning.flac\u201d cannot be played as an alarm sound, so it was "
                                           "not added.");
        // Any widget may be given as owner: its top-level window becomes the parent. With no owner
        // the parent is null, and the constructor then blocks the whole application instead of one
        // window.
        return new AlertWindow(input.owner ? input.owner->window() : nullptr, message);
    });
}

AlertWindow *AlertWindow::present(QWidget *owner, const QString &message)
{
    if (!Storyboard::hasScene(QString::fromLatin1(sceneIdentifier)))
        registerScene();
    // Can live on the stack because the builder reads the text out of it and the alert keeps no
    // pointer to it.
    QObject subject;
    subject.setProperty("text", message);
    auto *alert = qobject_cast<AlertWindow *>(
        Storyboard::instantiate(QString::fromLatin1(sceneIdentifier), {owner, &subject}));
    if (!alert)
        return nullptr;
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, without an event loop of its own, so the caller must not hold the returned
    // pointer past the closing of the alert.
    alert->open();
    alert->m_ok->setFocus(Qt::OtherFocusReason);
    return alert;
}

AlertWindow::AlertWindow(QWidget *owner, const QString &message)
    : QDialog(owner), m_panel(new FilledView(this)), m_message(new WrappedTextView(message, m_panel)),
      m_ok(new BorderedButton(m_panel))
{
    setObjectName(QStringLiteral("alertWindow"));
    setWindowTitle(programTitle());
    // Over its window only: the program's other windows go on.
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // Square: without a compositor a rounded corner would show black.
    m_panel->setCornerRadius(0);
    m_message->setFont(ButtonSupport::systemFont(13));
    m_message->setObjectName(QStringLiteral("alertMessage"));
    m_ok->setObjectName(QStringLiteral("alertOk"));
    m_ok->setTitle(tr("Ok"));
    m_ok->setFixedSize(76, 24);
    m_ok->setFocusPolicy(Qt::StrongFocus);
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(16);
    column->addWidget(m_message);
    column->addLayout(buttons);
    // The window is as tall as its message, wrapped at its width, asks.
    column->activate();
    // The font, margins and button size must be set before this measurement. At width 380 the side
    // margins leave 340 for the text, and the height is the wrapped text's plus 72: 18 above, 16
    // between, 24 for the button and 14 below.
    setFixedSize(windowWidth, column->totalHeightForWidth(windowWidth));
    // Again at every switch of the style while the alert shows.
    Ink::follow(this, [this] { applyStyle(); });
}

QString AlertWindow::message() const
{
    return m_message->text();
}

void AlertWindow::applyStyle()
{
    const QColor ground = InterfaceColors::preferencesLeftBackground();
    m_panel->setBackgroundColor(ground);
    // The button and its focus ring read their ground from here.
    Ink::setGround(this, ground);
    const QColor ink = Ink::on(Ink::groundUnder(m_panel), InterfaceColors::allLabelsColors());
    // The colour is written with its alpha, as in #80ffffff, so a translucent ink stays
    // translucent.
    const QString sheet =
        QStringLiteral("QTextEdit { color: %1; background: transparent; }").arg(ink.name(QColor::HexArgb));
    // Setting a style sheet makes Qt polish the widget again, so an unchanged one is not set.
    if (m_message->styleSheet() != sheet)
        m_message->setStyleSheet(sheet);
}

// The keypad's Enter carries the keypad modifier, which is masked out; Return with Ctrl, Shift or
// Alt goes on to the dialog.
void AlertWindow::keyPressEvent(QKeyEvent *event)
{
    // Return closes it wherever the keyboard is, as Ok; Esc as the dialog does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AlertWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The panel is in no layout of the dialog, so it has to be fitted here.
    m_panel->setGeometry(rect());
}
