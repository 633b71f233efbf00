#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

// The sketch colours of the interface colour set, read at every paint.
struct SketchColors
{
    QColor selection;
    QColor lines;
    QColor shadow;
    // The style's selection colour as the background's wash takes it; the
    // selection colour itself when not given.
    QColor wash;

    // The background part is a faint wash of the selection colour, its glow a
    // lighter shadow.
    QColor backgroundFill() const;
    QColor backgroundShade() const;
    // What the chosen background's glow lays under its whole disc.
    QColor backgroundGlow() const;
    // What a chosen part's glow lays right beside the strokes of its text.
    QColor glowBesideText() const;

    static SketchColors current();
};

// What a paint of a sketch needs to know: which part is selected, which one
// (if any) shows a hover highlight, and the colours.
struct SketchPaintState
{
    int selected = 0;
    std::optional<int> hovered;
    SketchColors colors;

    bool isHovered(int part) const { return hovered == part; }
    // Selected or hovered parts are drawn in the selection colour.
    bool isHighlighted(int part) const { return selected == part || isHovered(part); }
    QColor colorFor(int part) const { return isHighlighted(part) ? colors.selection : colors.lines; }
};

// One clickable sketch of a clock type: its parts in hit-test priority order,
// each with its number and its hit area in design-canvas coordinates (origin at
// the lower left, y up), the part of the canvas the widget shows, how to paint
// it and what to post.
struct SketchDescriptor
{
    struct Part
    {
        int number = 0;
        QPainterPath area;
        // Shown in the info label while hovered, translated in the "Sketch" context.
        const char *labelKey = "";
    };

    std::vector<Part> parts;
    // The shown part of the canvas: its lower-left corner and its size. Not
    // every artwork starts at the origin (the digital one lies at y 120-261).
    QPointF canvasOrigin;
    QSizeF canvasSize;
    // Paints the whole sketch; the painter maps design-canvas coordinates.
    std::function<void(QPainter &, const SketchPaintState &)> paint;
    // Posted with the part number (an int) when a different part is clicked.
    QString notificationName;
    // Selected and "last hovered" at creation.
    int initialPart = 0;

    // As a QRectF: left, bottom, width, height (y up).
    QRectF canvasRect() const { return {canvasOrigin, canvasSize}; }
};

// The generic clickable settings sketch: one hover/click state machine and
// one hit test for every clock type. A click on another part selects it and
// posts the descriptor's notification; a click on the selected part does
// nothing. Hovering highlights a part and names it in the info label, but the
// part hovered last is remembered across leaving the widget, so coming back
// onto it shows nothing until another part has been crossed. While the sketch
// flag is off, moves and clicks change nothing; leaving still clears the hover.
// The sketch flag is separate from QWidget::isEnabled (which would swallow the
// leave and grey the widget).
//
// The keyboard does the same: the sketch is a Tab stop; the arrows step the
// highlight through the parts in number order, from the selected one, naming
// each as hover does (the ends stay put); Space or Return selects the part
// highlighted, as a click does. Leaving by Tab clears the highlight.
class SketchNavigator : public QWidget
{
    Q_OBJECT
public:
    explicit SketchNavigator(SketchDescriptor descriptor, QWidget *parent = nullptr);

    const SketchDescriptor &descriptor() const { return m_descriptor; }

    // The info label; plain QLabel whose text colour the sketch sets. May be null.
    void setLabelInfo(QLabel *label);
    QLabel *labelInfo() const;

    bool isSketchEnabled() const { return m_sketchEnabled; }
    void setSketchEnabled(bool enabled);

    int lastSelectedItem() const { return m_lastSelected; }
    int lastActiveItem() const { return m_lastActive; }
    // The part showing a hover highlight; none after leaving.
    std::optional<int> hoveredItem() const { return m_hovered; }
    bool shouldRedraw() const { return m_shouldRedraw; }

    // Design canvas <-> widget: the canvas rectangle is scaled uniformly to
    // fit and centred.
    QTransform canvasToWidget() const;
    // The sketch colours of the style in force, as they read on the ground.
    SketchColors readableColors() const;
    QPointF toCanvas(QPointF widgetPoint) const;

    // The first part (in priority order) whose area holds the canvas point.
    std::optional<int> partAt(QPointF canvasPoint) const;

    // The three behaviours at a canvas point, as the mouse handlers run them.
    void hoverSketchPart(QPointF canvasPoint);
    void clickSketchPart(QPointF canvasPoint);
    void clearSketchHover();
    void selectSketchPart(int part);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Highlights and names a part, as the pointer crossing onto it does.
    void highlightPart(int part);
    // The part `step` places along from the highlighted (or else the
    // selected) part, in number order; the ends stay put.
    int partAlong(int step) const;

    void showSketchPartLabel(int part);
    const SketchDescriptor::Part *findPart(int number) const;

    SketchDescriptor m_descriptor;
    QPointer<QLabel> m_labelInfo;
    bool m_sketchEnabled = true;
    bool m_shouldRedraw = false;
    int m_lastSelected = 0;
    int m_lastActive = 0;
    std::optional<int> m_hovered;
};
