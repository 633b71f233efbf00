#include "ui/windows/ScreenFittingArea.h"

#include "ui/ScreenArea.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The scroll bars' breadth, in the style sheet below.
constexpr int barBreadth = 10;
// Room kept round a control brought into sight, so its focus ring shows too.
constexpr int sightMargin = 12;

// One side of a frame on one side of the area: its place where the whole of
// `length` fits, else the area's start and the area's length.
std::pair<int, int> fitAlong(int wanted, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return {areaStart, areaLength};
    return {std::clamp(wanted, areaStart, areaStart + areaLength - length), length};
}

} // namespace

ScreenFittingArea *ScreenFittingArea::install(QWidget *window, QWidget *content, const QSize &designSize)
{
    auto *area = new ScreenFittingArea(window, content, designSize);
    delete window->layout();
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    area->fitToScreen();
    return area;
}

ScreenFittingArea *ScreenFittingArea::around(const QWidget *content)
{
    for (const QWidget *w = content ? content->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *area = qobject_cast<ScreenFittingArea *>(const_cast<QWidget *>(w)))
            return area;
    return nullptr;
}

ScreenFittingArea::ScreenFittingArea(QWidget *window, QWidget *content, const QSize &designSize)
    : QAbstractScrollArea(window), m_content(content), m_design(designSize)
{
    setObjectName(QStringLiteral("screenFittingArea"));
    setFrameShape(QFrame::NoFrame);
    // Tab walks the content; the area itself is no stop.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window is clear: what shows is what the content paints.
    viewport()->setAutoFillBackground(false);
    // A scroll area's viewport takes the role of a field (Base), and every
    // widget in it that names no role of its own inherits that, so a label
    // would draw in the field's text colour, not in the ink it was given
    // for the window's ground. The viewport takes no role: what lies in it
    // reads as it would in the window.
    viewport()->setBackgroundRole(QPalette::NoRole);
    // Where both bars show, the square between them is the area's own:
    // left to the area, the style paints it in its palette's light window
    // colour. A plain widget, filled in the page's colour, takes it.
    auto *corner = new QWidget(this);
    corner->setObjectName(QStringLiteral("screenFittingCorner"));
    corner->setAttribute(Qt::WA_StyledBackground);
    setCornerWidget(corner);
    content->setParent(viewport());
    content->setFixedSize(designSize);
    content->move(0, 0);
    content->show();
    window->installEventFilter(this);
    // The control the keyboard goes to comes into sight, wherever it lies.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_content && m_content->isAncestorOf(now))
            bringIntoSight(now);
    });
    Ink::follow(this, [this] { applyStyle(); });
}

void ScreenFittingArea::applyStyle()
{
    // The bars lie beside the page, on the page's colour: their track
    // beside the knob and the corner between them are filled with it, so
    // neither the backdrop nor the style's own light colour shows there.
    const QColor track = InterfaceColors::preferencesCenterBackground().toRgb();
    for (QWidget *bar : {static_cast<QWidget *>(verticalScrollBar()), static_cast<QWidget *>(horizontalScrollBar())})
        Ink::setGround(bar, track);
    Ink::setGround(cornerWidget(), track);
    // Through a style sheet, as the bars take theirs: a window colour put
    // in the corner's palette did not show.
    cornerWidget()->setStyleSheet(QStringLiteral("background: %1;").arg(track.name(QColor::HexRgb)));
    const QColor knob = Ink::on(track, InterfaceColors::allLabelsColors(), Ink::Kind::Mark);
    // On the bars alone: a style sheet on the area would take over the
    // look of every control of the content.
    const QString sheet = QStringLiteral(
                              "QScrollBar { background: %1; margin: 0; }"
                              "QScrollBar:vertical { width: %3px; }"
                              "QScrollBar:horizontal { height: %3px; }"
                              "QScrollBar::handle { background: %2; border-radius: 4px; margin: 1px; }"
                              "QScrollBar::handle:vertical { min-height: 32px; }"
                              "QScrollBar::handle:horizontal { min-width: 32px; }"
                              "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
                              "QScrollBar::add-page, QScrollBar::sub-page { background: %1; }")
                              .arg(track.name(QColor::HexRgb), knob.name(QColor::HexRgb))
                              .arg(barBreadth);
    verticalScrollBar()->setStyleSheet(sheet);
    horizontalScrollBar()->setStyleSheet(sheet);
}

