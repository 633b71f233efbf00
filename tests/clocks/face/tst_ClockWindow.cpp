#include "ClockTypes.h"
#include "FacePictures.h"
#include "TestMain.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockBackground.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockViewController.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/face/LayeredClockFace.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "ui/controls/windows/ContentShape.h"

#include <QApplication>
#include <QPainter>
#include <QWheelEvent>

#include <memory>

namespace tst_ClockWindow {

using tempelo_test::ClockTypeCase;
using tempelo_test::clockTypes;

namespace {

// False when the type has no such setting.
bool write(LiveSettings &live, const char *key, SettingValue value)
{
    const int id = live.indexOfKey(QString::fromLatin1(key));
    if (id < 0)
        return false;
    live.write(id, std::move(value));
    return true;
}

// Counts the sizes a window takes.
class ResizeCount : public QObject
{
public:
    explicit ResizeCount(QWidget *window) { window->installEventFilter(this); }
    int resizes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++resizes;
        return false;
    }
};

} // namespace

// The outline a face's window is cut to over the wallpaper and takes the
// pointer within, from the face's live settings.
class TestClockWindow : public QObject
{
    Q_OBJECT
    // The faces show one moment whenever the test runs.
    FakeClock m_clock{QDateTime(QDate(2026, 12, 18), QTime(21, 47, 36))};

private slots:
    // Loaded first, then marked unloaded: the writes below are never saved.
    void init()
    {
        tempelo_test::loadAllUnsaved();
        Clock::setCurrent(&m_clock);
    }
    void cleanup()
    {
        Clock::setCurrent(nullptr);
        for (const ClockTypeCase &t : clockTypes())
            QVERIFY(!UserDefaults::standard().object(t.live().descriptor().defaultsKey).isValid());
    }

