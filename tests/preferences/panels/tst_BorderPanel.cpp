/*
 * Runs the border page against the live settings of every clock type, with and without a radius. A
 * data row names the type and says whether it has a radius; the test seeds the settings, builds
 * the page from the type's descriptor, then compares both directions: settings to controls on
 * show, controls to settings on change. The notification log starts after the seeding, so it holds
 * only what the page itself causes.
 */
#include "ClockTypePagesFixture.h"

#include "preferences/panels/BorderPanel.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/sliders/Slider.h"

namespace tst_BorderPanel {

using namespace clock_type_pages_test;
using panel_test::NotificationLog;

class TestBorderPanel : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetEveryType(); }

    // With a radius the row shows the live radius and writes it; without one
    // the row is hidden and the page never touches a radius, on first show
    // or after, while colour and width work alike.
    void radiusOnlyWhereTheTypeHasOne_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("radius");
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
            QTest::newRow(t.name) << QString::fromLatin1(t.name)
                                  << (t.type == ClockType::Analog || t.type == ClockType::Digital);
    }
    void radiusOnlyWhereTheTypeHasOne()
    {
        QFETCH(QString, type);
        QFETCH(bool, radius);
        const BackgroundPanelDescriptor d = border(typeNamed(type));
        // A negative id in the descriptor means the type has no such setting, so the radius id
        // must not be used below unless this flag is true.
        QCOMPARE(d.borderRadius >= 0, radius);
        LiveSettings &live = d.settings();
        live.setColour(d.borderColor, Qt::magenta);
        live.setNumber(d.borderWidth, 3.2);
        if (radius)
            live.setNumber(d.borderRadius, 42);

        BorderPanel page(d);
        NotificationLog log;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.radiusSlider()->isVisible(), radius);
        QCOMPARE(page.colorButton()->color(), QColor(Qt::magenta));
        // The width slider counts tenths: 3.2 shows as 32, and 25 is written back as 2.5 below.
        // The radius maps one to one.
        QCOMPARE(page.widthSlider()->value(), 32);
        if (radius)
            QCOMPARE(page.radiusSlider()->value(), 42);
        QCOMPARE(log.names(), QStringList()); // showing writes nothing

        // The slider exists even where its row is hidden, so moving it here shows that a type
        // without a radius writes nothing. This has to come before the width and colour edits,
        // which change settings themselves.
        page.radiusSlider()->setValue(63);
        if (radius)
            QCOMPARE(live.number(d.borderRadius), 63.0);
        else
            QCOMPARE(log.names(), QStringList());
        page.widthSlider()->setValue(25);
        QCOMPARE(live.number(d.borderWidth), 2.5);
        page.colorButton()->setColor(Qt::green);
        // The colour is set in code, so the signal is raised by hand to stand for the user's
        // choice.
        emit page.colorButton()->actionSent();
        QCOMPARE(live.colour(d.borderColor), QColor(Qt::green));
    }
};

TEMPELO_TEST_MAIN(TestBorderPanel)

} // namespace tst_BorderPanel

#include "tst_BorderPanel.moc"
