#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// The "did you know?" panel that slides into the preferences window. The
// preferences window offers one a few seconds after it opens, until a tip
// has been shown in this run of the program.
class TipPresenter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows a tip three seconds from now when the settings ask for tips and
    // none has been shown in this run.
    void offerTip();
    // Slides the tip panel in at the lower right of the preferences window,
    // or at another corner where it hides no control of the page; nothing
    // while there is no preferences window.
    void showTip();

    // How long after the preferences window opens a tip is offered.
    int offerDelayMs() const { return m_offerDelayMs; }
    void setOfferDelayMs(int ms) { m_offerDelayMs = ms; }
    static bool infoTipWasShown() { return infoTipShown; }
    // As at the start of a new run: the next preferences window offers a
    // tip again (a walk through a later session of the user's).
    static void forgetShownTip() { infoTipShown = false; }

private:
    // Moves a tip shown over `content` to its resting place for the page
    // shown now.
    static void moveToRest(QWidget *content, QWidget *tip);
    static QPoint restingPlace(const QWidget *content, const QWidget *tip, const QSize &tipSize);

    int m_offerDelayMs = 3000;

    // Program-wide: a second delegate in the same run offers no new tip.
    static inline bool infoTipShown = false;
};
