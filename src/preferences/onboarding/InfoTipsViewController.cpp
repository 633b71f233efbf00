/*
 * Shows one hint in a small dark panel that slides away when dismissed. The first show event picks
 * the tip and records its index in the user defaults, so the next panel carries on from there.
 * Text colours are worked out at each show and again when the style changes, because the panel is
 * translucent and the page shows through. OK and Esc share okButtonAction(), which animates the
 * panel out and then deletes it. The check box saves its setting separately, at the moment it is
 * clicked.
 */
#include "preferences/onboarding/InfoTipsViewController.h"

#include "core/ColorHelpers.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/InfoTips.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/windows/TransparentWindowBase.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/KeyboardCover.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace {
// Renaming either key would lose the stored place in the tips or the user's choice to hide them.
const QString lastIndexKey = QStringLiteral("LastInfoTipsIndex");
const QString displayTipsKey = QStringLiteral("DisplayInfoTipsInApplication");
} // namespace

// The other controls are children of m_backgroundView, so it has to be initialised before them;
// the order of the members in the class decides that, not this list.
InfoTipsViewController::InfoTipsViewController(QWidget *parent)
    : QWidget(parent), m_backgroundView(new FilledView(this)),
      m_doNotShow(new RoundCheckBoxButton(QStringLiteral("Don't show tips"), m_backgroundView)),
      m_tileLabel(new QLabel(m_backgroundView)), m_infoLabel(new UnifiedTextField(m_backgroundView)),
      m_okButton(new SampleTextButton(m_backgroundView))
{
    setObjectName(QStringLiteral("InfoTipsViewController"));
    resize(320, 160);
    // Reads the size set just above, so the resize has to come first.
    m_backgroundView->setGeometry(rect());
    // An alpha of 235 lets a little of the page through, which is why makeTextsReadable() blends
    // the two colours before judging contrast.
    m_backgroundView->setBackgroundColor(QColor(35, 35, 35, 235));
    m_backgroundView->setCornerRadius(8);

    QFont titleFont = m_tileLabel->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(15);
    m_tileLabel->setFont(titleFont);
    m_tileLabel->setStyleSheet(QStringLiteral("color: rgb(255, 170, 0);"));
    m_tileLabel->setGeometry(16, 12, 288, 22);

    m_infoLabel->setWordWrap(true);
    m_infoLabel->setAlignType(0);
    m_infoLabel->setAlign(0);
    m_infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_infoLabel->setGeometry(16, 40, 288, 76);

    m_doNotShow->setGeometry(16, 124, 180, 24);
    m_okButton->setTitle(QStringLiteral("OK"));
    m_okButton->setGeometry(244, 122, 60, 26);
    TransparentWindowBase::setDefaultButton(m_okButton);

    connect(m_doNotShow, &QAbstractButton::clicked, this, &InfoTipsViewController::doNotShowInfoTipsAction);
    connect(m_okButton, &SampleTextButton::actionSent, this, &InfoTipsViewController::okButtonAction);
    // Esc puts the tip away as OK does.
    KeyboardCover::install(this, [this] { okButtonAction(); }, KeyboardCover::Taking::whenEntered);
    // Again after a switch of style while the tip shows.
    Ink::follow(this, [this] { makeTextsReadable(); });
}

void InfoTipsViewController::makeTextsReadable()
{
    // The panel stays dark whatever the style, so a light style's dark label
    // colour is lightened here until it reads, as on the other pages.
    const QColor under =
        composedOver(m_backgroundView->backgroundColor(), InterfaceColors::preferencesCenterBackground());
    m_infoLabel->setReadableOn(under);
    QPalette palette = m_doNotShow->palette();
    palette.setColor(QPalette::WindowText, Ink::on(under, InterfaceColors::allLabelsColors()));
    m_doNotShow->setPalette(palette);
    // OK, the check box's ring and the focus marks ink on the panel's own
    // dark ground, not the page's beneath it.
    Ink::setGround(m_backgroundView, under);
    m_okButton->setFocusGround(under);
    m_okButton->update();
}

// The tip is chosen here and not in the constructor, so a panel that never shows does not use one
// up.
void InfoTipsViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    makeTextsReadable();
    // One panel stands for one tip: showing its window again shows the same one.
    if (m_shownIndex < 0)
        chooseTip();
}

void InfoTipsViewController::chooseTip()
{
    UserDefaults &defaults = UserDefaults::standard();
    m_shownIndex = nextInfoTipIndex(defaults.integerForKey(lastIndexKey));
    // Stored at once, so the tip counts as shown however the panel goes away. After 14 this writes
    // 0.
    defaults.setInteger(lastIndexKey, m_shownIndex);
    const InfoTips &tip = infoTipsTable()[size_t(m_shownIndex)];
    m_tileLabel->setText(tip.title);
    m_infoLabel->setText(tip.description);
}

void InfoTipsViewController::doNotShowInfoTipsAction()
{
    // The box asks the opposite of what the key says: ticked stores false, and clearing it stores
    // true again.
    UserDefaults::standard().setBool(displayTipsKey, !m_doNotShow->isChecked());
}

void InfoTipsViewController::okButtonAction()
{
    // A second OK or Esc during the slide would start another animation on the same panel.
    if (m_leaving)
        return;
    m_leaving = true;
    // Released as the slide begins, not when the panel is finally deleted.
    KeyboardCover::release(this);
    auto *fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(1.0);
    setGraphicsEffect(fade);

    auto *group = new QParallelAnimationGroup(this);
    auto *slide = new QPropertyAnimation(this, "pos", group);
    slide->setDuration(slideMs);
    // No start value is set, so the slide begins where the panel stands. At x 100 and width 320 it
    // ends at 430, 10 pixels beyond its own width.
    slide->setEndValue(pos() + QPoint(width() + 10, 0));
    auto *dim = new QPropertyAnimation(fade, "opacity", group);
    dim->setDuration(slideMs);
    dim->setEndValue(0.1);
    group->addAnimation(slide);
    group->addAnimation(dim);
    connect(group, &QAbstractAnimation::finished, this, [this] {
        // Deletion waits for the event loop, so the panel is hidden first.
        hide();
        deleteLater();
    });
    // The group and its two animations delete themselves at the end; if the panel is destroyed
    // earlier, they go with it as its children.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}