    // At 400 pixels wide (133 high for the digital strip). A corner radius of
    // 15 % rounds a square's corners by 30 pixels: (12, 12) lies inside, (4,
    // 4) outside; the inscribed circle leaves both out, and (40, 40) too.
    // The digital strip rounds by its height: 35 % of 66.5.
    void areaFollowsTheCornerRadius_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        for (const ClockTypeCase &t : clockTypes()) {
            if (t.live().indexOfKey(QStringLiteral("borderRadius")) < 0) {
                QTest::addRow("%s round", t.name) << clockTypeIndex(t.type) << 15.0 << QPoint(200, 2)
                                                   << QPoint(40, 40);
                continue;
            }
            if (t.type == ClockType::Digital) {
                QTest::addRow("%s 35", t.name) << clockTypeIndex(t.type) << 35.0 << QPoint(12, 12)
                                                << QPoint(4, 4);
                QTest::addRow("%s capsule", t.name) << clockTypeIndex(t.type) << 100.0 << QPoint(66, 2)
                                                     << QPoint(12, 12);
                QTest::addRow("%s square", t.name) << clockTypeIndex(t.type) << 0.0 << QPoint(0, 0)
                                                    << QPoint(400, 0);
                continue;
            }
            QTest::addRow("%s 15", t.name) << clockTypeIndex(t.type) << 15.0 << QPoint(12, 12) << QPoint(4, 4);
            QTest::addRow("%s circle", t.name) << clockTypeIndex(t.type) << 100.0 << QPoint(200, 2)
                                                << QPoint(40, 40);
            QTest::addRow("%s square", t.name) << clockTypeIndex(t.type) << 0.0 << QPoint(0, 0) << QPoint(400, 0);
        }
    }
    void areaFollowsTheCornerRadius()
    {
        QFETCH(int, index);
        QFETCH(double, radius);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        const ClockType type = clockTypeFromIndex(index).value();
        write(ClockTypeSettings::live(type), "borderRadius", radius);
        const QSize pixels = ClockViewController::faceSize(type, 400);

        const QRegion area = ClockWindow::faceArea(type, pixels);

        QVERIFY(area.contains(QPoint(pixels.width() / 2, pixels.height() / 2)));
        QVERIFY(area.contains(inside));
        QVERIFY(!area.contains(outside));
        // Mirrored: the outline is whole, not only its top left.
        const QPoint far(pixels.width() - 1 - inside.x(), pixels.height() - 1 - inside.y());
        QVERIFY(area.contains(far));
        QVERIFY(QRect(QPoint(0, 0), pixels).contains(area.boundingRect()));
    }

    // The area is what the face's body fills: every pixel the background
    // draws with more than a tenth of cover lies in it or beside it (its
    // border, clipped to the same edge, adds to the fill's cover there),
    // and the area holds no pixel the background leaves empty.
    void areaIsWhatTheBackgroundFills_data()
    {
        QTest::addColumn<int>("index");
        for (const ClockTypeCase &t : clockTypes())
            if (t.type != ClockType::Digital)
                QTest::newRow(t.name) << clockTypeIndex(t.type);
    }
    void areaIsWhatTheBackgroundFills()
    {
        QFETCH(int, index);
        const ClockType type = clockTypeFromIndex(index).value();
        LiveSettings &live = ClockTypeSettings::live(type);
        write(live, "borderRadius", 15.0);
        QVERIFY(write(live, "backgroundIsEnabled", true));
        QVERIFY(write(live, "backgroundType", 0));
        QVERIFY(write(live, "backgroundOpacity", 1.0));
        QVERIFY(write(live, "backgroundColor", QColor(Qt::white)));
        constexpr int side = 300;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            ClockBackground(type, nullptr).draw(p, QSizeF(side, side));
        }

        const QRegion area = ClockWindow::faceArea(type, image.size());

        int missing = 0, extra = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                missing += alpha >= 26 && (area & QRect(x - 1, y - 1, 3, 3)).isEmpty();
                extra += alpha == 0 && area.contains(QPoint(x, y));
            }
        QCOMPARE(missing, 0);
        QCOMPARE(extra, 0);
    }

    // The area is drawn a band of rows at a time; it is the same as drawn
    // whole, at sizes of one band and of many, odd sizes and strips included.
    void areaDrawnInBandsIsTheAreaDrawnWhole_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QSize>("pixels");
        for (const ClockTypeCase &t : clockTypes()) {
            const QSize large = t.type == ClockType::Digital ? QSize(2401, 619) : QSize(1201, 1201);
            QTest::addRow("%s one band", t.name) << clockTypeIndex(t.type) << 15.0 << QSize(97, 97);
            QTest::addRow("%s many bands", t.name) << clockTypeIndex(t.type) << 15.0 << large;
            QTest::addRow("%s round, many bands", t.name) << clockTypeIndex(t.type) << 100.0 << large;
        }
        QTest::newRow("one row a band") << clockTypeIndex(ClockType::Analog) << 100.0
                                        << QSize(ClockWindow::faceAreaBandBytes / 4 + 3, 40);
    }
    void areaDrawnInBandsIsTheAreaDrawnWhole()
    {
        QFETCH(int, index);
        QFETCH(double, radius);
        QFETCH(QSize, pixels);
        const ClockType type = clockTypeFromIndex(index).value();
        write(ClockTypeSettings::live(type), "borderRadius", radius);
        QImage whole(pixels, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        {
            QPainter p(&whole);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(ClockWindow::faceOutline(type, QSizeF(pixels)), Qt::black);
        }

        const QRegion area = ClockWindow::faceArea(type, pixels);

        QVERIFY(!area.isEmpty());
        QCOMPARE(area, ContentShape::contentRegion(whole, whole.rect()));
    }

    // After a burst of resizes the parts of a layered face are drawn at the
    // new size ahead of the layer, between turns of the event loop, the old
    // layer standing in; a paint meanwhile composes nothing. Then the layer
    // is composed once, and the face shows what a face made at that size
    // shows. A new burst stops the drawing ahead.
    //
    // Each face is drawn once before the pictures compared. Qt's FreeType
    // engine loads the outlines of large text (the hours) with the sub-pixel
    // shift it last set while rasterising a small glyph (the seconds) into
    // its cache, so a picture that rasterises a glyph new to the cache moves
    // the large digits of the next picture by a fraction of a pixel, with
    // nothing changed in the face. Once both faces have drawn the time,
    // neither picture compared rasterises anything new.
    void partsAreDrawnAheadAfterAHold_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("burstAgain");
        for (const ClockTypeCase &t : clockTypes()) {
            std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(t.type));
            if (!window || !qobject_cast<LayeredClockFace *>(window->face()))
                continue;
            QTest::addRow("%s", t.name) << clockTypeIndex(t.type) << false;
            QTest::addRow("%s, a new burst meanwhile", t.name) << clockTypeIndex(t.type) << true;
        }
    }
    void partsAreDrawnAheadAfterAHold()
    {
        QFETCH(int, index);
        QFETCH(bool, burstAgain);
        const ClockType type = clockTypeFromIndex(index).value();
        std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(type));
        auto *face = qobject_cast<LayeredClockFace *>(window->face());
        QVERIFY(face);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        face->repaint();
        const int composed = face->layerRenders();
        QVERIFY(composed >= 1);

        face->holdComposition(true);
        const QSize grown = window->size() + QSize(60, 60);
        window->resize(grown);
        QTRY_COMPARE(face->size(), grown);
        face->repaint();
        face->holdComposition(false);
        QVERIFY(face->isPreparing());
        face->repaint();
        QCOMPARE(face->layerRenders(), composed);
        if (burstAgain) {
            face->holdComposition(true);
            QVERIFY(!face->isPreparing());
            QTest::qWait(50);
            face->repaint();
            QCOMPARE(face->layerRenders(), composed);
            face->holdComposition(false);
        }
        QTRY_VERIFY(!face->isPreparing());
        face->repaint();
        QCOMPARE(face->layerRenders(), composed + 1);

        std::unique_ptr<ClockWindow> fresh(ClockFaces::makeWindow(type));
        fresh->resize(grown);
        fresh->show();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
        QTRY_COMPARE(fresh->face()->size(), grown);
        const auto picture = [](ClockFace *shown) { return tempelo_test::renderFace(*shown, 10 * kHour); };
        picture(face);
        picture(fresh->face());
        QCOMPARE(picture(face), picture(fresh->face()));
    }

    // Every later change of a setting is read: the area is asked of the
    // settings as they stand, not as they were when the window was made.
    void areaFollowsLiveChanges()
    {
        LiveSettings &live = ClockTypeSettings::live(ClockType::Analog);
        const QSize pixels(400, 400);
        QVERIFY(write(live, "borderRadius", 100.0));
        QVERIFY(!ClockWindow::faceArea(ClockType::Analog, pixels).contains(QPoint(12, 12)));
        QVERIFY(write(live, "borderRadius", 15.0));
        QVERIFY(ClockWindow::faceArea(ClockType::Analog, pixels).contains(QPoint(12, 12)));
        // A background switched off keeps the outline: its ticks and hands
        // still stand within it.
        QVERIFY(write(live, "backgroundIsEnabled", false));
        QVERIFY(ClockWindow::faceArea(ClockType::Analog, pixels).contains(QPoint(12, 12)));
    }

    // Ctrl + wheel steps that come faster than the window paints (a wheel
    // spun over a large face) are not each a size of the window, each
    // painted and sent whole, long after the wheel stopped: the window
    // takes the first step at once and the others together at its next
    // paint, and ends where all the steps lead.
    void wheelStepsBetweenPaintsResizeOnce_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("notch");
        for (const ClockTypeCase &t : clockTypes()) {
            if (!ClockFaces::hasFace(t.type))
                continue;
            QTest::addRow("%s grown", t.name) << clockTypeIndex(t.type) << 1;
            QTest::addRow("%s shrunk", t.name) << clockTypeIndex(t.type) << -1;
        }
    }
    void wheelStepsBetweenPaintsResizeOnce()
    {
        QFETCH(int, index);
        QFETCH(int, notch);
        const ClockType type = clockTypeTable()[std::size_t(index)].type;
        ClockTypeSettings::setClockSize(type, 40);
        std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(type));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(window->face()->isActive());
        window->repaint();
        const ResizeCount count(window.get());
        const QPointF middle = QRectF(window->rect()).center();
        double expected = 40;
        for (int step = 0; step < 8; ++step) {
            QWheelEvent wheel(middle, window->mapToGlobal(middle), QPoint(), QPoint(0, 120 * notch), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window.get(), &wheel);
            bool changed = false;
            expected = ClockWindow::pinchedSize(expected, notch * 0.05, &changed);
        }
        QCOMPARE(count.resizes, 1);
        window->repaint();
        QTRY_COMPARE(ClockTypeSettings::clockSize(type), expected);
        QCOMPARE(window->size(), ClockViewController::sizeOnScreens(type));
        QCOMPARE(count.resizes, 2);
    }
};

TEMPELO_TEST_MAIN(TestClockWindow)

} // namespace tst_ClockWindow

#include "tst_ClockWindow.moc"
