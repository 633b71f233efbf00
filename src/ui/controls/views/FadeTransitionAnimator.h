#pragma once

#include <QObject>

class QWidget;

// Shows a presented view inside the presenting one with a two-second fade and
// fades it out again on dismissal. Both calls return at once.
class FadeTransitionAnimator : public QObject
{
    Q_OBJECT
public:
    static constexpr int fadeMsec = 2000;

    explicit FadeTransitionAnimator(QObject *parent = nullptr);

    // The presented view becomes a child of the presenting view and covers it.
    void animatePresentationOfViewController(QWidget *presented, QWidget *presenting);
    // Once the fade has ended the view is taken out of its parent; it then
    // belongs to the caller again.
    void animateDismissalOfViewController(QWidget *presented, QWidget *presenting = nullptr);

signals:
    void dismissalFinished(QWidget *presented);
};
