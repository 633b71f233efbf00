#include "preferences/sketch/SketchNavigator.h"

#include "core/ColorHelpers.h"
#include "platform/NotificationCenter.h"
#include "preferences/sketch/SketchDrawing.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

SketchColors SketchColors::current()
{
    return {InterfaceColors::sketchSelectionColor(), InterfaceColors::sketchLinesColor(),
            InterfaceColors::sketchShadowColor(), QColor()};
}

QColor SketchColors::backgroundFill() const
{
    QColor fill = wash.isValid() ? wash : selection;
    fill.setAlphaF(0.1f);
    return fill;
}

QColor SketchColors::backgroundGlow() const
{
    // The glow takes the see-through fill's coverage, not a whole disc's.
    QColor glow = SketchDrawing::wideGlow(backgroundShade()).color;
    glow.setAlphaF(glow.alphaF() * backgroundFill().alphaF());
    return glow;
}

QColor SketchColors::glowBesideText() const
{
    // The glow is the part's shape blurred (sigma half the blur). A text's
    // strokes are some 2.5 units wide with their outline; one unit off a
    // stroke the blur holds this share of it.
    const qreal sigma = SketchDrawing::partGlow(shadow).blurPoints / 2;
    const qreal stroke = 2.5, off = 1;
    const qreal share = (std::erf((off + stroke) / (sigma * M_SQRT2)) - std::erf(off / (sigma * M_SQRT2))) / 2;
    QColor glow = shadow;
    glow.setAlphaF(float(glow.alphaF() * share));
    return glow;
}

QColor SketchColors::backgroundShade() const
{
    QColor shade = shadow;
    shade.setAlphaF(0.7f);
    return shade;
}

SketchNavigator::SketchNavigator(SketchDescriptor descriptor, QWidget *parent)
    : QWidget(parent), m_descriptor(std::move(descriptor)), m_lastSelected(m_descriptor.initialPart),
      m_lastActive(m_descriptor.initialPart)
{
    for (auto &part : m_descriptor.parts)
        part.area.setFillRule(Qt::WindingFill);
    // Hover works whether or not the window is active, as a tracking area
    // that is always active would.
    setMouseTracking(true);
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::sketches),
                                                    [this](const Notification &) { update(); });
}

void SketchNavigator::setLabelInfo(QLabel *label)
{
    m_labelInfo = label;
}

QLabel *SketchNavigator::labelInfo() const
{
    return m_labelInfo.data();
}

void SketchNavigator::setSketchEnabled(bool enabled)
{
    m_sketchEnabled = enabled;
}

QSize SketchNavigator::sizeHint() const
{
    return m_descriptor.canvasSize.toSize();
}

