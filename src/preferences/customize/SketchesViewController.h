#pragma once

#include <QWidget>

class ProgressIndicator;
class SketchBackController;
class SketchNextController;
class SketchesTabsController;

// The sketch area of the customise page: the back arrow, the clock sketches
// and the next arrow in a row, with the spinner the arrows show while the
// neighbouring clock loads. Each time the area is shown the spinner is hidden
// and handed to the arrows as the shared one.
class SketchesViewController : public QWidget
{
    Q_OBJECT
public:
    explicit SketchesViewController(QWidget *parent = nullptr);

    SketchBackController *backController() const { return m_back; }
    SketchesTabsController *sketchesTabsController() const { return m_tabs; }
    SketchNextController *nextController() const { return m_next; }
    ProgressIndicator *activityIndicator() const { return m_activityIndicator; }

    void viewWillAppear();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applySpinnerColour();

    SketchBackController *m_back;
    SketchesTabsController *m_tabs;
    SketchNextController *m_next;
    ProgressIndicator *m_activityIndicator;
};
