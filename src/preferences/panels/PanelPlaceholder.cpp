/*
 * Shows one line of dimmed text and recolours it whenever the label colour's notification arrives.
 */
#include "preferences/panels/PanelPlaceholder.h"

#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"

#include <QLabel>
#include <QVBoxLayout>

// The public form always wraps; only a subclass can choose otherwise.
PanelPlaceholder::PanelPlaceholder(const QString &text, QWidget *parent) : PanelPlaceholder(text, true, parent) {}

PanelPlaceholder::PanelPlaceholder(const QString &text, bool wraps, QWidget *parent)
    : QWidget(parent), m_label(new QLabel(text, this))
{
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(wraps);
    QFont font = m_label->font();
    font.setPixelSize(13);
    m_label->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label, 1, Qt::AlignCenter);
    // Needed once here, since the observer acts only on later notifications.
    applyColour();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::textLabelsText),
                                                    [this](const Notification &) { applyColour(); });
}

QString PanelPlaceholder::text() const
{
    return m_label->text();
}

void PanelPlaceholder::applyColour()
{
    QColor colour = InterfaceColors::allLabelsColors();
    // Scales the alpha instead of setting it, so 0.8 becomes 0.44. Starting from a freshly fetched
    // colour keeps repeated calls from dimming the text further.
    colour.setAlphaF(colour.alphaF() * 0.55f);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_label->setPalette(palette);
}
