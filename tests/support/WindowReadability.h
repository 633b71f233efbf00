#pragma once

// Measures of how well everything in a window reads: each text at 4.5 : 1
// and each mark at 3 : 1 on a picture of the window, on every page of its
// stacks, with its pop-up lists open and its focus rings shown.

#include "FocusMarks.h"
#include "TextContrast.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/LightButtonBase.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PlayButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/SwitchButton.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/icons/CustomAppMenuIcon.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <functional>
#include <memory>

namespace tempelo_test {


// A text reads at 4.5 : 1, an icon or a focus ring at 3 : 1.
inline constexpr double textContrast = 4.5;
inline constexpr double markContrast = 3.0;

// What a scene's measures found: the lowest contrast and where, and every
// shortfall.
struct Findings
{
    double lowest = 100;
    QString lowestAt;
    QStringList faults;
    // Texts that showed nothing at all: not drawn yet, or drawn in the
    // colour of their ground.
    int blanks = 0;

    void add(const QString &what, double contrast, double needed)
    {
        if (contrast < lowest) {
            lowest = contrast;
            lowestAt = what;
        }
        if (contrast < needed)
            faults << QStringLiteral("%1 %2 : 1").arg(what).arg(contrast, 0, 'f', 2);
        if (contrast <= 1.0)
            ++blanks;
    }
    void add(const Findings &more)
    {
        if (more.lowest < lowest) {
            lowest = more.lowest;
            lowestAt = more.lowestAt;
        }
        faults += more.faults;
        blanks += more.blanks;
    }
};

inline QString nameOf(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *light = qobject_cast<const LightButtonBase *>(w))
        text = light->title();
    else if (auto *navigation = qobject_cast<const NavigationButton *>(w))
        text = navigation->title();
    else if (auto *row = qobject_cast<const PopButton *>(w))
        text = row->title();
    else if (auto *cell = qobject_cast<const SegmentedViewCell *>(w))
        text = cell->title();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(40));
    return name;
}

// Whether a plain one-line label shows its whole text, or ends what does not
// fit in "…" and holds the whole in its tool tip.
inline bool fitsOrSaysSo(const QLabel *label)
{
    if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
        || label->text().contains(QLatin1Char('\n')))
        return true;
    const int room = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(0, label->indent());
    if (label->fontMetrics().horizontalAdvance(label->text()) <= room + 1)
        return true;
    return label->text().endsWith(QChar(0x2026)) && !label->toolTip().isEmpty();
}

// Each text and icon of `root` that the user sees, measured on `picture`, a
// grab of `window`.
// A widget's area in logical pixels as it lies in a picture taken at the
// screen's scale.
inline QRect inPicture(const QRect &area, const QImage &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1.0)
        return area;
    return QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio).toAlignedRect();
}

// Whether a widget paints a mark of its own: one of the program's custom
// controls with nothing inside it, and something drawn on its area.
inline bool paintsAMark(const QWidget *w, const QImage &picture, const QRect &area)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    if (cls.startsWith(QLatin1Char('Q')))
        return false;
    // Pictures in their own colours and the faint lines that only part a
    // list from its edge carry nothing to read.
    if (cls == QLatin1String("FloatingImage") || cls.endsWith(QLatin1String("FadeLine")))
        return false;
    for (const QObject *child : w->children())
        if (child->isWidgetType() && static_cast<const QWidget *>(child)->isVisible())
            return false;
    const QRect r = inPicture(area, picture).intersected(picture.rect());
    if (r.width() < 4 || r.height() < 4)
        return false;
    const QRgb first = picture.pixel(r.topLeft()) | 0xff000000u;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((picture.pixel(x, y) | 0xff000000u) != first)
                return true;
    return false;
}

