/*
 * Checks which part of the analog sketch a point belongs to, and what the controller does when
 * that point is clicked or hovered. One table of points and expected part numbers feeds both the
 * hit test and the click test, so a moved outline shows up in both. Each test gets a fresh
 * controller on a fresh host widget, with an observer that collects the selection notifications
 * posted from then on. Points are written in sketch coordinates; clicks are mapped to widget
 * coordinates first, while hit tests and hovering take them as they are.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/analog/AnalogSketchKit.h"
#include "preferences/analog/AnalogSketchKitController.h"

#include <QLabel>

#include <memory>

namespace tst_AnalogSketchKitController {

namespace {

// Stands for an empty result of partAt, so gaps and parts can share one int column in the table.
constexpr int noPart = -1;

int n(AnalogItems item)
{
    return rawNumber(item);
}

// Points in sketch coordinates (380 x 380, y up) with the part each must hit.
void addHitRows()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("part");
    QTest::newRow("border, top") << QPointF(190, 372) << n(AnalogItems::border);
    QTest::newRow("border, left") << QPointF(8, 190) << n(AnalogItems::border);
    QTest::newRow("ticks, top") << QPointF(190, 357) << n(AnalogItems::ticks);
    QTest::newRow("ticks, lower right") << QPointF(300, 70) << n(AnalogItems::ticks);
    QTest::newRow("date, weekday and day") << QPointF(285, 185) << n(AnalogItems::date);
    QTest::newRow("date, year and month") << QPointF(200, 140) << n(AnalogItems::date);
    QTest::newRow("numbers, 1") << QPointF(260, 312) << n(AnalogItems::numbers);
    QTest::newRow("numbers, 6") << QPointF(190, 40) << n(AnalogItems::numbers);
    QTest::newRow("hours, mid hand") << QPointF(156, 130) << n(AnalogItems::hours);
    QTest::newRow("minutes, mid hand") << QPointF(190, 300) << n(AnalogItems::minutes);
    QTest::newRow("seconds, mid hand") << QPointF(100, 213) << n(AnalogItems::seconds);
    QTest::newRow("seconds, counterweight") << QPointF(205, 184.5) << n(AnalogItems::seconds);
    QTest::newRow("background, lower left") << QPointF(100, 100) << n(AnalogItems::background);
    QTest::newRow("background, upper left sector") << QPointF(150, 280) << n(AnalogItems::background);
    QTest::newRow("alarms") << QPointF(83, 187) << n(AnalogItems::alarms);
    // Overlaps, decided by the hit order.
    QTest::newRow("alarm oval over background") << QPointF(74, 180) << n(AnalogItems::alarms);
    // Together these rows fix the order where outlines overlap: minutes win over seconds, seconds
    // over hours, and hours over the date. Ticks also win over seconds.
    QTest::newRow("minutes over seconds cap") << QPointF(190.3, 193) << n(AnalogItems::minutes);
    QTest::newRow("seconds cap over hours") << QPointF(186, 186) << n(AnalogItems::seconds);
    QTest::newRow("hours over lower date block") << QPointF(172, 160) << n(AnalogItems::hours);
    QTest::newRow("ticks over seconds hand end") << QPointF(24, 233) << n(AnalogItems::ticks);
    // Gaps.
    QTest::newRow("gap between rings, top") << QPointF(190, 365) << noPart;
    QTest::newRow("gap between rings, left") << QPointF(15.5, 190) << noPart;
    QTest::newRow("gap beside weekday block") << QPointF(280, 210) << noPart;
    QTest::newRow("gap between dial and ticks") << QPointF(31.2, 189) << noPart;
    QTest::newRow("gap around numeral 1") << QPointF(260, 326.8) << noPart;
    QTest::newRow("outside") << QPointF(2, 2) << noPart;
}

} // namespace

class TestAnalogSketchKitController : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_host;
    // Not owned here: the widget is created with m_host as its parent and goes when cleanup resets
    // the host, so the pointer is good only between init and cleanup.
    AnalogSketchKitController *m_sketch = nullptr;
    QList<QVariant> m_posts;

    // Sends press and release at one mapped point. The mapping is asked for on each click, so it
    // follows the widget's current size.
    void clickAt(QPointF sketchPoint)
    {
        const QPointF at = m_sketch->canvasToWidget().map(sketchPoint);
        button_events::mouse(m_sketch, QEvent::MouseButtonPress, at);
        button_events::mouse(m_sketch, QEvent::MouseButtonRelease, at);
    }

private slots:
    void init()
    {
        m_posts.clear();
        m_host = std::make_unique<QWidget>();
        m_sketch = new AnalogSketchKitController(m_host.get());
        // The side of 280 differs from the 380 of the canvas, so a click sent without the mapping
        // would land on the wrong spot.
        m_sketch->setGeometry(0, 0, 280, 280);
        // Registered after the controller is built and sized, so m_posts holds only what is posted
        // later, such as by a click.
        NotificationCenter::defaultCenter().addObserver(m_host.get(),
                                                        QString(notificationAnalogSketchChangeSelection11225),
                                                        [this](const Notification &note) { m_posts << note.object; });
    }
    void cleanup() { m_host.reset(); }

    void startsOnBorder()
    {
        QCOMPARE(m_sketch->lastSelectedItem(), n(AnalogItems::border));
        QCOMPARE(m_sketch->lastActiveItem(), n(AnalogItems::border));
        QCOMPARE(m_sketch->descriptor().canvasSize, QSizeF(380, 380));
        QVERIFY(m_posts.isEmpty());
    }

    void hitTest_data() { addHitRows(); }
    void hitTest()
    {
        QFETCH(QPointF, point);
        QFETCH(int, part);
        QCOMPARE(m_sketch->partAt(point).value_or(noPart), part);
    }

    void clickPostsPartNumber_data() { addHitRows(); }
    void clickPostsPartNumber()
    {
        QFETCH(QPointF, point);
        QFETCH(int, part);
        clickAt(point);
        // The border is selected from the start, and gaps select nothing.
        if (part == noPart || part == n(AnalogItems::border)) {
            // A border click must stay silent because border is already selected, and a gap click
            // must leave that selection as it was. Both cases therefore share the same checks.
            QVERIFY(m_posts.isEmpty());
            QCOMPARE(m_sketch->lastSelectedItem(), n(AnalogItems::border));
            return;
        }
        QCOMPARE(m_posts, QList<QVariant>{QVariant(part)});
        QCOMPARE(m_sketch->lastSelectedItem(), part);
        // The second click hits the part that is now selected, so the count stays at one: only a
        // change of selection is posted.
        clickAt(point);
        QCOMPARE(m_posts.size(), 1);
    }

    void hoverNamesTheParts_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("label");
        QTest::newRow("ticks") << QPointF(190, 357) << QStringLiteral("Ticks");
        QTest::newRow("alarms") << QPointF(83, 187) << QStringLiteral("Alarms info");
        QTest::newRow("background") << QPointF(100, 100) << QStringLiteral("Background");
        QTest::newRow("date") << QPointF(285, 185) << QStringLiteral("Date");
    }
    void hoverNamesTheParts()
    {
        QFETCH(QPointF, point);
        QFETCH(QString, label);
        auto *info = new QLabel(m_host.get());
        m_sketch->setLabelInfo(info);
        // Called directly with a sketch point, so no mouse event or mapping takes part. The label
        // must be handed over before this, as the text is written into it.
        m_sketch->hoverSketchPart(point);
        QCOMPARE(info->text(), label);
    }

    void backgroundLeavesOutTheOtherParts()
    {
        // Every part's sample point but the bell's lies off the background outline.
        const QPainterPath background = AnalogSketchKit::getBackgroundArea();
        for (const QPointF p : {QPointF(285, 185), QPointF(200, 140), QPointF(156, 130), QPointF(190, 300),
                                QPointF(100, 213), QPointF(205, 184.5), QPointF(260, 312), QPointF(313, 122)})
            QVERIFY2(!background.contains(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        // The bell's oval is not cut out of the background, so (74, 180) lies in both outlines. It
        // counts as alarms only because the hit order puts alarms ahead of the background.
        QVERIFY(background.contains(QPointF(74, 180)));
    }
};

TEMPELO_TEST_MAIN(TestAnalogSketchKitController)

} // namespace tst_AnalogSketchKitController

#include "tst_AnalogSketchKitController.moc"
