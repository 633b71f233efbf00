/*
 * Builds the about window's content and opens its web links. The constructor sets up labels and
 * buttons from top to bottom; the version text is filled in only on showing, through showEvent and
 * viewWillAppear. The credits' links and the three buttons all end in openLink, which passes the
 * URL to WebBrowser and shows the note it returns, if there is one. eventFilter watches the
 * credits label alone and turns Space into Return there.
 */
#include "preferences/about/AboutController.h"

#include "core/VersionChecks.h"
#include "core/WebAddresses.h"
#include "platform/WebBrowser.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/theme/Ink.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

constexpr int aboutIconSide = 56;

// Draws the icon at the screen's own resolution. At a pixel ratio of 2 the pixmap is 112 by 112
// device pixels and, once marked with that ratio, fills the label's 56 by 56 logical ones without
// scaling.
QPixmap programIcon(qreal pixelRatio)
{
    QSvgRenderer svg(QStringLiteral(":/linux/com.quenford.TempeloPRO.svg"));
    QPixmap pixmap(QSize(aboutIconSide, aboutIconSide) * pixelRatio);
    pixmap.fill(Qt::transparent);
    // Without a readable SVG the pixmap stays transparent but keeps its size, so the heading's
    // layout does not shift.
    if (svg.isValid()) {
        QPainter p(&pixmap);
        svg.render(&p);
    }
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

// Makes a label with a font size in pixels and a colour that Ink::on has matched to the white
// panel; the parent owns it.
QLabel *aboutText(const QString &text, int pixelSize, const QString &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    // The panel is white whatever the style.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(Ink::on(Qt::white, QColor(colour)).name()));
    return label;
}

} // namespace

AboutController::AboutController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPAboutController"));
    auto *layout = new QVBoxLayout(this);
    // Clear of the close button in the top left corner.
    layout->setContentsMargins(34, 22, 22, 14);
    layout->setSpacing(4);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(12);
    m_iconView = new QLabel(this);
    m_iconView->setObjectName(QStringLiteral("programIcon"));
    m_iconView->setFixedSize(aboutIconSide, aboutIconSide);
    m_iconView->setPixmap(programIcon(devicePixelRatioF()));
    heading->addWidget(m_iconView);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    auto *name = new QLabel(QStringLiteral("Tempelo PRO"), this);
    QFont font = name->font();
    font.setPixelSize(26);
    font.setWeight(QFont::Light);
    name->setFont(font);
    name->setStyleSheet(QStringLiteral("color: %1;").arg(Ink::on(Qt::white, QColor(0x1e, 0x1e, 0x1e)).name()));
    names->addWidget(name);
    // Empty until the first showing, when viewWillAppear writes the version.
    m_versionNumberLabel = aboutText(QString(), 12, QStringLiteral("#5e5e5e"), this);
    m_versionNumberLabel->setObjectName(QStringLiteral("versionNumberLabel"));
    names->addWidget(m_versionNumberLabel);
    names->addWidget(aboutText(QStringLiteral("A clock suite for the desktop."), 12, QStringLiteral("#5e5e5e"), this));
    heading->addLayout(names, 1);
    layout->addLayout(heading);
    layout->addSpacing(6);

    m_creditsLabel = aboutText(
        QStringLiteral("Made with Qt. City and country data from <a href=\"https://www.geonames.org/\">GeoNames</a>, "
                       "licensed <a href=\"https://creativecommons.org/licenses/by/4.0/\">CC BY 4.0</a>. Ringtones "
                       "from the freedesktop sound theme; fonts from Debian's free font packages."),
        11, QStringLiteral("#5e5e5e"), this);
    m_creditsLabel->setObjectName(QStringLiteral("creditsLabel"));
    m_creditsLabel->setWordWrap(true);
    m_creditsLabel->setTextFormat(Qt::RichText);
    // Tab reaches each link in turn, as it reaches the buttons.
    m_creditsLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Must follow the interaction flags, since setting those changes the label's focus policy too.
    // With TabFocus a mouse click on the text does not take the keyboard focus.
    m_creditsLabel->setFocusPolicy(Qt::TabFocus);
    m_creditsLabel->installEventFilter(this);
    // The text stands clear of the ring the label wears while a link has the
    // keyboard; the link itself is framed by the label.
    m_creditsLabel->setContentsMargins(4, 3, 4, 3);
    FocusMark::attach(m_creditsLabel, 4, {Qt::white, {}});
    // The credits' links go the same way as the buttons'.
    connect(m_creditsLabel, &QLabel::linkActivated, this, [this](const QString &link) { openLink(QUrl(link)); });
    layout->addWidget(m_creditsLabel);
    // Takes up the spare height, so the buttons stay at the bottom; when the note below them
    // appears, this space gives way first.
    layout->addStretch(1);

    auto *links = new QHBoxLayout;
    links->setSpacing(12);
    // Takes the slot as a member pointer, so the three buttons differ only in object name, title
    // and the method a click runs.
    auto addLink = [this, links](const char *name, const QString &title, void (AboutController::*open)()) {
        auto *button = new StandardTextButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setTitle(title);
        // The about window's panel is white whatever the interface style.
        button->setFocusGround(Qt::white);
        connect(button, &QAbstractButton::clicked, this, open);
        links->addWidget(button);
    };
    addLink("mainWebSiteButton", QStringLiteral("Website"), &AboutController::openMainWebSite);
    addLink("productWebPageButton", QStringLiteral("Product page"), &AboutController::openProductWebPage);
    addLink("supportPageButton", QStringLiteral("Support"), &AboutController::openSupportPage);
    layout->addLayout(links);

    m_linkNoteLabel = aboutText(QString(), 11, QStringLiteral("#a02a1c"), this);
    m_linkNoteLabel->setObjectName(QStringLiteral("linkNoteLabel"));
    m_linkNoteLabel->setWordWrap(true);
    // Selectable, so that the user can copy an address from the note.
    m_linkNoteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_linkNoteLabel->hide();
    layout->addWidget(m_linkNoteLabel);
}

void AboutController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewWillAppear();
}

bool AboutController::eventFilter(QObject *watched, QEvent *event)
{
    // The label opens its lit link on Return alone; Space, which presses
    // every button here, opens it too.
    if (watched == m_creditsLabel && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out, so it does not matter; Space with Shift, Ctrl or Alt is
        // left to the label.
        if (key->key() == Qt::Key_Space && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // The Return passes through this same filter, but as its key is not Space it goes on
            // to the label. sendEvent delivers at once and does not take ownership, so the event
            // can live on the stack.
            QCoreApplication::sendEvent(m_creditsLabel, &enter);
            // Swallows the Space itself, so the label gets only the Return.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AboutController::viewWillAppear()
{
    // Written again at each showing, replacing the text rather than adding to it.
    m_versionNumberLabel->setText(QStringLiteral("Version: ") + currentAppVersion());
}

void AboutController::openLink(const QUrl &url)
{
    const QString note = WebBrowser::open(url);
    // An empty note means there is nothing to report: it clears and hides the message a previous
    // failed link may have left.
    m_linkNoteLabel->setText(note);
    m_linkNoteLabel->setVisible(!note.isEmpty());
}

void AboutController::openMainWebSite()
{
    openLink(WebAddresses::quenfordHome());
}

void AboutController::openProductWebPage()
{
    openLink(WebAddresses::appPage());
}

void AboutController::openSupportPage()
{
    openLink(WebAddresses::appHelpPage());
}
