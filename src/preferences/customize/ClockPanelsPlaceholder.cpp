/*
 * Fills the one-line panel for a clock type and gives the widget the type's panel-set identifier,
 * the same string its sketch page posts.
 */
#include "preferences/customize/ClockPanelsPlaceholder.h"

#include "preferences/customize/ClockSketchPlaceholder.h"

ClockPanelsPlaceholder::ClockPanelsPlaceholder(ClockType type, QWidget *parent)
    : PanelPlaceholder(QStringLiteral("The %1 clock's panels arrive with its settings.")
                           .arg(ClockSketchPlaceholder::displayName(type)),
                       false, parent),
      m_type(type)
{
    setObjectName(QString(clockTypeRow(type).panelSetIdentifier));
}
