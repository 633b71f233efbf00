/*
 * Checks the tab view that holds the three fill pages: which tab it starts on, which page stands
 * behind each identifier, and how a posted fill type moves the selection. The notification is
 * posted straight to the default center, so no surrounding settings page is needed.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogBackgroundFillType.h"
#include "preferences/analog/AnalogBackgroundTypeColorController.h"
#include "preferences/analog/AnalogBackgroundTypeGradientController.h"
#include "preferences/analog/AnalogBackgroundTypeImageController.h"

namespace tst_AnalogBackgroundFillType {

using namespace panel_test;

class TestAnalogBackgroundFillType : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAnalogSettings(); }

    void startsOnColorWithItsThreePages()
    {
        AnalogBackgroundFillType tabs;
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("color"));
        // QCOMPARE wants both sides to have the same type, hence the casts to QWidget pointers.
        QCOMPARE(tabs.page("color"), static_cast<QWidget *>(tabs.colorPage()));
        QCOMPARE(tabs.page("gradient"), static_cast<QWidget *>(tabs.gradientPage()));
        QCOMPARE(tabs.page("image"), static_cast<QWidget *>(tabs.imagePage()));
    }

    void fillTypeSelectsItsTab_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<QString>("tab");
        QTest::newRow("color") << QVariant("color") << "color";
        QTest::newRow("gradient") << QVariant("gradient") << "gradient";
        QTest::newRow("image") << QVariant("image") << "image";
        // Matching is case-sensitive, and a string that is neither "color" nor "gradient" lands on
        // image, so "Color" and the empty string both do. The number 1 is no string and leaves the
        // tab as it was.
        QTest::newRow("capitalised") << QVariant("Color") << "image";
        QTest::newRow("empty") << QVariant("") << "image";
        QTest::newRow("not a string") << QVariant(1) << "gradient";
    }
    void fillTypeSelectsItsTab()
    {
        QFETCH(QVariant, object);
        QFETCH(QString, tab);
        AnalogBackgroundFillType tabs;
        // Gradient is neither the starting tab nor the fallback, so a selection left alone can be
        // told from one that went to color or image.
        tabs.selectTab(QStringLiteral("gradient"));
        NotificationCenter::defaultCenter().post(notificationAnalogBackgroundPanelChangeFillType, object);
        QCOMPARE(tabs.selectedIdentifier(), tab);
    }
};

TEMPELO_TEST_MAIN(TestAnalogBackgroundFillType)

} // namespace tst_AnalogBackgroundFillType

#include "tst_AnalogBackgroundFillType.moc"
