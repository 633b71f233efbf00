#include "FacePictures.h"
#include "TestMain.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockViewController.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/face/FaceTime.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/hybrid/HybridClockFace.h"
#include "clocks/hybrid/HybridClockTimeView.h"
#include "clocks/hybrid/HybridDateView.h"
#include "clocks/hybrid/HybridKit.h"
#include "clocks/hybrid/HybridSystemInfo.h"
#include "clocks/hybrid/HybridWeekDayRow.h"
#include "clocks/hybrid/ProgressView.h"
#include "core/ClockNotifications.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemInfo.h"
#include "platform/UserDefaults.h"
#include "settings/ClockTypeSettings.h"
#include "settings/HybridClockPreferences.h"

#include <QPainter>
#include <QWheelEvent>

#include <limits>

namespace tst_HybridClockFace {

using H = HybridClockPreferences;

using tempelo_test::countPixels;

namespace {

QImage render(HybridClockFace &face)
{
    return tempelo_test::renderFace(face);
}

bool reddish(QRgb c) { return qRed(c) > qGreen(c) + 80 && qRed(c) > qBlue(c) + 80; }
bool greenish(QRgb c) { return qGreen(c) > qRed(c) + 80 && qGreen(c) > qBlue(c) + 80; }
bool bluish(QRgb c) { return qBlue(c) > qRed(c) + 80 && qBlue(c) > qGreen(c) + 80; }

void compareRect(const QRectF &actual, const QRectF &expected)
{
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
    QVERIFY2(near(actual.x(), expected.x()) && near(actual.y(), expected.y())
                 && near(actual.width(), expected.width()) && near(actual.height(), expected.height()),
             qPrintable(QStringLiteral("(%1, %2, %3, %4)")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())));
}

// A hybrid settings dictionary in user defaults, loaded as at launch.
void loadStored(const QVariantMap &stored)
{
    UserDefaults::standard().setObject(H::live().descriptor().defaultsKey, stored);
    H::live().resetToInitialState();
    H::loadFromDefaults();
    H::setIsLoaded(false);
}
} // namespace