// With `marks`, every other custom-drawn control of ours (a dot, a glyph
// button, an outline, a switch) must stand out 3 : 1 from its ground too.
inline void measureTexts(QWidget *window, const QImage &picture, QWidget *root, Findings &found, bool marks = false)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (!FocusMark::isSeen(w) || (w != window && !window->isAncestorOf(w)))
            continue;
        const QRect whole = tempelo_test::areaIn(window, w);
        QRect area;
        double needed = textContrast;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().trimmed().isEmpty())
                continue;
            area = label->contentsRect().translated(whole.topLeft());
            if (auto *elided = qobject_cast<ElidedLabel *>(w)) {
                if (elided->shownText() != elided->text()
                    && (!elided->shownText().endsWith(QChar(0x2026)) || elided->toolTip() != elided->text()))
                    found.faults << nameOf(w) + QStringLiteral(" is cut short without \"…\" or a tool tip");
            } else if (!fitsOrSaysSo(label))
                found.faults << nameOf(w) + QStringLiteral(" is cut short without \"…\" or a tool tip");
        } else if (auto *box = qobject_cast<RoundCheckBoxButton *>(w)) {
            if (box->text().isEmpty())
                continue;
            area = whole.adjusted(int(box->imageFrame().right()) + 5, 0, 0, 0);
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *button = static_cast<QAbstractButton *>(w);
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            area = button->style()
                       ->subElementRect(qobject_cast<QCheckBox *>(w) ? QStyle::SE_CheckBoxContents
                                                                      : QStyle::SE_RadioButtonContents,
                                        &option, button)
                       .translated(whole.topLeft());
        } else if (auto *light = qobject_cast<LightButtonBase *>(w)) {
            if (light->title().isEmpty())
                continue;
            area = light->currentTitleRect().toAlignedRect().translated(whole.topLeft());
        } else if (qobject_cast<PopButton *>(w) || qobject_cast<SegmentedViewCell *>(w)
                   || qobject_cast<NavigationButton *>(w) || qobject_cast<PopUpBorderedButton *>(w)) {
            area = whole;
        } else if (qobject_cast<SwitchButton *>(w)) {
            // The track, what fills most of the switch, on the ground beside it.
            const QRect beside(whole.left() - 3, whole.top(), 2, whole.height());
            if (picture.rect().contains(inPicture(beside, picture)))
                found.add(nameOf(w),
                          contrastRatio(commonestColour(picture, inPicture(whole.adjusted(3, 3, -3, -3), picture)),
                                        commonestColour(picture, inPicture(beside, picture))),
                          markContrast);
            continue;
        } else if (auto *play = qobject_cast<PlayButton *>(w)) {
            // Its title apart from the glyph beside it, which reads alone.
            if (play->width() <= play->height() + 4)
                continue;
            area = whole.adjusted(play->height(), 0, 0, 0);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            area = whole;
            // A push button's text on its own fill, clear of the corners
            // where the window shows through.
            if (qobject_cast<QPushButton *>(w))
                area = whole.adjusted(std::min(8, whole.width() / 4), std::min(5, whole.height() / 4),
                                      -std::min(8, whole.width() / 4), -std::min(5, whole.height() / 4));
        } else if (qobject_cast<DoubleSlider *>(w)) {
            // The two times beneath the bar.
            area = QRect(whole.left(), whole.bottom() - 19, whole.width(), 20);
        } else if (qobject_cast<CustomAppMenuIcon *>(w)) {
            area = whole;
            needed = markContrast;
        } else if (marks && paintsAMark(w, picture, whole)) {
            area = whole;
            needed = markContrast;
        } else {
            continue;
        }
        if (area.isEmpty())
            continue;
        found.add(nameOf(w), contrastIn(picture, inPicture(area, picture)), needed);
    }
}

// Each control of `controls` takes the focus in turn: its ring reads on
// what it covers.
inline void measureRings(QWidget *window, const QList<QWidget *> &controls, Findings &found)
{
    for (QWidget *control : controls) {
        if (!FocusMark::isSeen(control))
            continue;
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        const QImage before = window->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        const QImage after = window->grab().toImage();
        const tempelo_test::MarkMeasure mark = tempelo_test::measureMark(before, after, tempelo_test::areaIn(window, control));
        found.add(QStringLiteral("focus ring of ") + nameOf(control), mark.changed ? mark.contrast : 1.0, markContrast);
        control->clearFocus();
    }
}