QRect ScreenFittingArea::fittedFrame(const QSize &design, const QPoint &wanted, const QRect &available,
                                     int barExtent)
{
    const bool tooWide = design.width() > available.width();
    const bool tooHigh = design.height() > available.height();
    // A side that scrolls takes a bar across the other.
    const QSize withBars(design.width() + (tooHigh ? barExtent : 0), design.height() + (tooWide ? barExtent : 0));
    const auto [x, width] = fitAlong(wanted.x(), withBars.width(), available.x(), available.width());
    const auto [y, height] = fitAlong(wanted.y(), withBars.height(), available.y(), available.height());
    return {x, y, width, height};
}

QRect ScreenFittingArea::placedWithin(const QRect &frame, const QRect &available)
{
    QRect placed = frame;
    placed.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    placed.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    return placed;
}

QRect ScreenFittingArea::availableAround(const QRect &frame)
{
    QScreen *best = nullptr;
    qint64 most = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry() & frame;
        const qint64 covered = qint64(common.width()) * common.height();
        if (!common.isEmpty() && covered > most) {
            most = covered;
            best = screen;
        }
    }
    if (!best)
        best = QGuiApplication::primaryScreen();
    return ScreenArea::usable(best);
}

QMargins ScreenFittingArea::frameAround(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void ScreenFittingArea::centreFitted(QWidget *window, const QSize &size)
{
    const QRect available = availableAround(window->frameGeometry());
    if (available.isEmpty())
        return;
    const QMargins frame = frameAround(window);
    // Where the window's own area may lie, its frame round it on the screen.
    const QRect room = available - frame;
    QRect centred(QPoint(), size.boundedTo(room.size()));
    centred.moveCenter(room.center());
    const QRect fitted = fittedFrame(size, centred.topLeft(), room, 0);
    window->resize(fitted.size());
    // A window is moved by its frame's corner.
    window->move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
}

bool ScreenFittingArea::scrolls() const
{
    return verticalScrollBar()->maximum() > 0 || horizontalScrollBar()->maximum() > 0;
}

void ScreenFittingArea::fitToScreen()
{
    QWidget *window = this->window();
    const QRect available = availableAround(window->geometry());
    if (available.isEmpty())
        return;
    // The window manager's frame, where the window has one, stays on the
    // screen too.
    const QMargins frame = frameAround(window);
    const QRect fitted = fittedFrame(m_design, window->geometry().topLeft(), available - frame, barBreadth);
    window->setFixedSize(fitted.size());
    // A window is moved by its frame's corner.
    window->move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
    updateRanges();
}

void ScreenFittingArea::bringIntoSight(const QWidget *widget)
{
    if (!m_content || !scrolls())
        return;
    const QRect at(widget->mapTo(m_content, QPoint(0, 0)), widget->size());
    const QRect wanted = at.adjusted(-sightMargin, -sightMargin, sightMargin, sightMargin) & m_content->rect();
    const QSize seen = viewport()->size();
    const auto follow = [](QScrollBar *bar, int start, int end, int length) {
        int value = bar->value();
        // The start wins where the whole does not fit.
        if (end > value + length)
            value = end - length;
        if (start < value)
            value = start;
        bar->setValue(value);
    };
    follow(horizontalScrollBar(), wanted.left(), wanted.right() + 1, seen.width());
    follow(verticalScrollBar(), wanted.top(), wanted.bottom() + 1, seen.height());
}

bool ScreenFittingArea::eventFilter(QObject *watched, QEvent *event)
{
    // Fitted again as it shows: it may have been moved to another screen,
    // or the screen changed, since it was made.
    if (watched == window() && event->type() == QEvent::Show)
        fitToScreen();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void ScreenFittingArea::scrollContentsBy(int, int)
{
    placeContent();
}

void ScreenFittingArea::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateRanges();
}

void ScreenFittingArea::updateRanges()
{
    // Bars only where the content is larger than the area, a bar's room
    // across counted: left to themselves, bars once shown would keep the
    // room they take from the content, and so themselves.
    const QSize whole = contentsRect().size();
    bool high = m_design.height() > whole.height();
    const bool wide = m_design.width() > whole.width() - (high ? barBreadth : 0);
    high = m_design.height() > whole.height() - (wide ? barBreadth : 0);
    setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(high ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize seen(whole.width() - (high ? barBreadth : 0), whole.height() - (wide ? barBreadth : 0));
    horizontalScrollBar()->setPageStep(seen.width());
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, m_design.width() - seen.width()));
    verticalScrollBar()->setPageStep(seen.height());
    verticalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, m_design.height() - seen.height()));
    placeContent();
}

void ScreenFittingArea::placeContent()
{
    if (m_content)
        m_content->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}
