/*
 * Checks the main analog page: the panel set it announces, the clock size slider, the theme
 * buttons and the sketch with its hover label. The size travels both ways. A slider move writes
 * the setting and posts a redraw, while a pinch stores the size first and then notifies the page,
 * which must follow without writing again. The page listens for pinches only while shown, so
 * showing and hiding have to stay balanced.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "ButtonEvents.h"
#include "core/ClockNotifications.h"
#include "core/Notifications.h"
#include "preferences/analog/AnalogController.h"
#include "preferences/analog/AnalogSketchKitController.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/sliders/Slider.h"

#include <QLabel>

namespace tst_AnalogController {

using namespace panel_test;

namespace {

const QString pinch = QString(TheCurrentClockSizeHasBeenChangedByPinchGesture);
const QString redraw = QString(notificationRedrawBackground03782);
const QString panelSet = QString(notificationChangeCustomizePanelsSet);

// A clock window's pinch: the size is stored, then the window tells.
void pinchTo(double size)
{
    // The store itself posts a background redraw. The pinch notification carries no object, so a
    // listener has to read the new size from the settings, which must therefore be written first.
    AnalogClockPreferences::setClockSize(size);
    NotificationCenter::defaultCenter().post(pinch);
}

} // namespace

class TestAnalogController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAnalogSettings(); }

    void appearanceNamesThePanelSetEveryTime()
    {
        AnalogClockPreferences::setClockSize(63);
        AnalogController page;
        page.resize(860, 290);
        NotificationLog log;
        page.show();
        QCOMPARE(log.objects(panelSet), QVariantList{"analogPanels"});
        QCOMPARE(page.clockSizeSlider()->value(), 63);
        QVERIFY(page.sketch()->isSketchEnabled());
        QVERIFY(page.saveThemeButton()->isEnabled());
        QVERIFY(page.loadThemeButton()->isEnabled());
        // A second show must announce the panel set again, not just the first one, hence the two
        // equal entries expected below.
        page.hide();
        page.show();
        QCOMPARE(log.objects(panelSet), (QVariantList{"analogPanels", "analogPanels"}));
        QCOMPARE(log.count(redraw), 0); // showing writes no size
    }

    void oneResizeObservationOnlyWhileShown()
    {
        // Other objects may observe the same name, so the counts are compared with this starting
        // value and not with zero.
        const int before = NotificationCenter::defaultCenter().observerCount(pinch);
        AnalogController page;
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(pinch), before);
        page.show();
        page.hide();
        page.show();
        // After two shows and one hide there is one observer more than before. A hide that failed
        // to remove its observer would make it two.
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(pinch), before + 1);
        page.hide();
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(pinch), before);

        // A pinch while another page is in front leaves the slider alone.
        const int shown = page.clockSizeSlider()->value();
        pinchTo(80);
        QCOMPARE(page.clockSizeSlider()->value(), shown);
    }

    void pinchMovesTheSliderWithoutASecondRedraw()
    {
        AnalogController page;
        page.show();
        NotificationLog log;
        // Moving the slider to 72 must not count as a move by the user, or the size would be
        // stored again and a second redraw logged.
        pinchTo(72);
        QCOMPARE(page.clockSizeSlider()->value(), 72);
        QCOMPARE(log.count(redraw), 1); // the window's own store
        QCOMPARE(AnalogClockPreferences::clockSize(), 72.0);
    }

    void sliderSetsTheSize_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("loaded") << true;
        QTest::newRow("while loading") << false;
    }
    void sliderSetsTheSize()
    {
        QFETCH(bool, loaded);
        AnalogController page;
        page.show();
        forgetSavedAnalogSettings();
        // While the settings count as not loaded, a slider move still changes the live size and
        // posts the redraw, but nothing is saved.
        AnalogClockPreferences::setIsLoaded(loaded);
        NotificationLog log;
        page.clockSizeSlider()->setValue(41);
        // The flag is restored before the checks, because a failing QCOMPARE returns at once and
        // would skip the restoring.
        AnalogClockPreferences::setIsLoaded(true);
        QCOMPARE(AnalogClockPreferences::clockSize(), 41.0);
        QCOMPARE(log.names(), QStringList{redraw});
        if (loaded)
            QCOMPARE(savedAnalogSettings().value(QStringLiteral("clockSize")).toDouble(), 41.0);
        else
            QVERIFY(savedAnalogSettings().isEmpty());
    }

    void sliderSpansTheClockSizes()
    {
        AnalogController page;
        QCOMPARE(page.clockSizeSlider()->minimum(), 15);
        QCOMPARE(page.clockSizeSlider()->maximum(), 95);
        // With tracking on, a Qt slider reports its value during the drag and not only on release,
        // so the clock can follow the handle.
        QVERIFY(page.clockSizeSlider()->hasTracking());
    }

    void loadThemesOpensTheAnalogThemesPage()
    {
        AnalogController page;
        page.show();
        NotificationLog log;
        emit page.loadThemeButton()->actionSent();
        QCOMPARE(log.objects(QString(notificationMenuItemsChangeSelection)), QVariantList{5});
        // Clearing the log separates the two buttons: loading selects menu item 5, while saving
        // must post nothing at all.
        log.clear();
        emit page.saveThemeButton()->actionSent();
        QCOMPARE(log.names(), QStringList());
    }

    // The page's own label beside the sketch names the part under the pointer.
    void hoverNamesThePartBesideTheSketch_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("label");
        // The points are in the sketch's own canvas coordinates, not widget pixels, so they do not
        // depend on the size at which the sketch is laid out.
        QTest::newRow("ticks") << QPointF(190, 357) << QStringLiteral("Ticks");
        QTest::newRow("alarm bell") << QPointF(83, 187) << QStringLiteral("Alarms info");
        QTest::newRow("minutes hand") << QPointF(190, 300) << QStringLiteral("Minutes");
        QTest::newRow("background") << QPointF(100, 100) << QStringLiteral("Background");
    }
    void hoverNamesThePartBesideTheSketch()
    {
        QFETCH(QPointF, point);
        QFETCH(QString, label);
        AnalogController page;
        page.resize(860, 290);
        page.show();
        // The geometry and visibility checks below need a page that is laid out and on screen, so
        // the case waits for exposure first.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        AnalogSketchKitController *sketch = page.sketch();
        QLabel *info = sketch->labelInfo();
        QVERIFY(info);
        // The sketch hands out the label, but the label is a child of the page, which lets it sit
        // to the right of the sketch instead of inside it.
        QCOMPARE(info->parentWidget(), &page);
        QVERIFY(info->isVisible());
        QCOMPARE(info->text(), QString());
        QVERIFY(info->geometry().left() > sketch->geometry().right());

        // canvasToWidget turns the canvas point into the widget position that a mouse event needs.
        button_events::mouse(sketch, QEvent::MouseMove, sketch->canvasToWidget().map(point));
        QCOMPARE(info->text(), label);
        button_events::leave(sketch);
        // Trimming accepts a label left with blanks once the pointer has gone. Before the first
        // hover the text has to be strictly empty.
        QCOMPARE(info->text().trimmed(), QString());
    }
};

TEMPELO_TEST_MAIN(TestAnalogController)

} // namespace tst_AnalogController

#include "tst_AnalogController.moc"
