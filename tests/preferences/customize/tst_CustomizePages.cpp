/*
 * Checks how the makers registered in CustomizePages decide what the sketch and panel tab
 * controllers hold. The test registers both makers for one clock type, then builds the two
 * controllers and looks the pages up by clock type index. The makers are static state of
 * CustomizePages that outlives a test, so they are cleared before and after it.
 */
#include "TestMain.h"

#include "CustomizeFixture.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/PanelsTabsController.h"

#include <memory>

namespace tst_CustomizePages {

using namespace customize_test;

class TestCustomizePages : public QObject
{
    Q_OBJECT

    void forgetMakers()
    {
        // An empty maker counts as none: the end of registeredMakersMakeThePages clears Bend's
        // this way and gets the empty page back.
        for (const ClockTypeRow &row : clockTypeTable()) {
            CustomizePages::setSketchPageMaker(row.type, {});
            CustomizePages::setPanelSetMaker(row.type, {});
        }
    }

private slots:
    void initTestCase() { initProgram(); }
    void init()
    {
        resetProgramState();
        forgetMakers();
    }
    void cleanup()
    {
        // The panel set maker is still registered when the test returns, and it captures that
        // test's locals by reference. It has to be cleared before anything asks for a Bend page
        // again.
        forgetMakers();
        resetProgramState();
    }

    // A type's pages are what its settings register; a type without them
    // (or whose maker makes nothing) keeps its place with an empty page
    // under its identifier.
    void registeredMakersMakeThePages_data()
    {
        QTest::addColumn<bool>("makesAPage");
        QTest::newRow("a page") << true;
        QTest::newRow("a maker that makes nothing") << false;
    }
    void registeredMakersMakeThePages()
    {
        QFETCH(bool, makesAPage);
        // Filled in by the makers, so the test can tell that the tab holds the very widget a maker
        // returned.
        QPointer<QWidget> madeSketch;
        QPointer<QWidget> madeSet;
        CustomizePages::setSketchPageMaker(ClockType::Bend, [&]() -> QWidget * {
            return makesAPage ? (madeSketch = new QWidget).data() : nullptr;
        });
        CustomizePages::setPanelSetMaker(ClockType::Bend, [&]() -> QWidget * {
            return makesAPage ? (madeSet = new QWidget).data() : nullptr;
        });
        SketchesTabsController tabs;
        PanelsTabsController panels;
        QCOMPARE(tabs.count(), clockTypeCount);
        QCOMPARE(panels.count(), clockTypeCount);
        QWidget *sketchPage = tabs.widget(clockTypeIndex(ClockType::Bend));
        QWidget *panelSet = panels.widget(clockTypeIndex(ClockType::Bend));
        // A null page fails here too, and findChildren searches the whole tree below the page, so
        // a nested widget counts as content.
        const auto isEmptyPage = [](const QWidget *page, QLatin1String name) {
            return page && page->objectName() == name && page->findChildren<QWidget *>().isEmpty();
        };
        if (makesAPage) {
            QCOMPARE(sketchPage, madeSketch.data());
            QCOMPARE(panelSet, madeSet.data());
        } else {
            QVERIFY(isEmptyPage(sketchPage, clockTypeRow(ClockType::Bend).sketchIdentifier));
            QVERIFY(isEmptyPage(panelSet, clockTypeRow(ClockType::Bend).panelSetIdentifier));
        }
        // Analog has no maker in either row, so a maker for Bend must not affect its neighbours.
        QVERIFY(isEmptyPage(tabs.widget(0), clockTypeRow(ClockType::Analog).sketchIdentifier));
        CustomizePages::setSketchPageMaker(ClockType::Bend, {});
        // The page is made without a tab controller to take it over, so the test owns it.
        std::unique_ptr<QWidget> again(CustomizePages::makeSketchPage(ClockType::Bend));
        QVERIFY(isEmptyPage(again.get(), clockTypeRow(ClockType::Bend).sketchIdentifier));
    }
};

TEMPELO_TEST_MAIN(TestCustomizePages)

} // namespace tst_CustomizePages

#include "tst_CustomizePages.moc"
