#pragma once

#include "core/ClockTypes.h"

#include <QStackedWidget>
#include <QVariant>

#include <functional>

// The sketch area of the customise page: the six clock types' sketch pages,
// page index = clock-type number, and the clock switch. The arrows step round
// the ring of clock types and replace the desktop clock with the new type's
// window at the old one's place and level; a sketch chosen by identifier is
// only shown. Types whose face has not been built yet are stepped over.
class SketchesTabsController : public QStackedWidget
{
    Q_OBJECT
public:
    using LandedTest = std::function<bool(ClockType)>;
    // Called with each step of a clock switch as it runs ("origin", "show",
    // "load", "post", "save", "store", "sampler"); unset in the program.
    using StepTrace = std::function<void(const char *step)>;

    explicit SketchesTabsController(QWidget *parent = nullptr);

    // The sketch identifier of each page, in page order.
    static QString sketchIdentifierAt(int index);

    // Shows the sketch of the clock type stored under "kTPCurrentClockWindow",
    // without switching the clock; runs each time the area is shown.
    void viewWillAppear();
    // One step round the ring to the next (previous) landed type, then the
    // clock switch to it.
    void goToNextSketch();
    void goToPreviousSketch();
    // Shows the sketch with that identifier; anything but one of the six
    // sketch identifiers is ignored. The desktop clock stays as it is.
    void changeTabToSketckWithIdentifier(const QVariant &object);
    // Replaces the desktop clock with a new window of the sketch's type, at
    // the old window's level, with its lower-left corner where the old one's
    // was (a taller face grows upwards) and then wholly on the screens'
    // available areas; loads, redraws and saves the type's settings and
    // stores the type. A preferences window stays in front with the keyboard:
    // the new clock shows without taking it, and once it is on the screen the
    // preferences are brought to front again. An unknown identifier changes
    // nothing.
    void changeClockWindowsOnScreenWithSender(const QString &sketchIdentifier);

    // Which types the ring stops at; empty restores "the type has a face".
    static void setLandedTest(LandedTest test);
    static bool isLanded(ClockType type);
    static void setStepTrace(StepTrace trace);

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Ring { Next, Previous };
    void stepRound(Ring direction);
};
