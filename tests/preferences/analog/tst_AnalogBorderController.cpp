/*
 * Checks the border page in both directions: live settings must appear in the controls without
 * being written back, and each control must write its own setting, save it and post the right
 * redraws in order. The width slider works in tenths, because it holds whole numbers while the
 * setting has a fraction.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogBorderController.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/sliders/Slider.h"

namespace tst_AnalogBorderController {

using namespace panel_test;
using A = AnalogClockPreferences;

class TestAnalogBorderController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAnalogSettings(); }

    void appearanceShowsTheLiveValues()
    {
        A::setBorderColor(Qt::magenta);
        A::setBorderRadius(42);
        A::setBorder(3.2);
        AnalogBorderController page;
        NotificationLog log;
        page.show();
        QCOMPARE(page.colorButton()->color(), QColor(Qt::magenta));
        QCOMPARE(page.radiusSlider()->value(), 42);
        // A border of 3.2 shows as 32 on the slider. In the other direction, 25 on the slider
        // gives 2.5.
        QCOMPARE(page.widthSlider()->value(), 32);
        QCOMPARE(log.names(), QStringList()); // showing writes nothing
        QCOMPARE(A::border(), 3.2);
    }

    void controlsWriteTheirSetting_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("posts");
        const QString b = QString(notificationRedrawBackground03782);
        // A new radius redraws the ticks and numbers as well as the background, and the order
        // counts because the whole list is compared. Width and colour redraw the background alone.
        QTest::newRow("radius") << "radius" << "borderRadius" << QVariant(63.0)
                                << QStringList{b, QString(notificationRedrawAnalogTicks),
                                               QString(notificationRedrawNumbers943875)};
        QTest::newRow("width") << "width" << "border" << QVariant(2.5) << QStringList{b};
        // The invalid QVariant marks a setting not stored as a plain number, so for colour only
        // the presence of its key is checked.
        QTest::newRow("colour") << "colour" << "borderColor" << QVariant() << QStringList{b};
    }
    void controlsWriteTheirSetting()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QStringList, posts);
        AnalogBorderController page;
        page.show();
        // Dropping the saved dictionary after the page is shown means a key found later was saved
        // by the control's own write.
        forgetSavedAnalogSettings();
        NotificationLog log;
        if (control == "radius") {
            page.radiusSlider()->setValue(63);
            QCOMPARE(A::borderRadius(), 63.0);
        } else if (control == "width") {
            page.widthSlider()->setValue(25);
            QCOMPARE(A::border(), 2.5);
        } else {
            page.colorButton()->setColor(Qt::green);
            // Setting the colour and sending the action together stand for one pick, which must
            // lead to a single redraw.
            emit page.colorButton()->actionSent();
            QCOMPARE(A::borderColor(), QColor(Qt::green));
        }
        QCOMPARE(log.names(), posts);
        QVERIFY(savedAnalogSettings().contains(key));
        if (stored.isValid())
            QCOMPARE(savedAnalogSettings().value(key).toDouble(), stored.toDouble());
    }
};

TEMPELO_TEST_MAIN(TestAnalogBorderController)

} // namespace tst_AnalogBorderController

#include "tst_AnalogBorderController.moc"
