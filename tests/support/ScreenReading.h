#pragma once

// A reading of what a window shows on the X server, as a user reads it:
// where a text or a mark lies comes from the widget tree (its geometry, and
// whether it is a label, a button, a dial), its colours only from a grab of
// the screen. Each text reads at 4.5 : 1 and each mark at 3 : 1 against the
// ground beside it, and two texts never run into each other. Each text
// fits: it shows whole or ends in "…" within its room, at a readable size,
// clear of its control's marks; and a panel lies over no control of the
// window beneath it.

#include "FocusMarks.h"
#include "PaintedTexts.h"
#include "ScreenGlyphs.h"

#include "ui/buttons/AddButton.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/LightButtonBase.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PlayButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RemoveButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/buttons/SwitchButton.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "ui/controls/steppers/StepperViewValueView.h"
#include "ui/icons/CustomAppMenuIcon.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>
#include <QStyleOptionButton>

namespace tempelo_test {

class ScreenReading
{
public:
    static constexpr double textNeeded = 4.5;
    static constexpr double markNeeded = 3.0;
    // The smallest text the program sets (a slider's figures, 10 px), less
    // a pixel a fitted text may give: anything smaller is no longer read.
    static constexpr double smallestText = 9.0;

    explicit ScreenReading(QString place) : m_place(std::move(place)) {}

    QStringList faults() const { return m_faults; }
    double lowest() const { return m_lowest; }
    QString lowestAt() const { return m_lowestAt; }

    // Where a widget shows on the screen: its area within every widget
    // it lies in; empty when it does not show or something of its window
    // lies over its middle (a sheet, a dimming cover).
    static QRect shownArea(const QWidget *w, const QRect &local = {})
    {
        if (!w->isVisible() || !FocusMark::isSeen(w))
            return {};
        QRect area(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!local.isNull())
            area = local.translated(area.topLeft());
        for (const QWidget *p = w; !p->isWindow(); p = p->parentWidget())
            area &= QRect(p->parentWidget()->mapToGlobal(QPoint(0, 0)), p->parentWidget()->size());
        if (area.isEmpty())
            return {};
        const QWidget *window = w->window();
        const QWidget *top = window->childAt(window->mapFromGlobal(area.center()));
        if (top && top != w && !w->isAncestorOf(top) && !top->isAncestorOf(w))
            return {};
        return area;
    }

    void text(QWidget *w, const QString &what = {}, const QRect &local = {})
    {
        add(w, what, local, true);
    }
    void mark(QWidget *w, const QString &what = {}, const QRect &local = {})
    {
        add(w, what, local, false);
    }
    // A text of large glyphs each of which must read on its own (a dial's
    // digits); a fragment of a thin stroke is no glyph here.
    void everyGlyph(QWidget *w, const QString &what = {}, const QRect &local = {})
    {
        add(w, what, local, true);
        if (!m_spots.isEmpty() && m_spots.last().area == shownArea(w, local))
            m_spots.last().eachGlyph = true;
    }

    // A text that may lie on a glow of its own colour (a sketch's chosen
    // part): where its glow fills its area, joining it to what lies round
    // it, it reads against the glow right beside its strokes.
    void textOnGlow(QWidget *w, const QString &what, const QRect &local)
    {
        add(w, what, local, true);
        if (!m_spots.isEmpty() && m_spots.last().area == shownArea(w, local))
            m_spots.last().onGlow = true;
    }

    // A text whose own glow shows (its part is chosen): wherever the glow
    // lies in and beside its strokes it reads against that glow, joined to
    // what lies round it or not; the page past it is no ground of it.
    void textInItsGlow(QWidget *w, const QString &what, const QRect &local)
    {
        textOnGlow(w, what, local);
        if (!m_spots.isEmpty() && m_spots.last().area == shownArea(w, local))
            m_spots.last().glowing = true;
    }