// Opens the list of each pop-up button of `root` and lights a row that is
// not the choice, then the choice: each row reads, the lit one on its fill,
// and no scroll bar covers a row.
inline void measureLists(QWidget *root, Findings &found)
{
    for (PopUpBorderedButton *button : root->findChildren<PopUpBorderedButton *>()) {
        if (!FocusMark::isSeen(button) || !button->isEnabled())
            continue;
        CustomPopoverWithButtons *list = button->popupViewWithButtons();
        if (!list || list->rows().isEmpty())
            continue;
        list->move(button->mapToGlobal(QPoint(0, button->height())));
        list->show();
        const QList<PopButton *> rows = list->rows();
        const QString where = QStringLiteral("list of ") + nameOf(button) + QStringLiteral(": ");
        auto *scroller = list->findChild<QScrollArea *>();
        if (scroller && scroller->verticalScrollBar()->isVisible()
            && rows.first()->width() > scroller->viewport()->width())
            found.faults << where + QStringLiteral("the scroll bar covers the rows' right edge");
        PopButton *chosen = nullptr;
        PopButton *other = nullptr;
        for (PopButton *row : rows) {
            if (row->isSelected())
                chosen = row;
            else if (!other)
                other = row;
            const QFontMetricsF metrics(PopButton::rowFont(row->fullTitle()));
            const bool shortened = row->title().endsWith(QLatin1String("..."))
                                   || metrics.horizontalAdvance(row->title()) > row->width() - row->leftSpaceWidth();
            if (shortened && row->toolTip().isEmpty())
                found.faults << where + QStringLiteral("\"%1\" has no tool tip").arg(row->title());
        }
        for (PopButton *lit : {other, chosen}) {
            if (!lit)
                continue;
            lit->setFocus(Qt::PopupFocusReason);
            scroller->ensureWidgetVisible(lit, 0, 0);
            QCoreApplication::processEvents();
            const QImage picture = list->grab().toImage();
            for (PopButton *row : rows) {
                const QRect area(row->mapTo(list, QPoint(0, 0)), row->size());
                if (!area.intersects(list->rect()))
                    continue;
                // The row's ink on the fill it shows, clear of the focus ring:
                // a font's row draws in that face, whose thinnest strokes
                // never reach the ink's full strength.
                const QRect inner = area.adjusted(4, 4, -4, -4).intersected(list->rect());
                found.add(where + nameOf(row) + (row == lit ? QStringLiteral(" lit") : QString()),
                          contrastRatio(row->inkColor(), commonestColour(picture, inPicture(inner, picture))), textContrast);
            }
        }
        list->hide();
    }
}

// Every stack of pages of `root` on each of its pages in turn, `measure`
// called on each; the stacks are left as they were.
inline void onEveryPage(const QList<QStackedWidget *> &stacks, const std::function<void(const QString &)> &measure)
{
    measure(QString());
    for (QStackedWidget *stack : stacks) {
        const int was = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == was)
                continue;
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            measure(stack->currentWidget()->objectName());
        }
        stack->setCurrentIndex(was);
    }
}

inline void measureAll(QWidget *window, QWidget *root, Findings &found, const QList<QStackedWidget *> &stacks = {},
                       bool marks = false)
{
    onEveryPage(stacks, [&](const QString &) {
        // A page just shown may not have drawn its texts yet: measured again
        // while some text shows nothing, for a while.
        Findings texts;
        QElapsedTimer waited;
        waited.start();
        do {
            if (texts.blanks > 0)
                QTest::qWait(100);
            texts = {};
            measureTexts(window, window->grab().toImage(), root, texts, marks);
        } while (texts.blanks > 0 && waited.elapsed() < 5000);
        found.add(texts);
        measureLists(root, found);
    });
}

// Waits until the window draws the same twice running: what slides or
// fades in has come to rest.
inline bool atRest(QWidget *window)
{
    QImage last = window->grab().toImage();
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(60);
        const QImage now = window->grab().toImage();
        if (now == last)
            return true;
        last = now;
    }
    return false;
}

// A widget on the colour its window paints under it.
inline std::unique_ptr<QWidget> hostOn(const QColor &under, const QSize &size)
{
    auto host = std::make_unique<QWidget>();
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, composedOver(under, Qt::black));
    host->setPalette(palette);
    host->setAutoFillBackground(true);
    host->resize(size);
    return host;
}

} // namespace tempelo_test
