#include "TestMain.h"
#include "FacePictures.h"
#include "X11Process.h"
#include "DesktopFaces.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace xtst_ShapedFaces {

using tempelo_test::runTool;
using tempelo_test::windowOf;

// Every face on an X desktop with openbox, no compositor and no wallpaper
// published (a root painted a plain colour), its background off: what shows
// on the screen is what the face draws, moment after moment, with the moving
// parts and the dimmed or half-covered pixels, and the desktop wherever it
// draws nothing. The program's own picture of the face at the moment of
// each screen grab says which is which. Meanwhile neither the X server nor
// the program spends more than a twentieth of a core on a face, and the
// face takes the pointer anywhere inside its outline, drawn or not.
class TestShapedFaces : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    static inline const QColor wallpaper{42, 111, 151};
    // More than a tenth of full cover belongs to the shape.
    static constexpr int drawnAlpha = 26;
    // How far a part may lie from where the picture has it: an antialiased
    // edge, or a hand that moved between the grab and the picture's time.
    static constexpr int slack = 2;
    // A pixel or two either way at a moment, beyond those.
    static constexpr int allowedFaults = 4;
    // More pixels than a face's edges flicker by: its moving parts moved.
    static constexpr int movedPixels = 20;
    // What a face may cost the program and the X server, in a share of one
    // core. The server's share of six faces at once cannot be told apart:
    // all six are held to a third of what they may spend together, which a
    // single face whose shape follows its frames spends alone.
    static constexpr double costBound = 0.05;
    static constexpr double serverShareOfAll = 1.0 / 3;
    // A sanitized program runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr double programSlowness = 3;
#else
    static constexpr double programSlowness = 1;
