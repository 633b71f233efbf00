#include "ui/windows/SlidingSheet.h"

#include "ui/controls/views/OpaqueView.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/KeyboardCover.h"
#include "ui/windows/ScreenFittingArea.h"

#include <QApplication>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVariantAnimation>

namespace {

int &durationMs()
{
    static int ms = 500;
    return ms;
}

constexpr int overlayAlpha = 191;

QVariantAnimation *overlayFade(OpaqueView *overlay, int from, int to, QObject *parent)
{
    auto *fade = new QVariantAnimation(parent);
    fade->setDuration(durationMs());
    fade->setStartValue(from);
    fade->setEndValue(to);
    QPointer<OpaqueView> guard(overlay);
    QObject::connect(fade, &QVariantAnimation::valueChanged, overlay, [guard](const QVariant &alpha) {
        if (!guard)
            return;
        QColor c = guard->backgroundColor();
        c.setAlpha(alpha.toInt());
        guard->setBackgroundColor(c);
        guard->update();
    });
    return fade;
}

} // namespace

int SlidingSheet::duration()
{
    return durationMs();
}

void SlidingSheet::setDuration(int ms)
{
    durationMs() = std::max(0, ms);
}

QWidget *SlidingSheet::host()
{
    QWidget *window = preferencesWindowController().data();
    if (!window)
        return nullptr;
    // The content is found by name: this layer lies below the preferences pages.
    if (auto *content = window->findChild<QWidget *>(QStringLiteral("PreferencesWindowContent"))) {
        // On a screen too small for the whole content, what shows of it:
        // a sheet lies over what the user sees.
        if (ScreenFittingArea *area = ScreenFittingArea::around(content))
            return area->viewport();
        return content;
    }
    return window;
}

OpaqueView *SlidingSheet::present(QWidget *sheet, int topGap, std::function<void()> shown)
{
    return presentIn(host(), sheet, topGap, std::move(shown));
}

OpaqueView *SlidingSheet::presentIn(QWidget *hostView, QWidget *sheet, int topGap, std::function<void()> shown)
{
    if (!hostView) {
        delete sheet;
        return nullptr;
    }
    auto *overlay = new OpaqueView(hostView->rect(), hostView);
    QColor dim = overlay->backgroundColor();
    dim.setAlpha(0);
    overlay->setBackgroundColor(dim);

    sheet->setParent(hostView);
    const int width = sheet->width();
    const int height = sheet->height();
    const int x = (hostView->width() - width) / 2;
    sheet->move(x, -height);
    overlay->show();
    sheet->show();
    sheet->raise();
    overlay->stackUnder(sheet);

    auto *group = new QParallelAnimationGroup(sheet);
    auto *slide = new QPropertyAnimation(sheet, "pos", group);
    slide->setDuration(durationMs());
    slide->setStartValue(QPoint(x, -height));
    slide->setEndValue(QPoint(x, topGap));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(slide);
    group->addAnimation(overlayFade(overlay, 0, overlayAlpha, group));
    QPointer<QWidget> guard(sheet);
    // The window that had the keyboard as the sheet was asked for (the one
    // that asked, as a rule).
    QPointer<QWidget> askedFrom = QApplication::activeWindow();
    QObject::connect(group, &QAbstractAnimation::finished, sheet, [guard, askedFrom, shown = std::move(shown)] {
        if (!guard)
            return;
        // The sheet's window takes the keyboard for it, unless it has it
        // already or the user has since gone to another window of the
        // program (a key that reaches the notices, a desktop clock): a
        // request made then would take the keyboard back from there, as its
        // window manager grants it after the user's.
        QWidget *active = QApplication::activeWindow();
        if (active != guard->window() && (!active || active == askedFrom))
            guard->activateWindow();
        guard->setFocus(Qt::OtherFocusReason);
        if (shown)
            shown();
    });
    group->start(QAbstractAnimation::DeleteWhenStopped);
    return overlay;
}

void SlidingSheet::dismiss(QWidget *sheet, OpaqueView *overlay, int extraLift, std::function<void()> closed)
{
    if (!sheet)
        return;
    // A second request while the first slide runs changes nothing.
    if (sheet->property("tempeloSheetClosing").toBool())
        return;
    sheet->setProperty("tempeloSheetClosing", true);
    // The keyboard goes back as the sheet starts to leave.
    KeyboardCover::release(sheet);
    auto *group = new QParallelAnimationGroup(sheet);
    auto *slide = new QPropertyAnimation(sheet, "pos", group);
    slide->setDuration(durationMs());
    slide->setStartValue(sheet->pos());
    slide->setEndValue(QPoint(sheet->x(), sheet->y() - sheet->height() - extraLift));
    slide->setEasingCurve(QEasingCurve::InCubic);
    group->addAnimation(slide);
    QPointer<OpaqueView> dim(overlay);
    if (overlay)
        group->addAnimation(overlayFade(overlay, overlay->backgroundColor().alpha(), 0, group));
    QPointer<QWidget> guard(sheet);
    QObject::connect(group, &QAbstractAnimation::finished, sheet, [guard, dim, closed = std::move(closed)] {
        if (dim)
            dim->deleteLater();
        if (guard) {
            guard->hide();
            guard->deleteLater();
        }
        if (closed)
            closed();
    });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}
