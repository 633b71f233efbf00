/*
 * Offers a gradient's style and its two colours, and writes each choice to the live settings at
 * once through the indexes in the descriptor. Showing the page goes the other way and loads the
 * stored values into the controls. No copy of the values is kept here: the change methods store
 * whatever the controls hold when they run. Whether the controls can be used is decided elsewhere
 * and arrives through the enabled notification.
 */
#include "preferences/panels/BackgroundGradientPage.h"

#include "ui/controls/layout/PanelRows.h"
#include "platform/NotificationCenter.h"
#include "settings/LiveSettings.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>

using PanelRows::caption;

BackgroundGradientPage::BackgroundGradientPage(const BackgroundPanelDescriptor &descriptor, QWidget *parent)
    : QWidget(parent),
      m_d(descriptor),
      m_styles(new QButtonGroup(this)),
      m_styleLabel(caption(QStringLiteral("Style"), this)),
      m_linearButton(new RadioButton(this)),
      m_linearLabel(caption(QStringLiteral("Linear"), this)),
      m_circularButton(new RadioButton(this)),
      m_circularLabel(caption(QStringLiteral("Circular"), this)),
      m_color1Label(caption(QStringLiteral("First color"), this)),
      m_color1(new RoundColorWell(this)),
      m_color2Label(caption(QStringLiteral("Second color"), this)),
      m_color2(new RoundColorWell(this)),
      m_swapButton(new LightButton(this))
{
    // The group makes the two buttons exclusive, and its ids are what changeStyle turns into the
    // stored code, so swapping them would swap the meaning of saved settings.
    m_styles->addButton(m_linearButton, 0);
    m_styles->addButton(m_circularButton, 1);
    for (RoundColorWell *well : {m_color1, m_color2})
        well->setFixedSize(24, 24);
    m_swapButton->setTitle(QStringLiteral("Swap colors"));
    m_swapButton->setFitTitleInControl(false);
    m_swapButton->setFixedSize(100, 24);

    // clicked comes from a user's press and not from setChecked, which is why showEvent has to
    // call changeStyle itself.
    connect(m_linearButton, &QAbstractButton::clicked, this, [this] { changeStyle(m_linearButton); });
    connect(m_circularButton, &QAbstractButton::clicked, this, [this] { changeStyle(m_circularButton); });
    connect(m_color1, &RoundColorWell::actionSent, this, [this] { changeFirstGradientColor(); });
    connect(m_color2, &RoundColorWell::actionSent, this, [this] { changeSecondGradientColor(); });
    connect(m_swapButton, &LightButton::actionSent, this, [this] { swapColors(); });

    auto *styles = new QHBoxLayout;
    styles->setSpacing(6);
    styles->addWidget(m_linearButton);
    styles->addWidget(m_linearLabel);
    styles->addSpacing(18);
    styles->addWidget(m_circularButton);
    styles->addWidget(m_circularLabel);
    styles->addStretch(1);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 44, 0, 0);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(18);
    layout->addWidget(m_styleLabel, 0, 0);
    layout->addLayout(styles, 0, 1, 1, 2);
    layout->addWidget(m_color1Label, 1, 0);
    layout->addWidget(m_color1, 1, 1);
    layout->addWidget(m_color2Label, 2, 0);
    layout->addWidget(m_color2, 2, 1);
    // Spans both colour rows and is centred across them, so the button sits between the two wells
    // it swaps.
    layout->addWidget(m_swapButton, 1, 2, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(3, 1);
    PanelRows::tabRowByRow(layout);

    NotificationCenter::defaultCenter().addObserver(this, m_d.enabledNotification,
                                                    [this](const Notification &n) { updateControlStates(n.object); });
}

QList<UnifiedTextField *> BackgroundGradientPage::labels() const
{
    return {m_styleLabel, m_linearLabel, m_circularLabel, m_color1Label, m_color2Label};
}

void BackgroundGradientPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Any non-zero code selects the circular button, and changeStyle then stores it in plain form:
    // a stored 2 is written back as 1.
    RadioButton *stored = m_d.settings().code(m_d.gradientStyle) != 0 ? m_circularButton : m_linearButton;
    stored->setChecked(true);
    changeStyle(stored);
    m_color1->setColor(m_d.settings().colour(m_d.gradientColor1));
    m_color2->setColor(m_d.settings().colour(m_d.gradientColor2));
}

void BackgroundGradientPage::changeStyle(QAbstractButton *sender)
{
    // id() gives -1 for a button outside the group, which counts as non-zero and is stored as 1.
    m_d.settings().setCode(m_d.gradientStyle, m_styles->id(sender) != 0 ? 1 : 0);
}

void BackgroundGradientPage::changeFirstGradientColor()
{
    m_d.settings().setColour(m_d.gradientColor1, m_color1->color());
}

void BackgroundGradientPage::changeSecondGradientColor()
{
    m_d.settings().setColour(m_d.gradientColor2, m_color2->color());
}

void BackgroundGradientPage::swapColors()
{
    // The first colour must be kept before its well is overwritten. With red and blue, the wells
    // end up blue and red; only then may the two change methods run, since they read the wells.
    const QColor kept = m_color1->color();
    m_color1->setColor(m_color2->color());
    m_color2->setColor(kept);
    changeFirstGradientColor();
    changeSecondGradientColor();
}

void BackgroundGradientPage::updateControlStates(const QVariant &object)
{
    // An empty or unconvertible object turns into 0 here and so disables the page.
    const bool on = object.toInt() == 1;
    PanelRows::setEnabled({m_linearButton, m_circularButton, m_color1, m_color2, m_swapButton}, on);
    for (UnifiedTextField *label : labels())
        label->setEnabled(on);
}