#endif

    using Face = tempelo_test::DesktopFace;

    static bool isWallpaper(QRgb c) { return tempelo_test::showsColour(c, wallpaper); }

    // Pixels of two grabs of the same place that differ at all.
    static int differingPixels(const QImage &a, const QImage &b)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    // The whole screen, read straight from the server: the moment of the
    // grab is known to a few milliseconds.
    static QImage grabScreen()
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, ~0u),
            nullptr);
        QImage shot;
        if (reply && xcb_get_image_data_length(reply) == screen->width_in_pixels * screen->height_in_pixels * 4)
            shot = QImage(xcb_get_image_data(reply), screen->width_in_pixels, screen->height_in_pixels,
                          QImage::Format_RGB32)
                       .copy();
        free(reply);
        xcb_disconnect(c);
        return shot;
    }

    // Starts drawing the face as the program draws it at `when`, with the
    // settings it runs with (the face's own home, not a fresh one), into `out`.
    static std::unique_ptr<QProcess> startPicture(const Face &face, const QDateTime &when, const QString &out)
    {
        auto render = std::make_unique<QProcess>();
        render->setProcessEnvironment(tempelo_test::faceEnvironment(face.home));
        render->start(QStringLiteral(TEMPELO_BIN_DIR "/tempelo-render"),
                      {"--user-home", face.type, "--at", when.toString(Qt::ISODateWithMs), "--size",
                       QString::number(face.place.width()), "--out", out});
        return render;
    }

    // Pixels drawn (more than a tenth covered) that show the desktop, with
    // no part of the face on the screen near them; and pixels the face
    // leaves empty that show something else than the desktop, with nothing
    // drawn near them. `marks` gets the screen there with the faults
    // painted over it: red where a drawn pixel is missing, yellow where one
    // strays.
    // A part moving on its own between two pictures (a sweeping arc, a
    // changing digit) counts neither way while it moves: what the pictures
    // `around` this one draw differently is left out.
    static int faultsOf(const QImage &shot, const QPoint &origin, const QImage &picture,
                        const std::vector<const QImage *> &around, QString *counts, QImage *marks)
    {
        int missing = 0, stray = 0;
        *marks = shot.copy(QRect(origin, picture.size()));
        const auto nearby = [&](int x, int y, const std::function<bool(int, int)> &holds) {
            for (int dy = -slack; dy <= slack; ++dy)
                for (int dx = -slack; dx <= slack; ++dx) {
                    const int px = x + dx, py = y + dy;
                    if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height() && holds(px, py))
                        return true;
                }
            return false;
        };
        const auto shows = [&](int x, int y) { return !isWallpaper(shot.pixel(origin + QPoint(x, y))); };
        const auto touched = [&](int x, int y) {
            return qAlpha(picture.pixel(x, y)) > 0
                   || std::any_of(around.begin(), around.end(), [&](const QImage *p) { return qAlpha(p->pixel(x, y)) > 0; });
        };
        const auto drawn = [&](int x, int y) {
            return qAlpha(picture.pixel(x, y)) > drawnAlpha
                   && std::all_of(around.begin(), around.end(),
                                  [&](const QImage *p) { return qAlpha(p->pixel(x, y)) > drawnAlpha; });
        };
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const bool shown = shows(x, y);
                if (drawn(x, y) && !shown && !nearby(x, y, shows)) {
                    ++missing;
                    marks->setPixel(x, y, qRgb(255, 0, 0));
                } else if (shown && !touched(x, y) && !nearby(x, y, touched)) {
                    ++stray;
                    marks->setPixel(x, y, qRgb(255, 255, 0));
                }
            }
        *counts = QStringLiteral("%1 drawn pixels not shown, %2 shown where it draws nothing").arg(missing).arg(stray);
        return missing + stray;
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QVERIFY2(tempelo_test::paintWallpaper(wallpaper, QStringLiteral("shapedfaces")), "no wallpaper");
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void everyFaceShowsAllItDrawsAtLittleCostAndTakesThePointer()
    {
        const QJsonObject off{{"backgroundIsEnabled", false}};
        std::vector<Face> faces;
        faces.push_back({"analog", "analogWindow", "TPAnalogPreferences", off, {}, {}, {}, {}});
        faces.push_back({"bend", "bendWindow", "TPBendPreferencesValues", off, {}, {}, {}, {}});
        faces.push_back({"fantasy-seconds", "fantasySWindow", "TPFantasySPreferences", off, {}, {}, {}, {}});
        faces.push_back({"fantasy-minutes", "fantasyMWindow", "TPFantasyMPreferences", off, {}, {}, {}, {}});
        // Without its readings of the machine and its next alarm, which
        // the picture cannot know.
        QJsonObject hybrid = off;
        hybrid.insert("customInfoContent", 0);
        hybrid.insert("alarmColor", QJsonArray{0.5, 0.5, 0.5, 0});
        faces.push_back({"hibrid", "hibridWindow", "TPHibridPreferencesValues", hybrid, {}, {}, {}, {}});
        // An image fill without a picture draws no background either.
        faces.push_back({"digital", "digitalWindow", "TPDigitalPreferences", QJsonObject{{"backgroundType", 2}, {"backgroundImagePath", ""}}, {}, {}, {},
                         {}});
        CHECKED(tempelo_test::startFaces(faces, QString()));
        // Each face has drawn on the screen before the first moment.
        for (const Face &face : faces) {
            QVERIFY2(tempelo_test::waitUntil(
                         [&] {
                             const QImage shot = grabScreen().copy(face.place);
                             for (int y = 0; y < shot.height(); ++y)
                                 for (int x = 0; x < shot.width(); ++x)
                                     if (!isWallpaper(shot.pixel(x, y)))
                                         return true;
                             return false;
                         },
                         tempelo_test::stretched(30000)),
                     qPrintable(face.type + " draws nothing"));
        }
        // Ten seconds of all six running, in CPU time spent, not in time
        // taken. A while with a burst of the machine's own (a face still
        // settling in, a page of memory) may be weighed again, twice.
        const qint64 serverPid = qEnvironmentVariable("TEMPELO_X_SERVER_PID").toLongLong();
        QVERIFY2(serverPid > 0, "the X server's process is not known");
        QString costs;
        bool cheap = false;
        for (int round = 0; round < 3 && !cheap; ++round) {
            const tempelo_test::CpuTime server(serverPid);
            std::vector<tempelo_test::CpuTime> programs;
            for (const Face &face : faces)
                programs.emplace_back(face.program->processId());
            QElapsedTimer wall;
            wall.start();
            QTest::qWait(10000);
            const double ns = double(wall.nsecsElapsed());
            const double serverShare = server.spent() / ns;
            cheap = serverShare <= costBound * double(faces.size()) * serverShareOfAll;
            costs = QStringLiteral("X server %1 % for all six").arg(100 * serverShare, 0, 'f', 1);
            for (size_t i = 0; i < faces.size(); ++i) {
                const double share = programs[i].spent() / ns;
                cheap = cheap && share <= costBound * programSlowness;
                costs += QStringLiteral(", %1 %2 %").arg(faces[i].type).arg(100 * share, 0, 'f', 1);
            }
            qInfo().noquote() << "a core's share:" << costs;
        }
        QVERIFY2(cheap, qPrintable(costs));

        // Three moments, each grabbed at once for all faces.
        struct Moment
        {
            QImage shot;
            QDateTime before, after;
        };
        std::vector<Moment> moments;
        // Seconds apart, so that the moving parts stand elsewhere each time,
        // and the first seconds after the first frames, which a busy machine
        // draws late. The seconds are pacing of the samples, not a wait for
        // an event: what is checked is that the screen follows the faces
        // through time, whenever it is looked at. Each moment shows every
        // face moved on from the last look, though: one that a busy machine
        // holds back is waited for, not taken twice.
        QImage seen = grabScreen();
        for (int m = 0; m < 3; ++m) {
            QTest::qWait(5000);
            QDateTime before, after;
            QImage shot;
            const bool movedOn = tempelo_test::waitUntil(
                [&] {
                    before = QDateTime::currentDateTime();
                    shot = grabScreen();
                    after = QDateTime::currentDateTime();
                    return !shot.isNull()
                           && (seen.isNull() || std::all_of(faces.begin(), faces.end(), [&](const Face &face) {
                                   return differingPixels(shot.copy(face.place), seen.copy(face.place)) > movedPixels;
                               }));
                },
                tempelo_test::stretched(30000));
            QVERIFY(!shot.isNull());
            shot.save(QDir::temp().filePath(QStringLiteral("tempelo-shapedfaces-moment-%1.png").arg(m)));
            QVERIFY2(movedOn, qPrintable(QStringLiteral("a face stood still before moment %1").arg(m)));
            moments.push_back({shot, before, after});
            seen = shot;
        }
        // The frame on the screen was drawn a little before its grab ended,
        // later than planned on a busy machine: each moment is drawn at
        // times from a while before the grab to its end, all side by side,
        // and the screen must match one of them.
        constexpr qint64 lateness = 2000, step = 250;
        QStringList faults;
        for (size_t m = 0; m < moments.size(); ++m) {
            std::vector<QDateTime> times;
            for (QDateTime t = moments[m].before.addMSecs(-lateness); t < moments[m].after; t = t.addMSecs(step))
                times.push_back(t);
            times.push_back(moments[m].after);
            const auto file = [&](const Face &face, const QString &kind) {
                return QDir::temp().filePath(QStringLiteral("tempelo-shapedfaces-%1-%2-%3.png").arg(face.type, kind).arg(m));
            };
            // A core's worth at a time: dozens of renderers at once on a busy
            // machine would each wait for the others.
            std::vector<std::unique_ptr<QProcess>> renders;
            const int atOnce = std::max(2, QThread::idealThreadCount());
            const auto finish = [&](size_t keep) {
                while (renders.size() > keep) {
                    QProcess &render = *renders.front();
                    QVERIFY2(render.waitForFinished(tempelo_test::stretched(60000)) && render.exitCode() == 0,
                             render.readAllStandardError().constData());
                    renders.erase(renders.begin());
                }
            };
            for (const Face &face : faces)
                for (size_t t = 0; t < times.size(); ++t) {
                    CHECKED(finish(size_t(atOnce) - 1));
                    renders.push_back(startPicture(face, times[t], file(face, QStringLiteral("picture%1").arg(t))));
                }
            CHECKED(finish(0));
            for (const Face &face : faces) {
                std::vector<QImage> pictures;
                for (size_t t = 0; t < times.size(); ++t) {
                    pictures.push_back(
                        QImage(file(face, QStringLiteral("picture%1").arg(t))).convertToFormat(QImage::Format_ARGB32));
                    QCOMPARE(pictures.back().size(), face.place.size());
                }
                int best = std::numeric_limits<int>::max();
                QString counts;
                QImage marks;
                for (size_t t = 0; t < pictures.size() && best > allowedFaults; ++t) {
                    const std::vector<const QImage *> around{&pictures[t > 0 ? t - 1 : t],
                                                             &pictures[t + 1 < pictures.size() ? t + 1 : t]};
                    QString tried;
                    QImage marked;
                    if (const int n = faultsOf(moments[m].shot, face.place.topLeft(), pictures[t], around, &tried, &marked);
                        n < best) {
                        best = n;
                        counts = tried;
                        marks = marked;
                    }
                }
                if (best > allowedFaults) {
                    marks.save(file(face, QStringLiteral("faults")));
                    faults << QStringLiteral("%1 at moment %2: %3").arg(face.type).arg(m).arg(counts);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

        // A right click where the face draws nothing opens its menu, not
        // the desktop's.
        for (const Face &face : faces) {
            const QString file = QDir::temp().filePath(QStringLiteral("tempelo-shapedfaces-%1-now.png").arg(face.type));
            const std::unique_ptr<QProcess> render = startPicture(face, QDateTime::currentDateTime(), file);
            QVERIFY2(render->waitForFinished(tempelo_test::stretched(60000)) && render->exitCode() == 0,
                     render->readAllStandardError().constData());
            const std::vector<QPoint> points =
                tempelo_test::undrawnPoints(QImage(file).convertToFormat(QImage::Format_ARGB32), 0.8);
            QVERIFY2(!points.empty(), qPrintable(face.type + " draws everywhere"));
            QVERIFY2(tempelo_test::rightClickOpensMenu(*face.program, face.place.topLeft() + points.front(),
                                                       "shapedfaces", face.type + "-menu"),
                     qPrintable(face.type + ": no menu, or one that stays"));
        }
        tempelo_test::stopFaces(faces);
    }
};

TEMPELO_TEST_MAIN(TestShapedFaces)

} // namespace xtst_ShapedFaces

#include "xtst_ShapedFaces.moc"
