#include "worldclock/CityTableCellView.h"

#include "platform/NotificationCenter.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "worldclock/TimeConverterIcon.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// A name or a zone may be longer than its column ("San Fernando del Valle de
// Catamarca"): it ends in "…" there rather than push the other city's out
// of the row.
enum class Fit { Whole, Elided };

QLabel *makeLabel(QWidget *parent, int pixelSize, bool bold, Qt::Alignment alignment, Fit fit = Fit::Whole)
{
    QLabel *label = fit == Fit::Elided ? new ElidedLabel(parent) : new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Inside a table a label would take the view's text role.
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

} // namespace

CityTableCellView::CityTableCellView(QWidget *parent)
    : QWidget(parent),
      m_city(makeLabel(this, 15, true, Qt::AlignLeft, Fit::Elided)),
      m_country(makeLabel(this, 11, false, Qt::AlignLeft, Fit::Elided)),
      m_time(makeLabel(this, 22, false, Qt::AlignLeft)),
      m_icon(new TimeConverterIcon(this)),
      m_difference(makeLabel(this, 13, false, Qt::AlignHCenter)),
      m_distance(makeLabel(this, 11, false, Qt::AlignHCenter)),
      m_secondCity(makeLabel(this, 15, true, Qt::AlignRight, Fit::Elided)),
      m_secondCountry(makeLabel(this, 11, false, Qt::AlignRight, Fit::Elided)),
      m_secondTime(makeLabel(this, 22, false, Qt::AlignRight))
{
    m_secondIcon = new TimeConverterIcon(this);
    m_icon->setFixedSize(24, 24);
    m_secondIcon->setFixedSize(24, 24);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(0);
    layout->addWidget(m_icon, 0, 0, 2, 1);
    layout->addWidget(m_city, 0, 1);
    layout->addWidget(m_country, 1, 1);
    layout->addWidget(m_time, 0, 2, 2, 1);
    layout->addWidget(m_difference, 0, 3);
    layout->addWidget(m_distance, 1, 3);
    layout->addWidget(m_secondTime, 0, 4, 2, 1);
    layout->addWidget(m_secondCity, 0, 5);
    layout->addWidget(m_secondCountry, 1, 5);
    layout->addWidget(m_secondIcon, 0, 6, 2, 1);
    layout->setColumnStretch(1, 3);
    layout->setColumnStretch(3, 4);
    layout->setColumnStretch(5, 3);

    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(InterfaceColorNotification::worldClockInterface),
                                                    [this](const Notification &) { updateColors(); });
    // Coloured from the start, and again once a switch of style has given
    // the converter its new ground: a row made in a light style would
    // otherwise keep a light text until the next change of colours.
    Ink::follow(this, [this] { updateColors(); });
}

CityTableCellView::~CityTableCellView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void CityTableCellView::updateColors()
{
    // On the ground the row names: the converter's, or its selection over it.
    const QColor color = Ink::of(this, InterfaceColors::worldClockDifferencesLabelsValuesFromTableColor());
    for (QLabel *label : {m_city, m_country, m_time, m_difference, m_distance, m_secondCity, m_secondTime, m_secondCountry}) {
        if (label->palette().color(QPalette::WindowText) == color)
            continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
}
