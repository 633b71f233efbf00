/*
 * Shows a CustomizeController with its sketches above and its panels below, and checks layout,
 * stepping between clock types, page slides and colours. Steps are posted as notifications; the
 * tests then compare the tab indexes, the stored clock window, the recorded analytics events and
 * the trace of switch steps. The colour tests work on rendered pictures. All of that state belongs
 * to the process, so it is reset before and after each test, and what a test registers or loads
 * beyond it is undone by a scope guard.
 */
#include "TestMain.h"
#include "TextContrast.h"

#include "CustomizeFixture.h"
#include "core/ColorHelpers.h"
#include "platform/Analytics.h"
#include "preferences/analog/AnalogSettingsPages.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/CustomizeController.h"
#include "preferences/customize/PageSlideTransition.h"
#include "preferences/customize/PanelsTabsController.h"
#include "preferences/customize/SketchesViewController.h"
#include "preferences/digital/DigitalSettingsPages.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QScopeGuard>

#include <memory>

namespace tst_CustomizeController {

using namespace customize_test;

namespace {

// Gives the changeClock value of each recorded "Customize" event in the order recorded. An event
// without that value still adds an empty string, so an extra report cannot go unnoticed.
QStringList customizeEvents()
{
    QStringList changes;
    for (const QJsonObject &event : Analytics::shared().recordedEvents())
        if (event.value("event").toString() == "Customize")
            changes << event.value("properties").toObject().value("changeClock").toString();
    return changes;
}

// Writes a picture only if the environment variable names a directory, so a normal run leaves no
// files. The directory must exist already, as saving does not create it.
void saveForViewing(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("TEMPELO_SAVE_RENDERS");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestCustomizeController : public QObject
{
    Q_OBJECT

    QStringList m_steps;

private slots:
    // Done once: closing a test's last window must not quit the application, and the defaults go
    // to a file under the test's own home directory.
    void initTestCase() { initProgram(); }
    void init()
    {
        // The reset has to come first because it also clears the step trace, which is set again at
        // the end of this method.
        resetProgramState();
        // The event file is named after the test function, so the events counted in one test are
        // not mixed with those of another.
        Analytics::resetShared(tempelo_test::homeDir() + "/events-" + QTest::currentTestFunction() + ".jsonl");
        Analytics::shared().start(QStringLiteral("secret"), {Analytics::Service::UsageAnalytics});
        m_steps.clear();
        SketchesTabsController::setStepTrace([this](const char *step) { m_steps << QString::fromLatin1(step); });
    }
    void cleanup() { resetProgramState(); }

    void sketchesAcrossTheTopPanelsBelow()
    {
        CustomizeController page;
        page.resize(880, 640);
        page.show();
        const QRect sketch = page.sketchContainer()->geometry();
        const QRect panels = page.panelsContainer()->geometry();
        // Of the 640 in height the sketches take 300 and the panels must get more than 280, which
        // leaves less than 60 for the margins and the gap.
        QCOMPARE(sketch.height(), 300);
        QVERIFY(sketch.width() > 840);
        QVERIFY(panels.top() > sketch.bottom());
        QVERIFY(panels.height() > 280);
        QVERIFY(panels.bottom() < 640);
        QVERIFY(page.sketchContainer()->isAncestorOf(page.sketchesViewController()));
        QVERIFY(page.panelsContainer()->isAncestorOf(page.panelsTabsController()));
        // The sketches take the width the arrows leave.
        SketchesViewController *sketches = page.sketchesViewController();
        QVERIFY(sketches->sketchesTabsController()->width() > 700);
    }

    // A step shows the new type's panels and reports it once; a preferences
    // window built afresh opens on that type without switching again.
    void aStepIsKeptWhenThePreferencesAreReopened()
    {
        // The types' own sketch pages, which name their panel sets when shown.
        AnalogSettingsPages::registerPages();
        DigitalSettingsPages::registerPages();
        // Runs on an early return from a failed check too. It is declared before the pages, so
        // they are destroyed before their makers are taken away.
        const auto forget = qScopeGuard([] {
            for (ClockType type : {ClockType::Analog, ClockType::Digital}) {
                CustomizePages::setSketchPageMaker(type, {});
                CustomizePages::setPanelSetMaker(type, {});
            }
        });
        landAll();
        // The stored window and the current type both say analog, so opening the page has nothing
        // to switch and reports no event.
        storeWindow(ClockType::Analog);
        currentClockType = clockTypeIndex(ClockType::Analog);
        // Held by pointer so that it can be destroyed halfway through, as when the preferences are
        // closed.
        auto page = std::make_unique<CustomizeController>();
        page->resize(880, 640);
        page->show();
        QVERIFY(customizeEvents().isEmpty());

        NotificationCenter::defaultCenter().post(nextArrowCustomizeAction);
        QCOMPARE(page->panelsTabsController()->currentIndex(), 1);
        QCOMPARE(customizeEvents(), QStringList{"digitalPanels"});
        QCOMPARE(storedWindow(), QString("digitalWindow"));

        page.reset();
        // Cleared after the first page is gone, so the empty trace at the end speaks for the
        // reopened page alone. The events are not cleared: the list must still hold the single
        // report of the step.
        m_steps.clear();
        CustomizeController reopened;
        reopened.resize(880, 640);
        reopened.show();
        QCOMPARE(reopened.sketchesViewController()->sketchesTabsController()->currentIndex(), 1);
        QCOMPARE(reopened.panelsTabsController()->currentIndex(), 1);
        QVERIFY(m_steps.isEmpty());
        QCOMPARE(customizeEvents(), QStringList{"digitalPanels"});
    }

    // A step while the last slide runs puts the page it brought in back in
    // place; a stand-in picture never outlives its slide.
    void slidesNeverLeaveAPageAside()
    {
        landAll();
        storeWindow(ClockType::Analog);
        CustomizeController page;
        page.resize(880, 640);
        page.show();
        SketchesTabsController *tabs = page.sketchesViewController()->sketchesTabsController();
        // The place of a page at rest, which the pages brought in later have to return to.
        const QRect placed = tabs->currentWidget()->geometry();
        NotificationCenter::defaultCenter().post(nextArrowCustomizeAction);
        QWidget *first = tabs->currentWidget();
        QCOMPARE(first->geometry().size(), placed.size());
        // The incoming page starts at its full size but away from its place, so the slide moves it
        // without stretching it.
        QVERIFY(first->pos() != placed.topLeft());
        QCOMPARE(tabs->findChildren<PageSlideTransition *>().size(), 1);
        // No events are processed between the two steps, so the first slide is still running. The
        // second step must end it: the first page is back in place, and one transition is found,
        // not two.
        NotificationCenter::defaultCenter().post(nextArrowCustomizeAction);
        QCOMPARE(first->geometry(), placed);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(tabs->findChildren<PageSlideTransition *>().size(), 1);
        QWidget *second = tabs->currentWidget();
        // Choosing a type by identifier changes the page without a slide. It still has to finish
        // the running one, or the second page would be left beside its place.
        NotificationCenter::defaultCenter().post(notificationChangeClockTypeByIdentifier, QString("analogSketch"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(second->geometry(), placed);
        QVERIFY(tabs->findChildren<PageSlideTransition *>().isEmpty());
        page.hide();
        NotificationCenter::defaultCenter().post(nextArrowCustomizeAction);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(tabs->findChildren<PageSlideTransition *>().isEmpty());
    }

    void drawsOnTheDarkPreferencesBackground()
    {
        storeWindow(ClockType::Analog);
        currentClockType = clockTypeIndex(ClockType::Analog);
        CustomizeController page;
        page.resize(880, 640);
        page.show();
        QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
        const QColor backdrop(24, 24, 26);
        image.fill(backdrop);
        // Only the children are drawn, without the page's own window background, which would
        // otherwise be painted over the backdrop and spoil the comparison.
        page.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        saveForViewing(image, QStringLiteral("customize-analog"));
        // The panel area stands out from the backdrop it is laid on.
        const QRect panels = page.panelsContainer()->geometry();
        // Samples the middle column 4 pixels inside and 4 pixels outside the top edge of the
        // panels. The outer pixel must be exactly the backdrop, so nothing else may be painted
        // there.
        QVERIFY(image.pixelColor(panels.center().x(), panels.top() + 4) != backdrop);
        QCOMPARE(image.pixelColor(panels.center().x(), panels.top() - 4), backdrop);

        page.sketchesViewController()->sketchesTabsController()->setCurrentIndex(3);
        // The image is filled again because the panel lets its ground show through, and the analog
        // picture would mix with this one. Nothing is checked on it; it is drawn for viewing.
        image.fill(backdrop);
        page.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        saveForViewing(image, QStringLiteral("customize-fantasy-minutes"));
    }
    // The settings pages lie on the see-through panel over the window's main
    // area; what they ink reads on the two together. A segment row there (as
    // the hybrid gauges' RAM|CPU|DISK) shows its chosen segment as a mark.
    void pagesInkOnThePanelTheyLieOn_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void pagesInkOnThePanelTheyLieOn()
    {
        QFETCH(QString, style);
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        // The colours are shared by the process, so they are loaded and announced before the page
        // is built, and the guard puts the defaults back even if a check fails.
        Ink::announceStyleChange();
        const auto restore = qScopeGuard([] { InterfaceColors::restoreDefaults(); });
        CustomizeController page;
        page.resize(880, 640);
        QPalette palette = page.palette();
        QColor main = InterfaceColors::preferencesCenterBackground();
        // The page stands alone here, so its own background plays the window's main area. Full
        // opacity lets the see-through panel blend with a known colour.
        main.setAlpha(255);
        palette.setColor(QPalette::Window, main);
        page.setPalette(palette);
        page.setAutoFillBackground(true);
        // Declared after the page it is parented to, so it is destroyed first and leaves its
        // parent in time. The other way round the page would delete an object on the stack.
        SegmentedView view(page.panelsContainer());
        view.setGeometry(40, 40, 210, 24);
        view.setSigleSlectionMode(true);
        view.setButtonTitles(QStringLiteral("RAM|CPU|DISK"));
        view.setSelectedItem(QStringLiteral("RAM"));
        view.raise();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Cell positions are turned into page coordinates, the ones the grabbed picture uses.
        const auto areaOf = [&](const QString &title) {
            SegmentedViewCell *cell = view.cell(title);
            return QRect(cell->mapTo(&page, QPoint(0, 0)), cell->size());
        };
        QImage picture;
        // The fade ends within 0.3 s; the picture is taken once it rests.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const QImage before = page.grab().toImage();
            QTest::qWait(50);
            picture = page.grab().toImage();
            return picture == before;
        }(), 10000);
        // The commonest colour in a cell is taken as its ground, as the letters cover less of it.
        // Comparing the two grounds shows whether the chosen segment is marked by more than its
        // text.
        const QColor chosen = tempelo_test::commonestColour(picture, areaOf(QStringLiteral("RAM")));
        const QColor notChosen = tempelo_test::commonestColour(picture, areaOf(QStringLiteral("CPU")));
        const double ratio = contrastRatio(chosen, notChosen);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 beside %2: %3")
                                              .arg(chosen.name(), notChosen.name())
                                              .arg(ratio, 0, 'f', 2)));
        // Each title is measured inside its own cell, so the chosen one is judged on its mark and
        // the others on the plain ground. The limit is stricter than the one between the cells.
        for (const QString &title : view.items())
            QVERIFY2(tempelo_test::contrastIn(picture, areaOf(title)) >= 4.5, qPrintable(title));
    }
};

TEMPELO_TEST_MAIN(TestCustomizeController)

} // namespace tst_CustomizeController

#include "tst_CustomizeController.moc"
