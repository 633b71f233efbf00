#include "TestMain.h"

#include "CustomizeFixture.h"
#include "preferences/customize/ClockPanelsPlaceholder.h"
#include "preferences/customize/ClockSketchPlaceholder.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/PanelsTabsController.h"

#include <memory>

namespace tst_CustomizePages {

using namespace customize_test;

namespace {

int opaquePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return n;
}

} // namespace

class TestCustomizePages : public QObject
{
    Q_OBJECT

    void forgetMakers()
    {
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
        forgetMakers();
        resetProgramState();
    }

    void placeholdersStandInForEveryType_data()
    {
        QTest::addColumn<ClockType>("type");
        QTest::addColumn<QString>("name");
        for (const ClockTypeRow &row : clockTypeTable())
            QTest::newRow(row.name.data()) << row.type << ClockSketchPlaceholder::displayName(row.type);
    }
    void placeholdersStandInForEveryType()
    {
        QFETCH(ClockType, type);
        QFETCH(QString, name);
        std::unique_ptr<QWidget> page(CustomizePages::makeSketchPage(type));
        auto *sketch = qobject_cast<ClockSketchPlaceholder *>(page.get());
        QVERIFY(sketch);
        QCOMPARE(sketch->type(), type);
        QCOMPARE(sketch->objectName(), QString(clockTypeRow(type).sketchIdentifier));
        std::unique_ptr<QWidget> set(CustomizePages::makePanelSet(type));
        auto *panels = qobject_cast<ClockPanelsPlaceholder *>(set.get());
        QVERIFY(panels);
        QCOMPARE(panels->objectName(), QString(clockTypeRow(type).panelSetIdentifier));
        QVERIFY(panels->text().contains(name));
    }

    void registeredMakersReplaceThePlaceholders_data()
    {
        QTest::addColumn<bool>("makesAPage");
        QTest::newRow("a page") << true;
        QTest::newRow("a maker that makes nothing") << false;
    }
    void registeredMakersReplaceThePlaceholders()
    {
        QFETCH(bool, makesAPage);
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
        QWidget *sketchPage = tabs.widget(clockTypeIndex(ClockType::Bend));
        QWidget *panelSet = panels.widget(clockTypeIndex(ClockType::Bend));
        if (makesAPage) {
            QCOMPARE(sketchPage, madeSketch.data());
            QCOMPARE(panelSet, madeSet.data());
        } else {
            QVERIFY(qobject_cast<ClockSketchPlaceholder *>(sketchPage));
            QVERIFY(qobject_cast<ClockPanelsPlaceholder *>(panelSet));
        }
        // The other types keep their placeholders; forgetting brings it back.
        QVERIFY(qobject_cast<ClockSketchPlaceholder *>(tabs.widget(0)));
        CustomizePages::setSketchPageMaker(ClockType::Bend, {});
        std::unique_ptr<QWidget> again(CustomizePages::makeSketchPage(ClockType::Bend));
        QVERIFY(qobject_cast<ClockSketchPlaceholder *>(again.get()));
    }

    void aSketchPageNamesItsPanelSetEachTimeItIsShown()
    {
        QObject probe;
        QVariantList named;
        NotificationCenter::defaultCenter().addObserver(&probe, notificationChangeCustomizePanelsSet,
                                                        [&](const Notification &n) { named << n.object; });
        ClockSketchPlaceholder page(ClockType::FantasyMinutes);
        QVERIFY(named.isEmpty());
        page.show();
        page.hide();
        page.show();
        QCOMPARE(named, QVariantList({QString("fantasyMinutesPanels"), QString("fantasyMinutesPanels")}));
        QCOMPARE(named.first().typeId(), QMetaType::QString);
    }

    // A type with a face shows a still picture of it; the others only their name.
    void theFacePreview_data()
    {
        QTest::addColumn<ClockType>("type");
        QTest::addColumn<QSize>("previewSize");
        QTest::newRow("analog") << ClockType::Analog << QSize(240, 240);
        QTest::newRow("digital strip") << ClockType::Digital << QSize(240, 80);
        QTest::newRow("bend") << ClockType::Bend << QSize(240, 240);
    }
    void theFacePreview()
    {
        QFETCH(ClockType, type);
        QFETCH(QSize, previewSize);
        const bool hasPreview = previewSize.isValid();
        ClockSketchPlaceholder page(type);
        page.resize(700, 280);
        const QImage shot = page.grab().toImage();
        QCOMPARE(!page.preview().isNull(), hasPreview);
        if (hasPreview) {
            QCOMPARE(page.preview().deviceIndependentSize().toSize(), previewSize);
            QVERIFY(opaquePixels(page.preview().toImage()) > previewSize.width() * previewSize.height() / 2);
            const QPixmap first = page.preview();
            page.grab();
            QCOMPARE(page.preview().cacheKey(), first.cacheKey());
        }
        QVERIFY(opaquePixels(shot) > 0);
    }
};

TEMPELO_TEST_MAIN(TestCustomizePages)

} // namespace tst_CustomizePages

#include "tst_CustomizePages.moc"
