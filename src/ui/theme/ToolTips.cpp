#include "ui/theme/ToolTips.h"

#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace {

QPalette tipPalette()
{
    QColor ground = InterfaceColors::popupBackgroundColor();
    ground.setAlpha(255);
    QPalette palette = QToolTip::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ToolTipBase, ground);
        // Its text, and the outline the style draws round the tip.
        palette.setColor(group, QPalette::ToolTipText, Ink::on(ground, InterfaceColors::popupItemTextColor()));
    }
    return palette;
}

} // namespace

void ToolTips::install()
{
    static QPointer<ToolTips> installed;
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = new ToolTips(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

void ToolTips::show(const QPoint &globalPos, const QString &text)
{
    // Taken from the style as the tip shows: a switch of style while none
    // shows needs nothing more.
    QToolTip::setPalette(tipPalette());
    QToolTip::showText(globalPos, text);
}

bool ToolTips::eventFilter(QObject *watched, QEvent *event)
{
    // Asked of the widget under the pointer first, then of each one it lies
    // in until one has a tip, as Qt asks them.
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(watched);
        if (!widget->toolTip().isEmpty()) {
            show(static_cast<QHelpEvent *>(event)->globalPos(), widget->toolTip());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
