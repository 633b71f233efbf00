#pragma once

#include <QWidget>

class FilledView;
class PanelsTabsController;
class SketchesViewController;

// Page 0 of the preferences window: the clock sketches with their arrows
// across the top and, below them, the panel set of the clock type shown.
class CustomizeController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int sketchAreaHeight = 300;

    explicit CustomizeController(QWidget *parent = nullptr);

    QWidget *sketchContainer() const { return m_sketchContainer; }
    QWidget *panelsContainer() const;
    SketchesViewController *sketchesViewController() const { return m_sketches; }
    PanelsTabsController *panelsTabsController() const { return m_panels; }

    QSize sizeHint() const override { return {880, 640}; }

private:
    void applyPanelsColour();

    QWidget *m_sketchContainer;
    FilledView *m_panelsContainer;
    SketchesViewController *m_sketches;
    PanelsTabsController *m_panels;
};
