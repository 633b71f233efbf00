/*
 * Edits the switch, fill type and opacity of a background and tells the fill pages about the first
 * two. A user action stores its control's value. An appearance loads the stored switch and type
 * into the controls and then runs the same action methods, which store them again and post their
 * notifications even when nothing has changed. Listeners catch up through these posts, so they
 * need to be registered before the page first shows.
 */
#include "preferences/panels/BackgroundPanel.h"

#include "platform/NotificationCenter.h"
#include "settings/LiveSettings.h"
#include "ui/buttons/CustomPopoverWithButtons.h" // the pop-up header only declares its list
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// These titles are also the keys by which the pop-up's choice is recognised, so they must match
// the entries of backgroundTypes exactly. A title that matches none of them posts no fill type and
// is stored as code 1.
const QString colorTitle = QStringLiteral("Color");
const QString gradientTitle = QStringLiteral("Gradient");
const QString imageTitle = QStringLiteral("Image");

} // namespace

QString BackgroundPanel::titleForCode(int code)
{
    switch (code) {
    case 0:
        return colorTitle;
    case 1:
        return gradientTitle;
    // Takes 2 and every unknown code, so a stored 7 shows as Image and is written back as 2 by the
    // next changeBackgroundFillType.
    default:
        return imageTitle;
    }
}

int BackgroundPanel::codeForTitle(const QString &title)
{
    if (title == colorTitle)
        return 0;
    if (title == imageTitle)
        return 2;
    return 1;
}

BackgroundPanel::BackgroundPanel(const BackgroundPanelDescriptor &descriptor, QWidget *parent)
    : QWidget(parent),
      m_d(descriptor),
      m_title(new UnifiedTextFieldTitle(this)),
      m_enabled(new RoundCheckBoxButton(this)),
      m_enabledLabel(new UnifiedTextField(QStringLiteral("Show background"), this)),
      m_typeLabel(new UnifiedTextField(QStringLiteral("Fill type"), this)),
      m_backgroundType(new PopUpBorderedButton(this)),
      m_opacityLabel(new UnifiedTextField(QStringLiteral("Opacity"), this)),
      m_opacityslider(new Slider(this)),
      m_typeContainer(new QWidget(this)),
      m_typeLayout(new QVBoxLayout(m_typeContainer))
{
    m_title->setText(QStringLiteral("Background"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(17);
    m_title->setFont(titleFont);
    m_title->setAlign(0);
    for (UnifiedTextField *label : {m_enabledLabel, m_typeLabel, m_opacityLabel}) {
        label->setAlignType(0);
        label->setAlign(0);
    }
    m_backgroundType->setFixedSize(150, 24);
    m_backgroundType->setPopoverWidth(150);
    m_opacityslider->setOrientation(Qt::Horizontal);
    m_opacityslider->setRange(0, 100);
    m_opacityslider->setFixedWidth(150);
    m_typeLayout->setContentsMargins(0, 0, 0, 0);

    connect(m_enabled, &QAbstractButton::clicked, this, [this] { changeEnableDisabledState(); });
    connect(m_backgroundType, &QAbstractButton::clicked, this, [this] { changeBackgroundFillType(); });
    // Unlike clicked on the two buttons, valueChanged also fires when code sets the slider, so
    // loading a value has to block it.
    connect(m_opacityslider, &QSlider::valueChanged, this, [this] { changeOpacityValue(); });

    auto *controls = new QGridLayout;
    controls->setHorizontalSpacing(16);
    controls->setVerticalSpacing(18);
    controls->addWidget(m_title, 0, 0, 1, 2);
    // The switch's own text would not follow the label colour.
    auto *switchRow = new QHBoxLayout;
    switchRow->setSpacing(8);
    switchRow->addWidget(m_enabled);
    switchRow->addWidget(m_enabledLabel);
    switchRow->addStretch(1);
    controls->addLayout(switchRow, 1, 0, 1, 2);
    controls->addWidget(m_typeLabel, 2, 0);
    controls->addWidget(m_backgroundType, 2, 1);
    controls->addWidget(m_opacityLabel, 3, 0);
    controls->addWidget(m_opacityslider, 3, 1);
    controls->setRowStretch(4, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setSpacing(40);
    layout->addLayout(controls);
    layout->addWidget(m_typeContainer, 1);
}

void BackgroundPanel::setFillTypeView(QWidget *view)
{
    // Adding the view to the layout makes m_typeContainer its parent, which is how ownership
    // passes. A second call would add another view below the first, not replace it.
    m_typeLayout->addWidget(view);
}

void BackgroundPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first load waits for a show event instead of running in the constructor, so a subclass
    // can put in its fill-type view before anything is posted. On that first show the fill type is
    // posted twice, here and in viewWillAppear.
    if (!m_loaded) {
        m_loaded = true;
        viewDidLoad();
    }
    viewWillAppear();
}

void BackgroundPanel::viewDidLoad()
{
    // The pop-up lists its titles from the top as they are written; the
    // fill types read the other way, Color, Gradient, Image, as their codes.
    QStringList titles = backgroundTypes.split(QLatin1Char('|'));
    std::reverse(titles.begin(), titles.end());
    m_backgroundType->setButtonTitles(titles.join(QLatin1Char('|')));
    // The title has to be set before changeBackgroundFillType runs, because that method takes the
    // title as its input and would otherwise overwrite the stored type with the code of the old
    // title.
    m_backgroundType->setTitle(titleForCode(live().code(m_d.type)));
    changeBackgroundFillType();
}

void BackgroundPanel::viewWillAppear()
{
    m_enabled->setChecked(live().flag(m_d.enabled));
    changeEnableDisabledState();
    m_backgroundType->setTitle(titleForCode(live().code(m_d.type)));
    changeBackgroundFillType();
    // Keeps the rounded position from being written back: a stored 0.456 shows as 46, and without
    // the blocker merely opening the page would change the setting to 0.46.
    const QSignalBlocker quiet(m_opacityslider);
    m_opacityslider->setValue(int(std::lround(live().number(m_d.opacity) * 100)));
}

void BackgroundPanel::changeEnableDisabledState()
{
    const bool on = m_enabled->isChecked();
    live().setFlag(m_d.enabled, on);
    // The check box and its own label are left out, so a background that is off can be turned on
    // again.
    for (QWidget *control : std::initializer_list<QWidget *>{m_backgroundType, m_typeLabel, m_opacityLabel, m_opacityslider})
        control->setEnabled(on);
    NotificationCenter::defaultCenter().post(m_d.enabledNotification, on ? 1 : 0);
}

void BackgroundPanel::changeBackgroundFillType()
{
    // The post goes out before the new code is stored, so a receiver should go by the posted
    // object and not read the setting.
    const QString title = m_backgroundType->title();
    if (title == colorTitle)
        NotificationCenter::defaultCenter().post(m_d.fillTypeNotification, m_d.fillTypeObjects[0]);
    else if (title == gradientTitle)
        NotificationCenter::defaultCenter().post(m_d.fillTypeNotification, m_d.fillTypeObjects[1]);
    else if (title == imageTitle)
        NotificationCenter::defaultCenter().post(m_d.fillTypeNotification, m_d.fillTypeObjects[2]);
    live().setCode(m_d.type, codeForTitle(title));
}

void BackgroundPanel::changeOpacityValue()
{
    live().setNumber(m_d.opacity, double(m_opacityslider->value()) / 100.0);
}
