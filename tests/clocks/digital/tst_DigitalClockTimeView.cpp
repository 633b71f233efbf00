#include "TestMain.h"

#include "clocks/digital/DigitalClockTimeView.h"
#include "clocks/digital/DigitalTimeDrawKit.h"
#include "clocks/face/FaceTime.h"
#include "clocks/face/FrameScheduler.h"
#include "platform/NotificationCenter.h"
#include "settings/DigitalClockPreferences.h"

#include <QPainter>
#include <QSignalSpy>

namespace tst_DigitalClockTimeView {

using D = DigitalClockPreferences;

namespace {

std::int64_t at(int h, int m, int s, int ms = 0)
{
    return ((h * 60 + m) * 60 + s) * kSecond + std::int64_t(ms) * 1'000'000;
}
} // namespace

class TestDigitalClockTimeView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Loaded now, not by the first write, which would post every group;
        // never saved, so no test sees another's settings.
        D::live().resetToInitialState();
        D::loadFromDefaults();
        D::setIsLoaded(false);
    }

    void texts_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("amPm");
        QTest::addColumn<bool>("shortFormat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("just after midnight, 12-hour") << QTime(0, 7, 3) << true << false << "12:07" << "AM" << "03";
        QTest::newRow("half past noon") << QTime(12, 30) << true << false << "12:30" << "PM" << "00";
        QTest::newRow("afternoon") << QTime(13, 5, 59) << true << true << "01:05" << "PM" << "  ";
        QTest::newRow("last minute of the day") << QTime(23, 59, 7) << true << false << "11:59" << "PM" << "07";
        QTest::newRow("morning") << QTime(11, 59, 59) << true << false << "11:59" << "AM" << "59";
        QTest::newRow("just after midnight, 24-hour") << QTime(0, 7) << false << false << "00:07" << "  " << "00";
        QTest::newRow("afternoon, 24-hour, minutes only") << QTime(13, 5, 42) << false << true << "13:05" << "  "
                                                          << "  ";
    }
    void texts()
    {
        QFETCH(QTime, time);
        QFETCH(bool, amPm);
        QFETCH(bool, shortFormat);
        QFETCH(QString, text);
        QFETCH(QString, marker);
        QFETCH(QString, seconds);
        const DigitalClockTimeView::Texts t = DigitalClockTimeView::textsAt(time, amPm, shortFormat);
        QCOMPARE(t.time, text);
        QCOMPARE(t.amPm, marker);
        QCOMPARE(t.seconds, seconds);
    }

    void timeOfDay_data()
    {
        QTest::addColumn<qint64>("localNs");
        QTest::addColumn<QTime>("time");
        QTest::newRow("morning") << qint64(at(10, 15, 42, 600)) << QTime(10, 15, 42, 600);
        QTest::newRow("days later") << qint64(3 * at(24, 0, 0) + at(23, 59, 59)) << QTime(23, 59, 59);
        QTest::newRow("before the base midnight") << qint64(-kSecond) << QTime(23, 59, 59);
    }
    void timeOfDay()
    {
        QFETCH(qint64, localNs);
        QFETCH(QTime, time);
        QCOMPARE(DigitalClockTimeView::timeOfDay(localNs), time);
    }

    // Seconds shown: the next whole second; minutes only: the next whole
    // minute, a full minute at second 0, never now.
    void rhythm_data()
    {
        QTest::addColumn<bool>("shortFormat");
        QTest::addColumn<qint64>("drawn");
        QTest::addColumn<qint64>("next");
        QTest::newRow("seconds") << false << qint64(at(10, 15, 42, 600)) << qint64(at(10, 15, 43));
        QTest::newRow("seconds on the second") << false << qint64(at(10, 15, 42)) << qint64(at(10, 15, 43));
        QTest::newRow("minutes") << true << qint64(at(10, 15, 42, 600)) << qint64(at(10, 16, 0));
        QTest::newRow("minutes at second 0") << true << qint64(at(10, 16, 0)) << qint64(at(10, 17, 0));
        QTest::newRow("minutes across midnight") << true << qint64(at(23, 59, 30)) << qint64(at(24, 0, 0));
    }
    void rhythm()
    {
        QFETCH(bool, shortFormat);
        QFETCH(qint64, drawn);
        QFETCH(qint64, next);
        D::setTimeShortFormatState(shortFormat);
        DigitalClockTimeView view(nullptr);
        QCOMPARE(view.nextChangeAfter(drawn), next);
    }

    // From one second to the next only the seconds are drawn again; a new
    // minute redraws the whole line.
    void changedAreas()
    {
        D::setTimeShortFormatState(false);
        D::setTimeFont(QStringLiteral("DS-Digital"));
        DigitalClockTimeView view(nullptr);
        view.setSize(QSizeF(654, 218));
        QRectF rects[FramePart::kMaxRects];
        QCOMPARE(view.changedRects(at(10, 15, 42, 100), at(10, 15, 42, 900), rects), 0);
        QCOMPARE(view.changedRects(at(10, 15, 42), at(10, 15, 43), rects), 1);
        const DigitalTimeDrawKit::StyleRow &row = DigitalTimeDrawKit::row(DigitalTimeDrawKit::Style::DSDigital);
        const QRectF seconds = DigitalTimeDrawKit::slotRectInFrame(row.seconds, QRectF(0, 0, 654, 218), 2);
        QVERIFY(seconds.adjusted(-1, -1, 1, 1).contains(rects[0]));
        QVERIFY(rects[0].width() < seconds.width() + 3);
        QVERIFY(!rects[0].contains(DigitalTimeDrawKit::slotRectInFrame(row.time, QRectF(0, 0, 654, 218), 2)));
        QCOMPARE(view.changedRects(at(10, 15, 59), at(10, 16, 0), rects), 3);
        QVERIFY(rects[0].contains(DigitalTimeDrawKit::slotRectInFrame(row.time, QRectF(0, 0, 654, 218), 2)));

        D::setTimeShortFormatState(true);
        QCOMPARE(view.changedRects(at(10, 15, 42), at(10, 15, 43), rects), 0);
        QCOMPARE(view.changedRects(at(10, 15, 59), at(10, 16, 0), rects), 3);
    }

    // A frame repaints only where a changed glyph of the seconds lies, and
    // that covers every pixel that changed: a frame drawn there over the
    // one before is the new frame itself. A digit that stays is not drawn
    // again, and a minute turn redraws the whole line.
    void repaintedAreaCoversEveryChangedPixel_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QSize>("size");
        for (const DigitalTimeDrawKit::StyleRow &row : DigitalTimeDrawKit::styles())
            QTest::newRow(row.timeFont) << QString::fromLatin1(row.timeFont) << QSize(654, 218);
        // An odd size puts the glyphs on fractions of a pixel.
        QTest::newRow("HelveticaNeue at an odd size") << QStringLiteral("HelveticaNeue") << QSize(541, 179);
        QTest::newRow("Impact at an odd size") << QStringLiteral("Impact") << QSize(401, 137);
    }
    void repaintedAreaCoversEveryChangedPixel()
    {
        QFETCH(QString, font);
        QFETCH(QSize, size);
        D::setTimeShortFormatState(false);
        D::setAmPmTime(true);
        D::setTimeFont(font);
        DigitalClockTimeView view(nullptr);
        view.setSize(QSizeF(size));
        const auto frame = [&](std::int64_t ns, const QImage &over, const QRegion &region) {
            QImage image = over.isNull() ? QImage(size, QImage::Format_ARGB32_Premultiplied) : over;
            QPainter p(&image);
            // The face's layer under the line, as a repaint copies it there.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            if (over.isNull())
                p.fillRect(image.rect(), QColor(20, 40, 60));
            for (const QRect &r : region)
                p.fillRect(r, QColor(20, 40, 60));
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            if (!region.isEmpty())
                p.setClipRegion(region);
            view.paint(p, ns);
            return image;
        };
        const QRectF secondsSlot = DigitalTimeDrawKit::slotRectInFrame(
            DigitalTimeDrawKit::row(DigitalTimeDrawKit::styleFor(font)).seconds, QRectF(QPoint(0, 0), size), 2);
        const struct
        {
            std::int64_t from, to;
        } steps[] = {{at(10, 15, 42), at(10, 15, 43)}, {at(10, 15, 9), at(10, 15, 10)},
                     {at(10, 15, 19, 2), at(10, 15, 20, 1)}, {at(10, 15, 11), at(10, 15, 12)},
                     {at(10, 15, 38), at(10, 15, 41)},       {at(10, 15, 59), at(10, 16, 0)},
                     {at(11, 59, 59), at(12, 0, 0)}};
        for (const auto &step : steps) {
            const QImage before = frame(step.from, QImage(), QRegion());
            QRectF rects[FramePart::kMaxRects];
            const int n = view.changedRects(step.from, step.to, rects);
            QRegion region;
            for (int i = 0; i < n; ++i)
                region += rects[i].toAlignedRect();
            const QByteArray what = QByteArray::number(step.from / kSecond) + " to " + QByteArray::number(step.to / kSecond);
            QVERIFY2(frame(step.from, before, region) == before, what.constData());
            QVERIFY2(frame(step.to, before, region) == frame(step.to, QImage(), QRegion()), what.constData());
            if (step.from == at(10, 15, 42)) {
                // "42" to "43": the 3 alone, well inside the seconds' slot.
                QCOMPARE(n, 1);
                QVERIFY(secondsSlot.adjusted(-1, -1, 1, 1).contains(rects[0]));
                QVERIFY2(rects[0].width() < secondsSlot.width() * 0.6, what.constData());
            }
        }
    }

    // A frame draws glyphs laid out before: a new second lays out the seconds
    // alone, a new minute the time too, a new font every slot.
    void laysOutOnlyTheSlotsWhoseTextChanged()
    {
        D::setTimeShortFormatState(false);
        D::setAmPmTime(true);
        D::setTimeFont(QStringLiteral("DS-Digital"));
        DigitalClockTimeView view(nullptr);
        view.setSize(QSizeF(654, 218));
        QImage image(654, 218, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        view.paint(p, at(10, 15, 42));
        QCOMPARE(view.slotLayouts(), 3);
        view.paint(p, at(10, 15, 42, 600));
        QCOMPARE(view.slotLayouts(), 3);
        view.paint(p, at(10, 15, 43));
        QCOMPARE(view.slotLayouts(), 4);
        view.paint(p, at(10, 16, 0));
        QCOMPARE(view.slotLayouts(), 6);
        D::setTimeFont(QStringLiteral("Impact"));
        view.paint(p, at(10, 16, 0));
        QCOMPARE(view.slotLayouts(), 9);
    }

    // The seconds come round every minute: once each of the sixty is laid
    // out, the next minute lays out only its new time.
    void secondsAreLaidOutOncePerText()
    {
        D::setTimeFont(QStringLiteral("Impact"));
        D::setTimeShortFormatState(false);
        DigitalClockTimeView view(nullptr);
        view.setSize(QSizeF(654, 218));
        // Drawn where nothing shows: the laying out is what counts.
        QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&nowhere);
        const auto aMinute = [&](int minute) {
            QRectF rects[FramePart::kMaxRects];
            for (int s = 0; s < 60; ++s) {
                view.changedRects(at(10, minute, s), at(10, minute, s + 1), rects);
                view.paint(p, at(10, minute, s));
            }
            return view.slotLayouts();
        };
        const int firstMinute = aMinute(15);
        QVERIFY(firstMinute >= 62);
        QCOMPARE(aMinute(16), firstMinute + 1);
    }

    // The time settings (font, colour, seconds, AM/PM) all post one
    // notification, which restarts the line.
    void settingsRestartTheLine()
    {
        DigitalClockTimeView view(nullptr);
        QSignalSpy jumped(&view, &DigitalClockTimeView::jumped);
        D::setTimeShortFormatState(!D::timeShortFormatState());
        D::setAmPmTime(!D::amPmTime());
        D::setTimeFont(QStringLiteral("Impact"));
        D::setTimeColor(Qt::red);
        QCOMPARE(jumped.count(), 4);
        D::setDateColor(Qt::red);
        QCOMPARE(jumped.count(), 4);
    }
};

TEMPELO_TEST_MAIN(TestDigitalClockTimeView)

} // namespace tst_DigitalClockTimeView

#include "tst_DigitalClockTimeView.moc"
