#pragma once

#include <QWidget>

class FilledView;
class TPPanelsTabsController;
class TPSketchesViewController;

// Page 0 of the preferences window: the clock sketches with their arrows
// across the top and, below them, the panel set of the clock type shown.
class TPCustomizeController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int sketchAreaHeight = 300;

    explicit TPCustomizeController(QWidget *parent = nullptr);

    QWidget *sketchContainer() const { return m_sketchContainer; }
    QWidget *panelsContainer() const;
    TPSketchesViewController *sketchesViewController() const { return m_sketches; }
    TPPanelsTabsController *panelsTabsController() const { return m_panels; }

    QSize sizeHint() const override { return {880, 640}; }

private:
    void applyPanelsColour();

    QWidget *m_sketchContainer;
    FilledView *m_panelsContainer;
    TPSketchesViewController *m_sketches;
    TPPanelsTabsController *m_panels;
};