    // Every text the user sees in root: labels, buttons' titles, fields,
    // steppers' values, check boxes and radios (whose boxes are marks), and
    // the program's drawn marks (dials, glyph buttons, switches, menu icons).
    void everything(QWidget *root)
    {
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *w : std::as_const(widgets)) {
            if (!w->isVisible())
                continue;
            if (auto *label = qobject_cast<QLabel *>(w)) {
                if (!label->text().trimmed().isEmpty())
                    text(w, {}, label->contentsRect());
            } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
                auto *button = static_cast<QAbstractButton *>(w);
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const bool box = qobject_cast<QCheckBox *>(w);
                if (!button->text().isEmpty())
                    text(w, {}, button->style()->subElementRect(box ? QStyle::SE_CheckBoxContents
                                                                     : QStyle::SE_RadioButtonContents,
                                                                 &option, button));
                mark(w, nameOf(w) + QStringLiteral("'s box"),
                     button->style()->subElementRect(box ? QStyle::SE_CheckBoxIndicator
                                                         : QStyle::SE_RadioButtonIndicator,
                                                     &option, button));
            } else if (auto *round = qobject_cast<RoundCheckBoxButton *>(w)) {
                mark(w, nameOf(w) + QStringLiteral("'s ring"), round->imageFrame().toAlignedRect());
                if (!round->text().isEmpty())
                    text(w, {}, QRect(QPoint(int(round->imageFrame().right()) + 5, 0), w->size()));
            } else if (auto *light = qobject_cast<LightButtonBase *>(w)) {
                if (!light->title().isEmpty())
                    text(w);
            } else if (auto *sample = qobject_cast<SampleTextButton *>(w)) {
                if (!sample->title().isEmpty())
                    text(w);
            } else if (qobject_cast<NavigationButton *>(w) || qobject_cast<PopButton *>(w)
                       || qobject_cast<SegmentedViewCell *>(w) || qobject_cast<PopUpBorderedButton *>(w)) {
                text(w);
            } else if (auto *play = qobject_cast<PlayButton *>(w)) {
                // Its glyph and its title each read on their own: the
                // glyph's strong ring is no reading of the title beside it.
                const int h = play->height();
                mark(w, nameOf(w) + QStringLiteral("'s glyph"), QRect(0, 0, h, h));
                if (play->width() > h + 4)
                    text(w, nameOf(w) + QStringLiteral("'s title"), QRect(h, 0, play->width() - h, h));
            } else if (qobject_cast<StepperViewValueView *>(w)) {
                text(w, nameOf(w->parentWidget()) + QStringLiteral("'s value"));
            } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
                if (!field->text().isEmpty())
                    text(w);
            } else if (qobject_cast<CircleStepper *>(w) || qobject_cast<AddButton *>(w)
                       || qobject_cast<RemoveButton *>(w) || qobject_cast<SwitchButton *>(w)
                       || qobject_cast<CustomAppMenuIcon *>(w)) {
                mark(w);
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                if (!button->text().isEmpty())
                    text(w);
            }
        }
    }

    // Grabs what the screen shows round everything named since the last
    // reading, once it has come to rest, and measures each.
    void read(const QString &state)
    {
        if (m_spots.isEmpty()) {
            if (m_fits.isEmpty())
                fault(state, QStringLiteral("nothing to read"), 1, 1);
            else
                checkFits(state);
            return;
        }
        QRect all;
        QImage picture;
        // A widget named before its layout ran (a row just added) lies
        // elsewhere once the screen has come to rest: read where it lies.
        for (int grabs = 0; grabs < 4; ++grabs) {
            if (grabs > 0 && !spotsMoved())
                break;
            all = {};
            for (const Spot &spot : std::as_const(m_spots))
                all |= spot.area;
            all.adjust(-6, -6, 6, 6);
            picture = settledScreenGrab(all);
        }
        const qreal ratio = picture.devicePixelRatio();
        for (const Spot &spot : std::as_const(m_spots)) {
            const QRect area = inPicture(spot.area, all, ratio);
            const QList<Glyph> glyphs =
                glyphsIn(picture, area, int((spot.eachGlyph ? 25 : spot.text ? 3 : 6) * ratio * ratio), spot.text ? 24 : 48, spot.text ? 10 : 20);
            // A text reads by its ink, the core of its strongest glyph; a
            // frame round the whole area (a lit row's outline) is no glyph.
            // A mark reads by its weakest part (a ring beside its knob).
            Glyph figure;
            figure.contrast = 1;
            bool filled = false;
            for (const Glyph &g : glyphs) {
                if (spot.text && g.box.width() * 10 >= area.width() * 9 && g.box.height() * 10 >= area.height() * 9) {
                    filled = true;
                    continue;
                }
                // Nor is a long flat strip across it: the edge of a lit
                // band, or the ground beside it, where the band stops short.
                if (spot.text && g.box.width() * 10 >= area.width() * 9 && g.box.width() >= 4 * g.box.height())
                    continue;
                const bool strongest = spot.text && !spot.eachGlyph;
                if (figure.pixels == 0 || (strongest ? g.contrast > figure.contrast : g.contrast < figure.contrast))
                    figure = g;
            }
            if ((filled && spot.onGlow) || spot.glowing)
                if (const std::optional<Glyph> onGlow = textOnItsGlow(picture, area))
                    figure = *onGlow;
            QString seen = figure.pixels == 0 ? QStringLiteral("shows nothing")
                                              : QStringLiteral("%1 on %2").arg(figure.core.name(), figure.ground.name());
            // Every figure, not only those below the mark, when asked.
            if (qEnvironmentVariableIsSet("TEMPELO_READ_ALL"))
                qInfo().noquote() << "  READ" << state << spot.what << seen << figure.contrast;
            fault(state, spot.what + QStringLiteral(" (") + seen + QLatin1Char(')'), figure.contrast,
                  spot.text ? textNeeded : markNeeded);
        }
        m_spots.clear();
        checkFits(state);
    }

    // Two texts shown side by side keep apart: each one's painted pixels,
    // found with the other hidden, lie at least a thin space from the
    // other's.
    void apart(QWidget *a, QWidget *b, const QString &state)
    {
        const QRect all = (QRect(a->mapToGlobal(QPoint(0, 0)), a->size()) | QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))
                              .adjusted(-4, -4, 4, 4);
        qreal ratio = 1;
        const auto paintedAlone = [&](QWidget *shown, QWidget *hidden) {
            hidden->hide();
            QCoreApplication::processEvents();
            const QImage picture = settledScreenGrab(all);
            hidden->show();
            QCoreApplication::processEvents();
            ratio = picture.devicePixelRatio();
            return QRectF(paintedExtent(picture, inPicture(onScreen(shown), all, ratio)));
        };
        const QRectF first = paintedAlone(a, b);
        const QRectF second = paintedAlone(b, a);
        settledScreenGrab(all);
        if (first.isEmpty() || second.isEmpty()) {
            fault(state, QStringLiteral("%1 beside %2: one shows nothing").arg(nameOf(a), nameOf(b)), 0, 1);
            return;
        }
        const qreal across = std::max(first.left() - second.right(), second.left() - first.right());
        const qreal down = std::max(first.top() - second.bottom(), second.top() - first.bottom());
        const double gap = std::max(across, down) / ratio;
        const QString what = QStringLiteral("space between %1 and %2, px").arg(nameOf(a), nameOf(b));
        if (gap < 3) {
            m_faults << QStringLiteral("%1: %2: %3").arg(state, what).arg(gap, 0, 'f', 1);
            qInfo().noquote() << QStringLiteral("  FAIL %1 | %2 | %3: %4 (needs 3)").arg(m_place, state, what).arg(gap, 0, 'f', 1);
        }
    }

    // A widget that draws its texts itself, beside other marks (a dial's
    // city name): read as the other texts at the next reading, and `full`,
    // when given, shows whole or ends in "…".
    void textsFit(QWidget *w, const QString &full = {})
    {
        m_fits.append({w, full, true});
    }

    // A panel (a tip, a popover, a sheet) rests over nothing the user acts
    // on in the window beneath it: no control, no row of a list, no Tab
    // stop that the keys could reach unseen.
    void coversNothing(QWidget *panel, QWidget *under, const QString &state)
    {
        for (const QString &what : coveredBy(panel, under)) {
            const QString line = QStringLiteral("%1: %2 lies over %3").arg(state, nameOf(panel), what);
            m_faults << line;
            qInfo().noquote() << QStringLiteral("  FAIL %1 | %2").arg(m_place, line);
        }
    }

    // What of `under` the panel lies over, by name.
    static QStringList coveredBy(QWidget *panel, QWidget *under)
    {
        QStringList covered;
        const QRect panelArea = clippedArea(panel);
        if (panelArea.isEmpty())
            return covered;
        const auto isPanel = [panel](const QWidget *w) {
            return w == panel || panel->isAncestorOf(w) || w->isAncestorOf(panel);
        };
        QList<QWidget *> widgets = under->findChildren<QWidget *>();
        widgets.prepend(under);
        for (QWidget *w : std::as_const(widgets)) {
            if (!w->isVisible() || isPanel(w) || w->window() != under->window())
                continue;
            if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
                for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                    const QRect rect = view->visualRect(view->model()->index(row, 0, view->rootIndex()));
                    const QRect shown = clippedArea(view->viewport(), QRect(0, rect.top(), view->viewport()->width(),
                                                                             rect.height()));
                    if (shown.intersects(panelArea))
                        covered << QStringLiteral("row %1 of %2").arg(row + 1).arg(nameOf(view));
                }
                continue;
            }
            // A list is read by its rows, which lie on its content.
            if (qobject_cast<QScrollArea *>(w))
                continue;
            const QWidget *holder = w->parentWidget();
            const QWidget *viewport = holder ? holder->parentWidget() : nullptr;
            const auto *list = viewport ? qobject_cast<const QScrollArea *>(viewport->parentWidget()) : nullptr;
            const bool row = list && list->widget() == holder && !isPanel(holder);
            const bool tabStop = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isWindow();
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)
                                 || qobject_cast<QLineEdit *>(w);
            // A text the page shows: a refusal, a title.
            const auto *label = qobject_cast<QLabel *>(w);
            const bool message = label && !label->text().trimmed().isEmpty();
            // A message is its text, not the room round it.
            const QRect local = message && !tabStop && !row && !control
                                    ? label->fontMetrics().boundingRect(label->contentsRect(),
                                                                        int(label->alignment())
                                                                            | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                                                        label->text())
                                          & label->rect()
                                    : QRect();
            if ((!tabStop && !row && !control && !message) || !clippedArea(w, local).intersects(panelArea))
                continue;
            covered << (tabStop ? QStringLiteral("the Tab stop %1").arg(nameOf(w))
                                : QStringLiteral("%1 %2").arg(row       ? QStringLiteral("the row")
                                                             : control ? QStringLiteral("the control")
                                                                       : QStringLiteral("the message"),
                                                             nameOf(w)));
        }
        return covered;
    }

    // A widget's area on the screen within every widget it lies in,
    // whatever lies over it.
    static QRect clippedArea(const QWidget *w, const QRect &local = {})
    {
        if (!w->isVisible())
            return {};
        QRect area(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!local.isNull())
            area = local.translated(area.topLeft());
        for (const QWidget *p = w; !p->isWindow(); p = p->parentWidget())
            area &= QRect(p->parentWidget()->mapToGlobal(QPoint(0, 0)), p->parentWidget()->size());
        return area;
    }

    // A focus mark the last step drew: the pixels that changed between
    // two grabs of the control's surroundings, against what they covered.
    void ring(const QImage &before, const QImage &after, const QString &what, const QString &state)
    {
        const MarkMeasure measure = measureMark(before, after, before.rect());
        fault(state, what, measure.changed ? measure.contrast : 1.0, markNeeded);
    }

    // Nothing faint shows in an area: what lies beneath an opaque sheet
    // never shows through it.
    void nothingShowsThrough(const QRect &global, const QString &what, const QString &state)
    {
        if (global.isEmpty())
            return;
        const QImage picture = settledScreenGrab(global);
        const qreal ratio = picture.devicePixelRatio();
        double faintest = 100;
        for (const Glyph &g : glyphsIn(picture, picture.rect(), int(6 * ratio * ratio), 24, 8))
            faintest = std::min(faintest, g.contrast);
        if (faintest < 100)
            fault(state, what, faintest, markNeeded);
    }

    // Two areas told apart by their fills, as a mark (a chosen segment
    // beside one not chosen): the commonest colour the screen shows in one
    // against the other's.
    void fillsApart(QWidget *a, QWidget *b, const QString &what, const QString &state)
    {
        const QRect first = shownArea(a), second = shownArea(b);
        if (first.isEmpty() || second.isEmpty()) {
            fault(state, what + QStringLiteral(": one does not show"), 1, markNeeded);
            return;
        }
        const QRect all = first | second;
        const QImage picture = settledScreenGrab(all);
        const qreal ratio = picture.devicePixelRatio();
        const QColor fillA(glyphs_detail::commonestIn(picture, inPicture(first, all, ratio)));
        const QColor fillB(glyphs_detail::commonestIn(picture, inPicture(second, all, ratio)));
        const QString seen = QStringLiteral("%1 beside %2").arg(fillA.name(), fillB.name());
        if (qEnvironmentVariableIsSet("TEMPELO_READ_ALL"))
            qInfo().noquote() << "  READ" << state << what << seen << contrastRatio(fillA, fillB);
        fault(state, what + QStringLiteral(" (") + seen + QLatin1Char(')'), contrastRatio(fillA, fillB), markNeeded);
    }

    // Two grabs of one place show it alike: a window switched to a style
    // while open and the same window opened fresh in it.
    void alike(const QImage &seen, const QImage &wanted, const QString &what, const QString &state)
    {
        const QColor a = middleOf(seen);
        const QColor b = middleOf(wanted);
        if (sameColour(a, b))
            return;
        const QString line = QStringLiteral("%1: %2 shows %3, opened fresh %4").arg(state, what, a.name(), b.name());
        m_faults << line;
        qInfo().noquote() << QStringLiteral("  FAIL %1 | %2").arg(m_place, line);
    }

    // The commonest colour of a grab's middle third (a well's swatch, not
    // its ring).
    static QColor middleOf(const QImage &picture)
    {
        const QRect r = picture.rect();
        return QColor(glyphs_detail::commonestIn(
            picture, r.adjusted(r.width() / 3, r.height() / 3, -r.width() / 3, -r.height() / 3)));
    }
    // Within a few levels, for the screen's rounding.
    static bool sameColour(const QColor &a, const QColor &b)
    {
        return glyphs_detail::channelDistance(a.rgb(), b.rgb()) <= 6;
    }

    static QString nameOf(const QWidget *w)
    {
        QString text;
        if (auto *label = qobject_cast<const QLabel *>(w))
            text = label->text();
        else if (auto *light = qobject_cast<const LightButtonBase *>(w))
            text = light->title();
        else if (auto *sample = qobject_cast<const SampleTextButton *>(w))
            text = sample->title();
        else if (auto *navigation = qobject_cast<const NavigationButton *>(w))
            text = navigation->title();
        else if (auto *row = qobject_cast<const PopButton *>(w))
            text = row->title();
        else if (auto *cell = qobject_cast<const SegmentedViewCell *>(w))
            text = cell->title();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            text = button->text();
        QString name = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            name += QLatin1Char('#') + w->objectName();
        if (!text.isEmpty())
            name += QStringLiteral(" \"%1\"").arg(text.left(40));
        return name;
    }

    // A widget's area on the screen in logical pixels, for a grab of it.
    static QRect onScreen(const QWidget *w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

private:
    struct Spot
    {
        QString what;
        QRect area;
        bool text;
        bool eachGlyph = false;
        bool onGlow = false;
        bool glowing = false;
        QPointer<QWidget> widget = {};
        QRect local = {};
    };

    // Takes each spot where its widget shows now; false when none moved.
    // One that no longer shows is read where it was, as named.
    bool spotsMoved()
    {
        bool moved = false;
        for (Spot &spot : m_spots) {
            const QRect now = spot.widget ? shownArea(spot.widget, spot.local) : QRect();
            if (now == spot.area || now.width() < 3 || now.height() < 3)
                continue;
            moved = true;
            spot.area = now;
        }
        return moved;
    }

    static QRect inPicture(const QRect &global, const QRect &grabbed, qreal ratio)
    {
        const QRect r = global.translated(-grabbed.topLeft());
        return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
    }

    void add(QWidget *w, const QString &what, const QRect &local, bool isText)
    {
        const QRect area = shownArea(w, local);
        if (area.width() < 3 || area.height() < 3)
            return;
        m_spots.append({what.isEmpty() ? nameOf(w) : what, area, isText, false, false, false, w, local});
        if (isText && !qobject_cast<QLineEdit *>(w))
            if (const QString full = fullTextOf(w); !full.isEmpty()) {
                const bool known = std::any_of(m_fits.cbegin(), m_fits.cend(),
                                               [w](const Fit &f) { return f.widget == w; });
                if (!known)
                    m_fits.append({w, full, false});
            }
    }

    // The text a widget holds, whatever it shows of it.
    static QString fullTextOf(const QWidget *w)
    {
        if (auto *label = qobject_cast<const QLabel *>(w)) {
            if (label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            return label->text();
        }
        if (auto *light = qobject_cast<const LightButtonBase *>(w))
            return light->title();
        if (auto *sample = qobject_cast<const SampleTextButton *>(w))
            return sample->title();
        if (auto *navigation = qobject_cast<const NavigationButton *>(w))
            return navigation->title();
        if (auto *row = qobject_cast<const PopButton *>(w))
            return row->title();
        if (auto *cell = qobject_cast<const SegmentedViewCell *>(w))
            return cell->title();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            return QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return {};
    }

    // Letters alone, for comparing what is painted with what is held.
    static QString lettersOf(const QString &text)
    {
        QString letters;
        for (const QChar c : text)
            if (!c.isSpace())
                letters += c;
        return letters;
    }

    // Where a widget's own painting shows, in its own pixels: its rect
    // within every widget it lies in and within the screen. A row of a list
    // that scrolls is bounded along the way it scrolls only by what it lies
    // in within the row: partly scrolled into view, the list's edge (and
    // the frame round the list) cuts it, and scrolled on it shows whole.
    static QRectF roomOf(const QWidget *w)
    {
        QRect room = w->rect();
        bool scrollsDown = false;
        bool scrollsAcross = false;
        for (const QWidget *p = w; !p->isWindow(); p = p->parentWidget()) {
            const QWidget *holder = p->parentWidget();
            if (const auto *list = qobject_cast<const QAbstractScrollArea *>(holder->parentWidget());
                list && list->viewport() == holder) {
                scrollsDown = scrollsDown || list->verticalScrollBar()->maximum() > 0;
                scrollsAcross = scrollsAcross || list->horizontalScrollBar()->maximum() > 0;
            }
            QRect bound(w->mapFrom(holder, QPoint(0, 0)), holder->size());
            if (scrollsDown) {
                bound.setTop(room.top());
                bound.setBottom(room.bottom());
            }
            if (scrollsAcross) {
                bound.setLeft(room.left());
                bound.setRight(room.right());
            }
            room &= bound;
        }
        if (const QScreen *screen = w->screen())
            room &= QRect(w->mapFromGlobal(screen->geometry().topLeft()), screen->geometry().size());
        return room;
    }

    // Each text noted since the last reading, as its widget paints it now:
    // whole or elided, within its room and clip, at a readable size, and
    // clear of every mark its control draws.
    void checkFits(const QString &state)
    {
        const QList<Fit> fits = std::exchange(m_fits, {});
        for (const Fit &fit : fits) {
            QWidget *w = fit.widget;
            if (!w || shownArea(w).isEmpty())
                continue;
            const PaintedTexts painted = PaintedTexts::of(w);
            if (painted.texts.isEmpty())
                continue;
            const QString name = nameOf(w);
            const QString held = lettersOf(fit.full);
            QString drawn;
            QList<PaintedTexts::Text> ours;
            for (const PaintedTexts::Text &t : painted.texts) {
                QString bare = lettersOf(t.text);
                bare.remove(QChar(0x2026));
                if (!fit.amongOthers || (!bare.isEmpty() && held.contains(bare))) {
                    drawn += t.text;
                    ours << t;
                }
            }
            const QString shown = lettersOf(drawn);
            const bool elided = shown.contains(QChar(0x2026)) || shown.contains(QLatin1String("..."));
            if (!held.isEmpty() && !elided && shown != held && held.startsWith(shown))
                misfit(state, QStringLiteral("%1 shows \"%2\" of its text, no \"…\"").arg(name, drawn));
            if (fit.amongOthers && !held.isEmpty() && shown.isEmpty())
                misfit(state, QStringLiteral("%1 does not show \"%2\"").arg(name, fit.full));
            const QRectF room = roomOf(w);
            for (const PaintedTexts::Text &t : std::as_const(ours)) {
                const QRectF within = t.clip.isNull() ? room : room & t.clip;
                const QRectF ink = t.ink;
                const qreal past = std::max({within.left() - ink.left(), ink.right() - within.right(),
                                             within.top() - ink.top(), ink.bottom() - within.bottom()});
                if (past > 1)
                    misfit(state, QStringLiteral("%1: \"%2\" is cut, %3 px of it past its room")
                                      .arg(name, t.text)
                                      .arg(past, 0, 'f', 1));
                if (t.emPixels < smallestText - 0.05)
                    misfit(state, QStringLiteral("%1: \"%2\" drawn %3 px tall (needs %4)")
                                      .arg(name, t.text)
                                      .arg(t.emPixels, 0, 'f', 1)
                                      .arg(smallestText, 0, 'f', 0));
                // A mark of the control (an arrow, a knob) that the text
                // runs onto; a ground or a frame round it is no mark.
                const qreal widgetArea = qreal(w->width()) * w->height();
                for (const QRectF &shape : painted.shapes) {
                    if (shape.width() < 2 || shape.height() < 2 || shape.contains(ink.adjusted(1, 1, -1, -1))
                        || shape.width() * shape.height() * 4 > widgetArea)
                        continue;
                    const QRectF over = shape & ink.adjusted(1, 1, -1, -1);
                    if (over.width() >= 1 && over.height() >= 1) {
                        misfit(state, QStringLiteral("%1: \"%2\" runs over a mark of its control").arg(name, t.text));
                        break;
                    }
                }
            }
        }
    }

    void misfit(const QString &state, const QString &what)
    {
        m_faults << QStringLiteral("%1: %2").arg(state, what);
        qInfo().noquote() << QStringLiteral("  FAIL %1 | %2 | %3").arg(m_place, state, what);
    }

    void fault(const QString &state, const QString &what, double figure, double needed)
    {
        if (figure < m_lowest) {
            m_lowest = figure;
            m_lowestAt = state + QStringLiteral(": ") + what;
        }
        if (figure >= needed)
            return;
        const QString line = QStringLiteral("%1: %2 %3 : 1").arg(state, what).arg(figure, 0, 'f', 2);
        m_faults << line;
        qInfo().noquote() << QStringLiteral("  FAIL %1 | %2 | %3: %4 (needs %5)")
                                 .arg(m_place, state, what)
                                 .arg(figure, 0, 'f', 2)
                                 .arg(needed, 0, 'f', 1);
    }

    struct Fit
    {
        QPointer<QWidget> widget;
        QString full;
        // Draws other texts beside this one (a dial's figures): only the
        // runs of text found within the full one are compared with it.
        bool amongOthers = false;
    };

    QString m_place;
    QList<Spot> m_spots;
    QList<Fit> m_fits;
    QStringList m_faults;
    double m_lowest = 100;
    QString m_lowestAt;
};

} // namespace tempelo_test
