#pragma once

#include <QWidget>

class ProgressIndicator;
class TPSketchBackController;
class TPSketchNextController;
class TPSketchesTabsController;

// The sketch area of the customise page: the back arrow, the clock sketches
// and the next arrow in a row, with the spinner the arrows show while the
// neighbouring clock loads. Each time the area is shown the spinner is hidden
// and handed to the arrows as the shared one.
class TPSketchesViewController : public QWidget
{
    Q_OBJECT
public:
    explicit TPSketchesViewController(QWidget *parent = nullptr);

    TPSketchBackController *backController() const { return m_back; }
    TPSketchesTabsController *sketchesTabsController() const { return m_tabs; }
    TPSketchNextController *nextController() const { return m_next; }
    ProgressIndicator *activityIndicator() const { return m_activityIndicator; }

    void viewWillAppear();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applySpinnerColour();

    TPSketchBackController *m_back;
    TPSketchesTabsController *m_tabs;
    TPSketchNextController *m_next;
    ProgressIndicator *m_activityIndicator;
};