class TestHybridClockFace : public QObject
{
    Q_OBJECT
    FakeClock m_clock;

private slots:
    void init()
    {
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/defaults-%1.json")
                                        .arg(QString::fromLatin1(QTest::currentTestFunction())));
        // Loaded now, not by the first write; never saved.
        H::live().resetToInitialState();
        H::loadFromDefaults();
        H::setIsLoaded(false);
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 8, 15)));
        Clock::setCurrent(&m_clock);
    }
    void cleanup()
    {
        Clock::setCurrent(nullptr);
        QVERIFY(!SystemInfo::systemInfoTimerIsRunning());
    }

    void windowIsTheSharedSquare()
    {
        QCOMPARE(ClockViewController::sizeFor(ClockType::Hybrid, 50, {800}), QSize(360, 360));
        QCOMPARE(ClockViewController::sizeFor(ClockType::Hybrid, 50, {1080, 800}), QSize(360, 360));
        QVERIFY(ClockFaces::hasFace(ClockType::Hybrid));
        std::unique_ptr<ClockFace> face(ClockFaces::makeFace(ClockType::Hybrid));
        QVERIFY(dynamic_cast<HybridClockFace *>(face.get()));
    }

    // Every part scales from the face's width; at 400 the gauges stand where
    // the design puts them, the middle one lower.
    void layoutAtWidth400()
    {
        const QSizeF s(400, 400);
        compareRect(HybridSystemInfo::gaugeRect(HybridSystemInfo::Ram, s), QRectF(75.64, 289.76, 60.52, 60.52));
        compareRect(HybridSystemInfo::gaugeRect(HybridSystemInfo::Cpu, s), QRectF(169.72, 321.44, 60.52, 60.52));
        compareRect(HybridSystemInfo::gaugeRect(HybridSystemInfo::Disk, s), QRectF(263.36, 289.76, 60.52, 60.52));

        const QRectF band = HybridClockTimeView::frameIn(s);
        compareRect(band, QRectF(0, 400 * 120.5 / 381, 400, 400 * 140.0 / 381));
        // Week days from 0.12 W to 0.90 W, cells a fifth of the band high
        // standing 0.11 of it above its bottom, the marker under today's.
        compareRect(HybridWeekDayRow::cell(band, 0),
                    QRectF(48, band.bottom() - band.height() * 0.31, 400 * 0.78 / 7, band.height() * 0.2));
        QCOMPARE(HybridWeekDayRow::cell(band, 6).right(), 360.0);
        const QPolygonF marker = HybridWeekDayRow::marker(band, 2);
        QCOMPARE(marker.at(0), QPointF(HybridWeekDayRow::cell(band, 2).center().x(), band.bottom() - band.height() * 0.11));
        QCOMPARE(marker.at(1).y(), band.bottom() - band.height() * 0.055);
        // The time fills what the row leaves, and starts at the font's edge.
        compareRect(HybridClockTimeView::timeArea(band), QRectF(0, band.y(), 400, band.height() * (1 - 1 / 3.4)));
        // The date circles: the canvas fills the face, the day in the middle.
        const QRectF day = HybridKit::dateCircle(HybridKit::DateValue::Day);
        const QRectF fitted = HybridKit::fittedCanvas(QRectF(0, 0, 400, 400), HybridKit::Resizing::AspectFill);
        QCOMPARE(fitted, QRectF(0, 0, 400, 400));
        QCOMPARE(day.center().x(), HybridKit::kCanvas / 2);
    }

    // The block shows what the loaded settings say, and follows each switch:
    // the gauges run the sampler, the date does not.
    void dateOrGaugesAfterALoad()
    {
        H::setCpuIndicatorColor(Qt::blue);
        H::setCpuBaseColor(Qt::blue);
        HybridClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        const QRectF day = HybridKit::dateCircle(HybridKit::DateValue::Day);
        const QRectF dayBox(day.x() * 400 / 370, day.y() * 400 / 370, day.width() * 400 / 370, day.height() * 400 / 370);
        const QRectF cpu = HybridSystemInfo::gaugeRect(HybridSystemInfo::Cpu, face.size());

        // Nothing stored: the gauges.
        QVERIFY(face.systemInfo().isShown());
        QVERIFY(face.systemInfo().isRunning());
        QVERIFY(SystemInfo::systemInfoTimerIsRunning());
        QVERIFY(!face.date().isRunning());
        QImage image = render(face);
        QVERIFY(countPixels(image, cpu, bluish) > 50);

        loadStored({{QStringLiteral("customInfoContent"), 0}});
        QCOMPARE(H::customInfoContent(), 0);
        QVERIFY(!face.systemInfo().isShown());
        QVERIFY(!face.systemInfo().isRunning());
        QVERIFY(!face.systemInfo().refreshTimer().isActive());
        QVERIFY(!SystemInfo::systemInfoTimerIsRunning());
        QVERIFY(face.date().isRunning());
        image = render(face);
        QCOMPARE(countPixels(image, cpu, bluish), 0);
        // The day in its default red.
        QVERIFY(countPixels(image, dayBox, reddish) > 20);

        loadStored({{QStringLiteral("customInfoContent"), 1}});
        QVERIFY(face.systemInfo().isShown());
        QVERIFY(face.systemInfo().isRunning());
        QVERIFY(SystemInfo::systemInfoTimerIsRunning());
        QVERIFY(!face.date().isRunning());

        // The date block stops a sampler someone else started, too.
        loadStored({{QStringLiteral("customInfoContent"), 0}});
        SystemInfo::startSampler();
        loadStored({{QStringLiteral("customInfoContent"), 0}});
        QVERIFY(!SystemInfo::systemInfoTimerIsRunning());
        loadStored({{QStringLiteral("customInfoContent"), 1}});

        // Told again to show: still one chain, one sampler.
        QPointer<QTimer> sampler = SystemInfo::systemInfoTimer();
        NotificationCenter::defaultCenter().post(QString(notificationHybridBackgroundPanelChangeCustomInfo));
        QCOMPARE(SystemInfo::systemInfoTimer(), sampler);
        QVERIFY(face.systemInfo().refreshTimer().isActive());
        face.setActive(false);
    }

    // Hidden, the face runs nothing: no frames, no chain, no sampler; shown
    // again, all of it comes back.
    void nothingRunsWhileInactive()
    {
        HybridClockFace face;
        face.resize(360, 360);
        face.setActive(true);
        QVERIFY(SystemInfo::systemInfoTimerIsRunning());
        QVERIFY(face.systemInfo().refreshTimer().isActive());
        QVERIFY(face.weekDays().isRunning());
        QVERIFY(face.scheduler().nextWakeNs() != kNever);

        face.setActive(false);
        QVERIFY(!SystemInfo::systemInfoTimerIsRunning());
        QVERIFY(!face.systemInfo().refreshTimer().isActive());
        QVERIFY(!face.weekDays().isRunning());
        QCOMPARE(face.scheduler().nextWakeNs(), kNever);
        // A switch while hidden starts nothing.
        H::setCustomInfoContent(0);
        H::setCustomInfoContent(1);
        QVERIFY(!SystemInfo::systemInfoTimerIsRunning());
        QCOMPARE(face.scheduler().nextWakeNs(), kNever);

        face.setActive(true);
        QVERIFY(SystemInfo::systemInfoTimerIsRunning());
        QVERIFY(face.systemInfo().refreshTimer().isActive());
        // A face destroyed while active leaves no sampler behind.
        {
            HybridClockFace other;
            other.setActive(true);
        }
        face.setActive(false);
    }

    // Captions, colours and the threshold come from the settings; only a
    // value above 100 would turn a gauge to its alert colour, and the
    // colours' notification recolours all three at once.
    void gaugesTakeTheirSettings()
    {
        HybridClockFace face;
        HybridSystemInfo &info = face.systemInfo();
        QCOMPARE(info.gauge(HybridSystemInfo::Ram).infoString(), QStringLiteral("RAM"));
        QCOMPARE(info.gauge(HybridSystemInfo::Cpu).infoString(), QStringLiteral("CPU"));
        QCOMPARE(info.gauge(HybridSystemInfo::Disk).infoString(), QStringLiteral("DISK"));
        for (auto g : {HybridSystemInfo::Ram, HybridSystemInfo::Cpu, HybridSystemInfo::Disk})
            QCOMPARE(info.gauge(g).alertValue(), 100.0);
        info.gauge(HybridSystemInfo::Cpu).setDoubleValue(100);
        QVERIFY(!info.gauge(HybridSystemInfo::Cpu).showsAlert());

        int changes = 0;
        connect(&info, &HybridSystemInfo::changed, this, [&] { ++changes; });
        H::setDiskIndicatorColor(Qt::green);
        QCOMPARE(changes, 1);
        QCOMPARE(info.gauge(HybridSystemInfo::Disk).indicatorColor(), QColor(Qt::green));
        QRectF rects[FramePart::kMaxRects];
        face.resize(400, 400);
        info.setFaceSize(face.size());
        QCOMPARE(info.changedRects(0, 1, rects), 3);
    }

    // Time ticks each second and repaints only the seconds; a new gauge
    // value paints that gauge for 0.15 s of frames and then rests.
    void framesOnlyForWhatChanges()
    {
        HybridClockFace face;
        face.resize(400, 400);
        double cpu = 20;
        double ram = 50;
        face.systemInfo().setReading([&](HybridSystemInfo::Gauge g) {
            return g == HybridSystemInfo::Cpu ? cpu : g == HybridSystemInfo::Ram ? ram : 50.0;
        });
        face.setActive(true);
        face.systemInfo().refresh();
        const std::int64_t now = face.time().now();
        QCOMPARE(face.scheduler().nextWakeNs(), (now / kSecond + 1) * kSecond);
        // The first values show at once: no frames for them.
        QCOMPARE(face.systemInfo().nextChangeAfter(now), kNever);
        QCOMPARE(face.systemInfo().arcShareAt(HybridSystemInfo::Cpu, now), 0.2);

        cpu = 70;
        face.systemInfo().refresh();
        QCOMPARE(face.systemInfo().arcShareAt(HybridSystemInfo::Cpu, now), 0.2);
        QCOMPARE(face.systemInfo().arcShareAt(HybridSystemInfo::Cpu, now + 75'000'000), 0.45);
        QCOMPARE(face.systemInfo().arcShareAt(HybridSystemInfo::Cpu, now + 150'000'000), 0.7);
        QVERIFY(face.scheduler().nextWakeNs() < now + 100'000'000);
        QRectF rects[FramePart::kMaxRects];
        QCOMPARE(face.systemInfo().changedRects(now, now + 16'000'000, rects), 1);
        QVERIFY(rects[0].contains(HybridSystemInfo::gaugeRect(HybridSystemInfo::Cpu, face.size())));
        QCOMPARE(face.systemInfo().nextChangeAfter(now + 150'000'000), kNever);
        QCOMPARE(face.systemInfo().changedRects(now + 150'000'000, now + 200'000'000, rects), 0);

        // Memory creeping by less than a pixel of arc paints nothing.
        ram = 50.3;
        int changes = 0;
        connect(&face.systemInfo(), &HybridSystemInfo::changed, this, [&] { ++changes; });
        face.systemInfo().refresh();
        QCOMPARE(changes, 0);
        QCOMPARE(face.systemInfo().gauge(HybridSystemInfo::Ram).doubleValue(), 50.3);
        ram = 51.2;
        face.systemInfo().refresh();
        QCOMPARE(changes, 1);

        // Within a minute the time repaints right of the minutes only.
        const std::int64_t second = (now / kSecond + 1) * kSecond;
        QCOMPARE(face.timeView().changedRects(second - 10, second, rects), 1);
        const QRectF area = HybridClockTimeView::timeArea(HybridClockTimeView::frameIn(face.size()));
        QVERIFY(rects[0].left() > face.timeView().lineLeft() + area.width() * 0.3);
        const std::int64_t minute = 60 * kSecond;
        QCOMPARE(face.timeView().changedRects(minute * 10 - 10, minute * 10, rects), 1);
        QVERIFY(rects[0].left() <= area.left());
        // Once the arc has slid, only the minute wakes the face.
        m_clock.advance(std::chrono::milliseconds(200));
        H::setTimeShortFormat(true);
        QCOMPARE(face.scheduler().nextWakeNs(), (now / minute + 1) * minute);
        face.setActive(false);
    }

    // Ticking seconds and sliding gauges never compose the cached layer
    // again; settings and the block switch do.
    void layerComposedOnlyOnChanges()
    {
        HybridClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        render(face);
        QCOMPARE(face.layerRenders(), 1);
        for (int i = 0; i < 3; ++i) {
            m_clock.advance(std::chrono::seconds(1));
            face.scheduler().wake(face.time().now());
            face.systemInfo().refresh();
            render(face);
        }
        QCOMPARE(face.layerRenders(), 1);
        H::setBackgroundColor(Qt::green);
        render(face);
        QCOMPARE(face.layerRenders(), 2);
        H::setCustomInfoContent(0);
        render(face);
        QCOMPARE(face.layerRenders(), 3);
        face.setActive(false);
    }

    // Ctrl + wheel spun over a large face: each step composed the whole face
    // at its new size, which on a very large screen took longer than the
    // steps came, so the program stayed busy for seconds after the wheel
    // had stopped. The window follows every step (a paint between them, as
    // when the program is free), the face is composed once, at the size the
    // steps end at, when they pause. Down past the smallest size, then up.
    void wheelBurstComposesOnceItSettles_data()
    {
        QTest::addColumn<QList<int>>("notches");
        QTest::newRow("grown") << QList<int>(12, 1);
        QTest::newRow("shrunk past the smallest, grown again") << QList<int>(40, -1) + QList<int>(3, 1);
    }
    void wheelBurstComposesOnceItSettles()
    {
        QFETCH(QList<int>, notches);
        ClockTypeSettings::setClockSize(ClockType::Hybrid, 40);
        auto *face = new HybridClockFace;
        ClockWindow window(ClockType::Hybrid, face);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        const int composed = face->layerRenders();
        QVERIFY(composed > 0);
        double expected = 40;
        const QPointF middle = QRectF(window.rect()).center();
        for (int notch : notches) {
            QWheelEvent wheel(middle, window.mapToGlobal(middle), QPoint(), QPoint(0, 120 * notch), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&window, &wheel);
            bool changed = false;
            expected = ClockWindow::pinchedSize(expected, notch * 0.05, &changed);
            QCOMPARE(window.size(), ClockViewController::sizeOnScreens(ClockType::Hybrid));
            window.repaint();
        }
        QCOMPARE(ClockTypeSettings::clockSize(ClockType::Hybrid), expected);
        QCOMPARE(face->layerRenders(), composed);
        QTRY_COMPARE(face->layerRenders(), composed + 1);
        // Composed at the final size: the same as composed there afresh.
        const QImage settled = render(*face);
        QCOMPARE(face->layerRenders(), composed + 1);
        NotificationCenter::defaultCenter().post(QString(notificationRedrawHybridBackground948));
        QCOMPARE(render(*face), settled);
        QCOMPARE(face->layerRenders(), composed + 2);
    }

    // The gauges' tracks are kept in the layer: new values leave it alone, a
    // new track colour composes it again and shows.
    void gaugeTracksLiveInTheLayer()
    {
        HybridClockFace face;
        face.resize(400, 400);
        face.systemInfo().setReading([](HybridSystemInfo::Gauge) { return 0.0; });
        face.setActive(true);
        face.systemInfo().refresh();
        render(face);
        const int renders = face.layerRenders();
        face.systemInfo().setReading([](HybridSystemInfo::Gauge) { return 0.0; });
        face.systemInfo().refresh();
        render(face);
        QCOMPARE(face.layerRenders(), renders);
        H::setCpuBaseColor(Qt::green);
        const QImage image = render(face);
        QCOMPARE(face.layerRenders(), renders + 1);
        // The top of the CPU gauge's ring, where an empty arc leaves the track.
        const QRectF gauge = HybridSystemInfo::gaugeRect(HybridSystemInfo::Cpu, face.size());
        const QPointF top(gauge.center().x(), gauge.y() + 0.05996 * gauge.height());
        QVERIFY(countPixels(image, QRectF(top - QPointF(2, 2), QSizeF(4, 4)), greenish) > 4);
        face.setActive(false);
    }

    void drawsEveryPart()
    {
        H::setBackgroundColor(Qt::blue);
        H::setBackgroundOpacity(1.0);
        H::setTimeColor(Qt::red);
        H::setTimeArrowColor(Qt::green);
        H::setAlarmColor(Qt::red);
        HybridClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        const QImage image = render(face);
        const QRectF band = HybridClockTimeView::frameIn(face.size());
        QVERIFY(countPixels(image, HybridClockTimeView::timeArea(band), reddish) > 1000);
        // Wednesday is marked.
        QVERIFY(countPixels(image, HybridWeekDayRow::marker(band, 2).boundingRect(), greenish) > 10);
        QVERIFY(countPixels(image, QRectF(180, 30, 40, 40), reddish) > 50);
        QVERIFY(countPixels(image, QRectF(190, 210, 10, 10), bluish) > 0 || countPixels(image, QRectF(20, 200, 10, 10), bluish) > 0);
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);

        // No such clock font: the time and the week days in the face's own
        // font, over the band's fill.
        H::setTimeFont(QStringLiteral("Webdings"));
        H::setTimeBackgroundIsEnabled(true);
        H::setTimeTimeBackgroundColor(Qt::green);
        const QImage fallen = render(face);
        QVERIFY(countPixels(fallen, HybridClockTimeView::timeArea(band), reddish) > 1000);
        QVERIFY(countPixels(fallen, HybridWeekDayRow::cell(band, 3), greenish) > 100);
        QVERIFY(countPixels(fallen, HybridWeekDayRow::marker(band, 2).boundingRect(), greenish) > 10);
        face.setActive(false);
    }

    // Today's marker and the weekend colour go by the day's number, in
    // every language: a date's short day name and the row's differ in many
    // ("Mi." and "Mi"), and only English calls the weekend "Sat" and "Sun".
    // Wednesday 5 March 2025.
    void todayAndTheWeekendInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("today");
        QTest::addColumn<QList<int>>("weekend");
        QTest::newRow("en_GB, Monday first") << "en_GB" << 2 << QList<int>{5, 6};
        QTest::newRow("en_US, Sunday first") << "en_US" << 3 << QList<int>{0, 6};
        QTest::newRow("de_DE") << "de_DE" << 2 << QList<int>{5, 6};
        QTest::newRow("fr_FR") << "fr_FR" << 2 << QList<int>{5, 6};
        QTest::newRow("ja_JP") << "ja_JP" << 3 << QList<int>{0, 6};
        QTest::newRow("ar_EG, Saturday first") << "ar_EG" << 4 << QList<int>{0, 1};
    }
    void todayAndTheWeekendInEveryLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(int, today);
        QFETCH(QList<int>, weekend);
        const QLocale before;
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(locale));
        H::setTimeArrowColor(Qt::green);
        H::setTimeDaysColor(Qt::blue);
        H::setTimeWeekendDaysColor(Qt::red);
        H::setTimeBackgroundIsEnabled(false);
        HybridClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        const QImage image = render(face);
        const QRectF band = HybridClockTimeView::frameIn(face.size());
        for (int i = 0; i < 7; ++i) {
            const int marked = countPixels(image, HybridWeekDayRow::marker(band, i).boundingRect(), greenish);
            QVERIFY2((marked > 10) == (i == today), qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(marked)));
            const QRectF cell = HybridWeekDayRow::cell(band, i);
            const bool red = countPixels(image, cell, reddish) > 5, blue = countPixels(image, cell, bluish) > 5;
            QVERIFY2(red == weekend.contains(i) && blue != red, qPrintable(QStringLiteral("cell %1").arg(i)));
        }
        face.setActive(false);
    }

    // The date turns the page at local midnight by itself, and so does the
    // week-day marker.
    void turnsThePageAtMidnight()
    {
        m_clock.setWall(QDateTime(QDate(2025, 12, 7), QTime(23, 59, 59, 700)));
        H::setCustomInfoContent(0);
        HybridClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        QCOMPARE(face.date().shownDate(), QDate(2025, 12, 7));
        QCOMPARE(face.weekDays().shownDate(), QDate(2025, 12, 7));
        render(face);
        const int renders = face.layerRenders();
        m_clock.setWall(QDateTime(QDate(2025, 12, 8), QTime(0, 0, 0, 50)));
        QTRY_COMPARE_WITH_TIMEOUT(face.date().shownDate(), QDate(2025, 12, 8), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(face.weekDays().shownDate(), QDate(2025, 12, 8), 3000);
        render(face);
        QCOMPARE(face.layerRenders(), renders + 1);
        QVERIFY(face.date().isRunning());
        face.setActive(false);
        QVERIFY(!face.date().isRunning());
    }
};

TEMPELO_TEST_MAIN(TestHybridClockFace)

} // namespace tst_HybridClockFace

#include "tst_HybridClockFace.moc"