QTransform SketchNavigator::canvasToWidget() const
{
    const QRectF canvas = m_descriptor.canvasRect();
    if (canvas.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    const qreal scale = std::min(width() / canvas.width(), height() / canvas.height());
    const qreal left = (width() - canvas.width() * scale) / 2;
    const qreal top = (height() - canvas.height() * scale) / 2;
    // Canvas y runs up: the rectangle's upper edge (its largest y) lands at
    // the top of the fitted area.
    return QTransform(scale, 0, 0, -scale, left - canvas.left() * scale,
                      top + (canvas.top() + canvas.height()) * scale);
}

QPointF SketchNavigator::toCanvas(QPointF widgetPoint) const
{
    return canvasToWidget().inverted().map(widgetPoint);
}

std::optional<int> SketchNavigator::partAt(QPointF canvasPoint) const
{
    for (const auto &part : m_descriptor.parts)
        if (part.area.contains(canvasPoint))
            return part.number;
    return std::nullopt;
}

const SketchDescriptor::Part *SketchNavigator::findPart(int number) const
{
    for (const auto &part : m_descriptor.parts)
        if (part.number == number)
            return &part;
    return nullptr;
}

void SketchNavigator::hoverSketchPart(QPointF canvasPoint)
{
    m_shouldRedraw = false;
    if (!m_sketchEnabled)
        return;
    const std::optional<int> part = partAt(canvasPoint);
    // A gap keeps whatever highlight and label were showing.
    if (!part)
        return;
    // Compared with the part hovered last, not with what is highlighted now:
    // after leaving, coming back onto that part shows nothing.
    if (*part == m_lastActive)
        return;
    highlightPart(*part);
}

void SketchNavigator::highlightPart(int part)
{
    showSketchPartLabel(part);
    m_hovered = part;
    m_lastActive = part;
    update();
}

int SketchNavigator::partAlong(int step) const
{
    std::vector<int> numbers;
    for (const auto &part : m_descriptor.parts)
        numbers.push_back(part.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const int from = m_hovered.value_or(m_lastSelected);
    const auto at = std::find(numbers.begin(), numbers.end(), from);
    if (at == numbers.end())
        return numbers.empty() ? from : numbers.front();
    const auto index = std::clamp<std::ptrdiff_t>(at - numbers.begin() + step, 0, std::ptrdiff_t(numbers.size()) - 1);
    return numbers[std::size_t(index)];
}

void SketchNavigator::clickSketchPart(QPointF canvasPoint)
{
    if (!m_sketchEnabled)
        return;
    if (const std::optional<int> part = partAt(canvasPoint))
        selectSketchPart(*part);
}

void SketchNavigator::clearSketchHover()
{
    m_hovered.reset();
    if (m_labelInfo)
        m_labelInfo->setText(QCoreApplication::translate("Sketch", "  "));
    update();
}

void SketchNavigator::selectSketchPart(int part)
{
    m_shouldRedraw = false;
    if (part == m_lastSelected)
        return;
    // The observer switches the settings page before the sketch redraws.
    NotificationCenter::defaultCenter().post(m_descriptor.notificationName, part);
    m_lastSelected = part;
    m_shouldRedraw = true;
    update();
}

void SketchNavigator::showSketchPartLabel(int part)
{
    if (!m_labelInfo)
        return;
    QPalette palette = m_labelInfo->palette();
    palette.setColor(QPalette::WindowText, InterfaceColors::sketchLabelInfoColor());
    m_labelInfo->setPalette(palette);
    const SketchDescriptor::Part *found = findPart(part);
    m_labelInfo->setText(QCoreApplication::translate("Sketch", found ? found->labelKey : ""));
}

SketchColors SketchNavigator::readableColors() const
{
    // The sketch's numerals and date are text: its lines and its highlight
    // read at 4.5 : 1 on the page, on the dial's faint wash while the
    // background is hovered, and on what lies there once it is chosen: that
    // wash over the background's glow.
    // The wash keeps the style's colour; only what is drawn on it is inked.
    // The highlight reads on the page, on the faint wash and on its own
    // glow right beside its strokes; on the chosen background's glow, of its
    // own colour, only the lines stand.
    SketchColors colors = SketchColors::current();
    colors.wash = colors.selection;
    const QColor page = Ink::groundUnder(this);
    const QColor hovered = composedOver(colors.backgroundFill(), page);
    const QColor chosen = composedOver(colors.backgroundFill(), composedOver(colors.backgroundGlow(), page));
    const QColor glowing = composedOver(colors.glowBesideText(), page);
    colors.lines = Ink::onEvery({page, hovered, chosen}, colors.lines);
    colors.selection = Ink::onEvery({page, hovered, glowing}, colors.selection);
    return colors;
}

void SketchNavigator::paintEvent(QPaintEvent *)
{
    if (!m_descriptor.paint)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(canvasToWidget());
    const SketchPaintState state{m_lastSelected, m_hovered, readableColors()};
    m_descriptor.paint(p, state);
    p.resetTransform();
    FocusMark::drawIfFocused(p, this, 8);
}

void SketchNavigator::mouseMoveEvent(QMouseEvent *event)
{
    hoverSketchPart(toCanvas(event->position()));
}

void SketchNavigator::mousePressEvent(QMouseEvent *event)
{
    clickSketchPart(toCanvas(event->position()));
}

void SketchNavigator::leaveEvent(QEvent *)
{
    clearSketchHover();
}

void SketchNavigator::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!m_sketchEnabled || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        highlightPart(partAlong(-1));
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        highlightPart(partAlong(1));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        selectSketchPart(m_hovered.value_or(m_lastSelected));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SketchNavigator::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    clearSketchHover();
}
