#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QPointer>
#include <QSize>

class QAbstractScrollArea;
class QWidget;

// The "did you know?" panel that slides into the preferences window. The
// preferences window offers one a few seconds after it opens, until a tip
// has been shown in this run of the program.
class TipPresenter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~TipPresenter() override;

    // Shows a tip three seconds from now when the settings ask for tips and
    // none has been shown in this run.
    void offerTip();
    // Slides the tip panel in at the lower right of the preferences window,
    // or at the nearest place where it hides no control, row or Tab stop of
    // the page; nothing while there is no preferences window. It moves off
    // whatever the page comes to show beneath it.
    void showTip();

    // How long after the preferences window opens a tip is offered.
    int offerDelayMs() const { return m_offerDelayMs; }
    void setOfferDelayMs(int ms) { m_offerDelayMs = ms; }
    static bool infoTipWasShown() { return infoTipShown; }
    // As at the start of a new run: the next preferences window offers a
    // tip again (a walk through a later session of the user's).
    static void forgetShownTip() { infoTipShown = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves a tip shown over `content` to its resting place for the page
    // shown now; with `onlyOffControls`, only when its place hides one.
    void moveToRest(QWidget *content, QWidget *tip, bool onlyOffControls = false);
    QPoint restingPlace(QWidget *content, const QWidget *tip, const QSize &tipSize);
    // The lists beneath `place` draw their rows out from under it, until
    // releaseLists().
    void yield(QWidget *content, const QRect &place, const QList<QAbstractScrollArea *> &lists);
    void releaseLists();

    // The tip shown, and the window it rests in.
    QPointer<QWidget> m_tip;
    QPointer<QWidget> m_content;
    // The lists drawn in for it.
    QList<QPointer<QAbstractScrollArea>> m_yielding;
    bool m_moveQueued = false;

    int m_offerDelayMs = 3000;

    // Program-wide: a second delegate in the same run offers no new tip.
    static inline bool infoTipShown = false;
};
