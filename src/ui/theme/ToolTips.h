#pragma once

#include <QObject>

class QPoint;
class QString;

// Every tool tip of the program reads the same, in the interface style: the
// style's pop-up ground with its item text, through the ink. Qt lets a tip
// take the style sheet of the widget it is shown for, so a widget that sets
// its own text colour (white on a dark page) would paint the tip's text in
// it on the tip's light ground; the tips are shown here instead, for no
// widget, and so only in the tip colours.
class ToolTips : public QObject
{
    Q_OBJECT
public:
    // Shows the tool tip of every widget of the program from now on.
    static void install();
    // Shows `text` at `globalPos` as every tip is shown, or hides the tip
    // for an empty text: for a view that finds the tip of what lies under
    // the pointer itself.
    static void show(const QPoint &globalPos, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
