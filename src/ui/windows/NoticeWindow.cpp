#include "ui/windows/NoticeWindow.h"

#include "platform/UserNotifications.h"
#include "platform/X11WindowState.h"
#include "ui/WindowWideKeys.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/WrappedTextView.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/Storyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

QPointer<NoticeWindow> &shownNoticeWindow()
{
    static QPointer<NoticeWindow> window;
    return window;
}

// What each text of the window is, for the colour the style gives it.
const char *const inkRole = "noticeInk";
enum class NoticeInk { Title, Text, Rule };

QColor inkOf(NoticeInk role, const QColor &ground)
{
    switch (role) {
    case NoticeInk::Title:
        return Ink::on(ground, InterfaceColors::titleLabelColor());
    case NoticeInk::Text:
        return Ink::on(ground, InterfaceColors::allLabelsColors());
    case NoticeInk::Rule:
        break;
    }
    return ButtonSupport::withAlpha(Ink::on(ground, InterfaceColors::allLabelsColors()), 0.25);
}

QLabel *noticeLabel(const QString &text, qreal pixelSize, QFont::Weight weight, NoticeInk role, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ButtonSupport::systemFont(pixelSize, weight));
    label->setProperty(inkRole, int(role));
    label->setWordWrap(true);
    // A path in the text is the user's to copy.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A notice's text may hold a path longer than a line: it wraps inside it.
WrappedTextView *noticeText(const QString &text, QWidget *parent)
{
    auto *view = new WrappedTextView(text, parent);
    view->setFont(ButtonSupport::systemFont(12, QFont::Normal));
    view->setProperty(inkRole, int(NoticeInk::Text));
    return view;
}

