#include "preferences/customize/ClockPanelsPlaceholder.h"

#include "platform/NotificationCenter.h"
#include "preferences/customize/ClockSketchPlaceholder.h"
#include "ui/theme/TPInterfaceColors.h"

#include <QLabel>
#include <QVBoxLayout>

ClockPanelsPlaceholder::ClockPanelsPlaceholder(ClockType type, QWidget *parent)
    : QWidget(parent), m_type(type), m_label(new QLabel(this))
{
    setObjectName(QString(clockTypeRow(type).panelSetIdentifier));
    m_label->setText(QStringLiteral("The %1 clock's panels arrive with its settings.")
                         .arg(ClockSketchPlaceholder::displayName(type)));
    m_label->setAlignment(Qt::AlignCenter);
    QFont font = m_label->font();
    font.setPixelSize(13);
    m_label->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label, 1, Qt::AlignCenter);
    applyColour();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::textLabelsText),
                                                    [this](const Notification &) { applyColour(); });
}

QString ClockPanelsPlaceholder::text() const
{
    return m_label->text();
}

void ClockPanelsPlaceholder::applyColour()
{
    QColor colour = TPInterfaceColors::allLabelsColors();
    colour.setAlphaF(colour.alphaF() * 0.55f);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_label->setPalette(palette);
}
