#pragma once

#include "ui/controls/views/FilledView.h"

#include <QPointer>
#include <QWidget>

struct Notification;

// The controller of a view that stands on a filled panel in the interface's
// central background colour. From its creation to its end it follows the
// colour's change notification; the colour is always read from the interface
// colour set, never from the notification. Without a background view it
// changes nothing.
class ViewController : public QWidget
{
    Q_OBJECT
public:
    explicit ViewController(QWidget *parent = nullptr);

    FilledView *backgroundView() const { return m_backgroundView; }
    void setBackgroundView(FilledView *view) { m_backgroundView = view; }

    // Called when the view comes on screen.
    void viewDidAppear();
    void updateBackgroundColor(const Notification &notification);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyBackgroundColor();

    QPointer<FilledView> m_backgroundView;
};