// The colour of one part of the window on `ground`.
void applyInk(QWidget *widget, const QColor &ground)
{
    const QVariant role = widget->property(inkRole);
    if (!role.isValid())
        return;
    const QColor ink = inkOf(NoticeInk(role.toInt()), ground);
    QString sheet;
    if (qobject_cast<WrappedTextView *>(widget))
        sheet = QStringLiteral("QTextEdit { color: %1; background: transparent; }").arg(ink.name(QColor::HexArgb));
    else if (NoticeInk(role.toInt()) == NoticeInk::Rule)
        sheet = QStringLiteral("background: %1;").arg(ink.name(QColor::HexArgb));
    else
        sheet = QStringLiteral("color: %1; background: transparent;").arg(ink.name(QColor::HexArgb));
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

void NoticeWindow::install()
{
    registerScene();
    UserNotifications::setNoticePresenter(&NoticeWindow::present, &NoticeWindow::withdraw);
}

void NoticeWindow::registerScene()
{
    Storyboard::registerScene(QString::fromLatin1(sceneIdentifier), [](const Storyboard::Input &input) -> QWidget * {
        auto *window = new NoticeWindow;
        if (input.subject)
            window->addNotice(input.subject->property("title").toString(), input.subject->property("text").toString());
        else
            window->addNotice(QStringLiteral("Changes will not be kept"),
                              QStringLiteral("Tempelo PRO cannot write to its data folder. Your themes and alarms can "
                                             "be used, but changes made now will not be kept."));
        return window;
    });
}

void NoticeWindow::withdraw(const QString &title, const QString &text)
{
    NoticeWindow *window = shownNoticeWindow().data();
    if (!window)
        return;
    for (qsizetype i = 0; i < window->m_titles.size(); ++i) {
        if (window->m_titles.at(i) == title && window->m_texts.at(i) == text) {
            window->removeNotice(i);
            return;
        }
    }
}

void NoticeWindow::removeNotice(qsizetype index)
{
    m_titles.removeAt(index);
    m_texts.removeAt(index);
    if (m_titles.isEmpty()) {
        close();
        return;
    }
    // Laid out afresh: the rule between two notices goes with either.
    const QStringList titles = m_titles;
    const QStringList texts = m_texts;
    m_titles.clear();
    m_texts.clear();
    while (QLayoutItem *item = m_notices->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    for (qsizetype i = 0; i < titles.size(); ++i)
        addNotice(titles.at(i), texts.at(i));
}

bool NoticeWindow::present(const QString &title, const QString &text)
{
    QPointer<NoticeWindow> &window = shownNoticeWindow();
    if (window) {
        window->addNotice(title, text);
    } else {
        if (!Storyboard::hasScene(QString::fromLatin1(sceneIdentifier)))
            registerScene();
        QObject notice;
        notice.setProperty("title", title);
        notice.setProperty("text", text);
        window = qobject_cast<NoticeWindow *>(
            Storyboard::instantiate(QString::fromLatin1(sceneIdentifier), {nullptr, &notice}));
        if (!window)
            return false;
    }
    if (!window->isVisible()) {
        window->show();
        X11WindowState::setSkipTaskbar(window.data(), true);
    }
    return true;
}

NoticeWindow *NoticeWindow::current()
{
    return shownNoticeWindow().data();
}

void NoticeWindow::waitUntilClosed(const std::function<bool()> &stop)
{
    QPointer<NoticeWindow> window = current();
    if (!window)
        return;
    // No other window of the program is left to bring the keyboard here,
    // so neither is the line that tells how.
    if (auto *hint = window->findChild<QLabel *>(QStringLiteral("reachKeysHint")); hint && !hint->isHidden()) {
        hint->hide();
        window->fitAndPlace();
    }
    window->takeKeyboard();
    while (window && window->isVisible() && !(stop && stop()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QKeySequence NoticeWindow::reachKeys()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
}

void NoticeWindow::takeKeyboard()
{
    // Only now, asked by the user: until then the window takes no focus.
    // The native window's flag alone: the widget's would remake it hidden.
    if (QWindow *native = windowHandle())
        native->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    raise();
    activateWindow();
    m_close->setFocus(Qt::ShortcutFocusReason);
}

void NoticeWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

NoticeWindow::NoticeWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_panel(new FilledView(this)),
      m_notices(new QVBoxLayout),
      m_close(new SampleTextButton(m_panel))
{
    setObjectName(QStringLiteral("noticeWindow"));
    setWindowTitle(QStringLiteral("Tempelo PRO notices"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Whatever has the keyboard keeps it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
    setFocusPolicy(Qt::NoFocus);

    // Square: without a compositor a rounded corner would show black.
    m_panel->setCornerRadius(0);
    m_close->setTitle(QStringLiteral("Close"));
    m_close->setFixedSize(m_close->sizeHint());
    connect(m_close, &SampleTextButton::actionSent, this, &QWidget::close);
    // Typed in any window of the program while this one shows, a panel
    // over that window's page or not.
    WindowWideKeys::add(reachKeys(), this, [this] {
        takeKeyboard();
        return true;
    });
    auto *hint = noticeLabel(QStringLiteral("%1 in a Tempelo PRO window brings the keyboard here; Esc closes.")
                                 .arg(reachKeys().toString(QKeySequence::NativeText)),
                             11, QFont::Normal, NoticeInk::Text, m_panel);
    hint->setObjectName(QStringLiteral("reachKeysHint"));

    m_notices->setSpacing(12);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(m_close);
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(20, 16, 20, 10);
    column->setSpacing(8);
    column->addLayout(m_notices);
    column->addLayout(buttons);
    // Again at every switch of the style while the window is open.
    Ink::follow(this, [this] { applyStyle(); });
}

void NoticeWindow::applyStyle()
{
    const QColor ground = InterfaceColors::preferencesLeftBackground();
    m_panel->setBackgroundColor(ground);
    // The button and its focus ring read their ground from here.
    Ink::setGround(this, ground);
    for (QWidget *widget : m_panel->findChildren<QWidget *>())
        applyInk(widget, Ink::groundUnder(m_panel));
}

void NoticeWindow::addNotice(const QString &title, const QString &text)
{
    m_titles << title;
    m_texts << text;
    if (m_notices->count() > 0) {
        auto *rule = new QWidget(m_panel);
        rule->setFixedHeight(1);
        rule->setProperty(inkRole, int(NoticeInk::Rule));
        m_notices->addWidget(rule);
    }
    m_notices->addWidget(noticeLabel(title, 14, QFont::Bold, NoticeInk::Title, m_panel));
    m_notices->addWidget(noticeText(text, m_panel));
    applyStyle();
    // Shown now, not when the layout gets round to it: the window's new
    // height counts only what shows.
    for (int i = 0; i < m_notices->count(); ++i) {
        if (QWidget *widget = m_notices->itemAt(i)->widget())
            widget->show();
    }
    fitAndPlace();
}

void NoticeWindow::fitAndPlace()
{
    QLayout *column = m_panel->layout();
    column->activate();
    int height = column->hasHeightForWidth() ? column->totalHeightForWidth(panelWidth)
                                             : column->totalSizeHint().height();
    QRect area(0, 0, panelWidth + 2 * screenMargin, height + 2 * screenMargin);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Never taller than the screen. A run gives only a few such warnings,
    // each at most once, so they fit far before that.
    height = std::min(height, area.height() - 2 * screenMargin);
    setFixedSize(panelWidth, height);
    // The lower right corner: the item strip stands in the upper right one.
    move(area.right() + 1 - screenMargin - panelWidth, area.bottom() + 1 - screenMargin - height);
}

void NoticeWindow::closeEvent(QCloseEvent *event)
{
    // Gone from now on, though deleted only later: a notice arriving in
    // between opens a new window rather than join one about to go.
    if (shownNoticeWindow() == this)
        shownNoticeWindow().clear();
    QWidget::closeEvent(event);
}

void NoticeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_panel->setGeometry(rect());
}
