#include "alarms/sounds/AlarmSoundsCell.h"

#include "ui/controls/text/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>

AlarmSoundsCell::AlarmSoundsCell(QWidget *parent)
    : QWidget(parent), m_index(new QLabel(this)), m_soundName(new ElidedLabel(this))
{
    setObjectName(QLatin1String(identifier));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_index->setObjectName(QStringLiteral("index"));
    m_soundName->setObjectName(QStringLiteral("soundName"));
    m_index->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_index->setFixedWidth(26);
    m_soundName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long file name ends in "…" rather than widening the list; its tool
    // tip holds it whole.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 12, 0);
    layout->setSpacing(12);
    layout->addWidget(m_index);
    layout->addWidget(m_soundName, 1);
}

void AlarmSoundsCell::setRow(int row, const QString &name)
{
    m_index->setText(QString::number(row + 1));
    m_soundName->setText(name);
}

void AlarmSoundsCell::setTextColor(const QColor &color)
{
    for (QLabel *label : {m_index, m_soundName}) {
        // Inside a list the labels take the list's text role, not WindowText.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, color);
        pal.setColor(QPalette::Text, color);
        label->setPalette(pal);
    }
}
