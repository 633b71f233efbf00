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
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace xtst_WallpaperFaces {

using tempelo_test::runTool;
using tempelo_test::undrawnPoints;
using tempelo_test::windowOf;

// Every face on an X desktop with openbox and no compositor, its background
// off, over a wallpaper the desktop publishes as the root's pixmap (set by
// hsetroot): the face shows as it would over a compositor, faint parts
// over the wallpaper rather than over black, and the pointer takes the
// clock anywhere inside its circle, drawn or not. Faces that are not round
// (a corner radius below full, the analog "Paper" theme) show whole, their
// corners too.
class TestWallpaperFaces : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    QImage m_wallpaper;

    using Face = tempelo_test::DesktopFace;
    std::vector<Face> m_faces;

    // More than this many grey levels apart is a different pixel.
    static constexpr int greyTolerance = 40;

    static QImage grab(const QRect &area)
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, qint16(area.x()), qint16(area.y()),
                          quint16(area.width()), quint16(area.height()), ~0u),
            nullptr);
        QImage shot;
        if (reply && xcb_get_image_data_length(reply) == area.width() * area.height() * 4)
            shot = QImage(xcb_get_image_data(reply), area.width(), area.height(), QImage::Format_RGB32).copy();
        free(reply);
        xcb_disconnect(c);
        return shot;
    }

    static QImage grabScreen() { return grab(QRect(0, 0, 1920, 1080)); }

    static std::unique_ptr<QProcess> startPicture(const Face &face, const QDateTime &when, const QString &out)
    {
        auto render = std::make_unique<QProcess>();
        render->setProcessEnvironment(tempelo_test::faceEnvironment(face.home));
        render->start(QStringLiteral(TEMPELO_BIN_DIR "/tempelo-render"),
                      {"--user-home", face.type, "--at", when.toString(Qt::ISODateWithMs), "--size",
                       QString::number(face.place.width()), "--out", out});
        return render;
    }

    // The face's pictures at each of `times`, as the program draws it then.
    static std::vector<QImage> picturesOf(const Face &face, const std::vector<QDateTime> &times)
    {
        std::vector<std::unique_ptr<QProcess>> renders;
        std::vector<QString> files;
        for (size_t t = 0; t < times.size(); ++t) {
            files.push_back(QDir::temp().filePath(
                QStringLiteral("tempelo-wallpaperfaces-%1-%2.png").arg(QDir(face.home).dirName()).arg(t)));
            renders.push_back(startPicture(face, times[t], files.back()));
        }
        std::vector<QImage> pictures;
        for (size_t t = 0; t < times.size(); ++t) {
            if (!renders[t]->waitForFinished(tempelo_test::stretched(60000)) || renders[t]->exitCode() != 0)
                return {};
            pictures.push_back(QImage(files[t]).convertToFormat(QImage::Format_ARGB32));
        }
        return pictures;
    }

    static int greyDistance(QRgb a, QRgb b) { return std::abs(qGray(a) - qGray(b)); }
    static int channelDistance(QRgb a, QRgb b)
    {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    }

    // The share of the pixels `picture` draws that show otherwise on the
    // screen than the picture laid over the wallpaper; a pixel that some
    // neighbour of the expected matches counts as shown (an edge a pixel
    // away). `marks` gets the expected picture, faults in red.
    double faultShare(const QImage &shot, const QPoint &origin, const QImage &picture, QImage *marks) const
    {
        QImage expected = m_wallpaper.copy(QRect(origin, picture.size())).convertToFormat(QImage::Format_RGB32);
        {
            QPainter p(&expected);
            p.drawImage(0, 0, picture);
        }
        *marks = expected;
        int drawn = 0, faults = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) == 0)
                    continue;
                ++drawn;
                const QRgb shown = shot.pixel(origin + QPoint(x, y));
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const QPoint q(x + dx, y + dy);
                        near = expected.rect().contains(q) && greyDistance(shown, expected.pixel(q)) <= greyTolerance;
                    }
                if (!near) {
                    ++faults;
                    marks->setPixel(x, y, qRgb(255, 0, 0));
                }
            }
        return drawn ? double(faults) / drawn : 1.0;
    }

    // A few grabs of the screen against the faces' pictures, until one
    // matches: a busy machine may show a frame later than any picture of
    // the while around the grab.
    void compareScreenUntilItMatches(const std::vector<Face> &faces, QStringList *faults)
    {
        for (int grab = 0; grab < 4; ++grab) {
            faults->clear();
            CHECKED(compareScreen(faces, faults));
            if (faults->isEmpty())
                break;
        }
    }

    // The six faces, started once for the tests that need them, each in
    // a program of its own, so all six run side by side.
    void startFaces()
    {
        if (!m_faces.empty())
            return;
        const QJsonObject off{{"backgroundIsEnabled", false}};
        m_faces.push_back({"analog", "analogWindow", "TPAnalogPreferences", off, {}, {}, {}, {}});
        m_faces.push_back({"bend", "bendWindow", "TPBendPreferencesValues", off, {}, {}, {}, {}});
        m_faces.push_back({"fantasy-seconds", "fantasySWindow", "TPFantasySPreferences", off, {}, {}, {}, {}});
        m_faces.push_back({"fantasy-minutes", "fantasyMWindow", "TPFantasyMPreferences", off, {}, {}, {}, {}});
        // Without its readings of the machine and its next alarm, which
        // the picture cannot know.
        QJsonObject hybrid = off;
        hybrid.insert("customInfoContent", 0);
        hybrid.insert("alarmColor", QJsonArray{0.5, 0.5, 0.5, 0});
        m_faces.push_back({"hibrid", "hibridWindow", "TPHibridPreferencesValues", hybrid, {}, {}, {}, {}});
        // An image fill without a picture draws no background either.
        m_faces.push_back({"digital", "digitalWindow", "TPDigitalPreferences",
                           QJsonObject{{"backgroundType", 2}, {"backgroundImagePath", ""}}, {}, {}, {}, {}});
        CHECKED(tempelo_test::startFaces(m_faces, QString()));
    }

    static bool setWallpaper(const QStringList &args) { return QProcess::execute("hsetroot", args) == 0; }

    // One grab of the screen against each face's pictures of that while; what
    // does not match goes into `faults`.
    void compareScreen(const std::vector<Face> &faces, QStringList *faults)
    {
        const QDateTime before = QDateTime::currentDateTime();
        const QImage shot = grabScreen();
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(!shot.isNull());
        shot.save(QDir::temp().filePath("tempelo-wallpaperfaces-screen.png"));
        // The frame on the screen was drawn a little before the grab, later
        // than planned on a busy machine: it must match one of the pictures
        // of that while.
        std::vector<QDateTime> times;
        for (QDateTime t = before.addMSecs(-1500); t < after; t = t.addMSecs(250))
            times.push_back(t);
        times.push_back(after);
        for (const Face &face : faces) {
            const std::vector<QImage> pictures = picturesOf(face, times);
            QVERIFY2(!pictures.empty(), qPrintable(face.type));
            double best = 1;
            QImage marks;
            for (const QImage &picture : pictures) {
                QCOMPARE(picture.size(), face.place.size());
                QImage marked;
                if (const double share = faultShare(shot, face.place.topLeft(), picture, &marked); share < best) {
                    best = share;
                    marks = marked;
                }
            }
            const QString name = QDir(face.home).dirName();
            qInfo().noquote() << name << QString::number(best * 100, 'f', 1)
                              << "% of its drawn pixels shown otherwise";
            if (best > 0.05) {
                marks.save(
                    QDir::temp().filePath(QStringLiteral("tempelo-wallpaperfaces-%1-faults.png").arg(name)));
                *faults << QStringLiteral("%1: %2 % of its drawn pixels shown otherwise")
                              .arg(name)
                              .arg(best * 100, 0, 'f', 1);
            }
        }
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        // A picture, not a flat colour, so that a piece from the wrong place
        // shows; light, so that anything shown over black shows too.
        m_wallpaper = QImage(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < m_wallpaper.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_wallpaper.scanLine(y));
            for (int x = 0; x < m_wallpaper.width(); ++x) {
                const int stripe = ((x + y) / 24) % 2 ? 18 : 0;
                line[x] = qRgb(150 + 80 * x / 1920 + stripe, 170 + 60 * y / 1080, 230 - 70 * x / 1920 - stripe);
            }
        }
        const QString file = QDir::temp().filePath("tempelo-wallpaperfaces-wallpaper.png");
        QVERIFY(m_wallpaper.save(file));
        // Again until the screen shows it: a manager just started may still
        // clear the root as it sets up.
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         setWallpaper({"-center", file});
                         const QImage shot = grab(QRect(100, 100, 1, 1));
                         return !shot.isNull() && greyDistance(shot.pixel(0, 0), m_wallpaper.pixel(100, 100)) < 3;
                     },
                     15000),
                 "no wallpaper");
    }

    void cleanupTestCase()
    {
        tempelo_test::stopFaces(m_faces);
        tempelo_test::stopHelper(m_wm);
    }

    // The what's-new window's rounded corners show the desktop, not black.
    void theWhatsNewWindowHasNoBlackCorners()
    {
        const QString home = QDir::home().filePath("whatsnew");
        // A last version before 2.0 with no settings reset: what's new is due.
        CHECKED(tempelo_test::writeFaceDefaults(home, {{"LastAppVersion", "1.9"}, {"DisplayInfoTipsInApplication", false}}));
        std::unique_ptr<QProcess> program = tempelo_test::launchFace(home);
        QVERIFY(program->waitForStarted(5000));
        QString id;
        QVERIFY(tempelo_test::waitUntil(
            [&] { return !(id = windowOf(*program, "^What's new in Tempelo PRO$")).isEmpty(); },
            tempelo_test::stretched(60000)));
        const QRect place(tempelo_test::clientOrigin(id), tempelo_test::geometryOf(id).size());
        const std::vector<QPoint> corners{place.topLeft() + QPoint(1, 1), place.topRight() + QPoint(-1, 1),
                                          place.bottomLeft() + QPoint(1, -1), place.bottomRight() + QPoint(-1, -1)};
        const bool clear = tempelo_test::waitUntil(
            [&] {
                const QImage shot = grab(place);
                return !shot.isNull() && std::all_of(corners.begin(), corners.end(), [&](const QPoint &c) {
                    return greyDistance(shot.pixel(c - place.topLeft()), m_wallpaper.pixel(c)) < 8;
                });
            },
            15000);
        if (!clear)
            tempelo_test::screenshotOf("wallpaperfaces", "whatsnew");
        // The window itself shows between them.
        const QImage shot = grab(place);
        program->kill();
        program->waitForFinished(3000);
        QVERIFY2(clear, "a corner is not the wallpaper");
        const QPoint topMiddle(place.width() / 2, 3);
        QVERIFY(greyDistance(shot.pixel(topMiddle), m_wallpaper.pixel(place.topLeft() + topMiddle)) > 40);
    }

    // Background on, with corners: a corner radius of 15 on the three faces
    // that have one and draw a round dial, and the analog "Paper" theme (a
    // light sheet of radius 14 with a thin border). Before the faces above
    // start, in their place.
    void roundedFacesLookAsOverACompositor()
    {
        const QJsonObject rounded{{"backgroundIsEnabled", true}, {"borderRadius", 15}};
        QJsonObject hybrid = rounded;
        hybrid.insert("customInfoContent", 0);
        hybrid.insert("alarmColor", QJsonArray{0.5, 0.5, 0.5, 0});
        // The "Paper" theme's settings, as applying it leaves them.
        const auto rgb = [](double r, double g, double b) { return QJsonArray{r, g, b, 1.0}; };
        const QJsonObject paper{
            {"border", 1.0}, {"borderColor", rgb(0.780, 0.761, 0.729)}, {"borderRadius", 14.0},
            {"backgroundIsEnabled", true}, {"backgroundOpacity", 1.0}, {"backgroundType", 0},
            {"gradientStyle", 0}, {"gradientColor1", rgb(0.957, 0.949, 0.933)},
            {"gradientColor2", rgb(0.890, 0.878, 0.855)}, {"backgroundColor", rgb(0.957, 0.949, 0.933)},
            {"ticksColor", rgb(0.129, 0.129, 0.129)}, {"ticksStyle", 0}, {"ticksCount", 0}, {"ticksAnimate", 3},
            {"ticksAnimationsColor", rgb(0.929, 0.420, 0.129)}, {"ticksIsEnabled", true}, {"numbersShow", false},
            {"dateDayColor", rgb(0.929, 0.420, 0.129)}, {"dateMonthColor", rgb(0.2, 0.2, 0.2)},
            {"dateYearColor", rgb(0.2, 0.2, 0.2)}, {"dateShowYear", false}, {"dateFont", "HelveticaNeue-Light"},
            {"alarmsColor", rgb(0.929, 0.420, 0.129)}, {"handsStyle", 6},
            {"handsHoursColor", rgb(0.118, 0.118, 0.118)}, {"handsMinutesColor", rgb(0.118, 0.118, 0.118)},
            {"handsSecondsColor", rgb(0.929, 0.420, 0.129)}};
        std::vector<Face> faces;
        faces.push_back({"analog", "analogWindow", "TPAnalogPreferences", rounded, {}, {}, {}, {}});
        faces.push_back({"bend", "bendWindow", "TPBendPreferencesValues", rounded, {}, {}, {}, {}});
        faces.push_back({"hibrid", "hibridWindow", "TPHibridPreferencesValues", hybrid, {}, {}, {}, {}});
        faces.push_back({"analog", "analogWindow", "TPAnalogPreferences", paper, {}, {}, {}, {}});
        const auto stop = qScopeGuard([&] { tempelo_test::stopFaces(faces); });
        CHECKED(tempelo_test::startFaces(faces, QStringLiteral("rounded-")));
        QStringList faults;
        CHECKED(compareScreenUntilItMatches(faces, &faults));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void everyFaceLooksAsOverACompositor()
    {
        CHECKED(startFaces());
        QStringList faults;
        CHECKED(compareScreenUntilItMatches(m_faces, &faults));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void aPressAnywhereInsideTheCircleTakesTheClock()
    {
        CHECKED(startFaces());
        for (Face &face : m_faces) {
            const std::vector<QImage> pictures = picturesOf(face, {QDateTime::currentDateTime()});
            QVERIFY2(!pictures.empty(), qPrintable(face.type));
            const std::vector<QPoint> points = undrawnPoints(pictures.front(), 0.8);
            QVERIFY2(!points.empty(), qPrintable(face.type + " draws everywhere"));
            // A drag from an undrawn point moves the clock by the drag.
            const QPoint from = face.place.topLeft() + points.front();
            const QPoint by(60, 40);
            runTool("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
            for (int step = 1; step <= 4; ++step) {
                const QPoint at = from + by * step / 4;
                runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
            }
            runTool("xdotool", {"mouseup", "1"});
            const QPoint target = face.place.topLeft() + by;
            const bool moved =
                tempelo_test::waitUntil([&] { return tempelo_test::clientOrigin(face.id) == target; }, 15000);
            if (!moved)
                tempelo_test::screenshotOf("wallpaperfaces", face.type + "-drag");
            QVERIFY2(moved, qPrintable(QStringLiteral("%1 stayed at %2,%3")
                                           .arg(face.type)
                                           .arg(tempelo_test::clientOrigin(face.id).x())
                                           .arg(tempelo_test::clientOrigin(face.id).y())));
            face.place.moveTopLeft(target);
            // A right click there opens the program's menu, not the desktop's.
            QVERIFY2(tempelo_test::rightClickOpensMenu(*face.program, face.place.topLeft() + points.front(),
                                                       "wallpaperfaces", face.type + "-menu"),
                     qPrintable(face.type));
        }
    }

    // A new wallpaper shows beneath the faces within a second: where they
    // draw faintly, the new one shows through.
    void aNewWallpaperShowsWithinASecond()
    {
        CHECKED(startFaces());
        // Far from the first wallpaper and from black in some channel.
        const QColor next(230, 40, 40);
        struct Watched
        {
            QPoint at;
            QRgb expected;
        };
        std::vector<Watched> watched;
        for (const Face &face : m_faces) {
            const QDateTime now = QDateTime::currentDateTime();
            const std::vector<QImage> pictures = picturesOf(face, {now, now.addSecs(-3)});
            QVERIFY2(pictures.size() == 2, qPrintable(face.type));
            // Half-covered pixels that stay as they are.
            int taken = 0;
            for (int y = 0; y < pictures[0].height() && taken < 12; y += 2)
                for (int x = 0; x < pictures[0].width() && taken < 12; x += 2) {
                    const QRgb c = pictures[0].pixel(x, y);
                    if (qAlpha(c) < 70 || qAlpha(c) > 190 || c != pictures[1].pixel(x, y))
                        continue;
                    QImage over(1, 1, QImage::Format_RGB32);
                    over.fill(next);
                    QPainter(&over).drawImage(0, 0, pictures[0], x, y, 1, 1);
                    watched.push_back({face.place.topLeft() + QPoint(x, y), over.pixel(0, 0)});
                    ++taken;
                }
        }
        QVERIFY2(watched.size() >= 24, "too few faint pixels to watch");
        const auto shown = [&] {
            const QImage shot = grabScreen();
            const auto right = std::count_if(watched.begin(), watched.end(), [&](const Watched &w) {
                return channelDistance(shot.pixel(w.at), w.expected) <= 30;
            });
            return right * 10 >= std::ptrdiff_t(watched.size()) * 9;
        };
        QVERIFY2(!shown(), "the faint pixels show the next wallpaper already");
        QVERIFY(setWallpaper({"-solid", next.name()}));
        const bool followed = tempelo_test::waitUntil(shown, 1000);
        if (!followed)
            tempelo_test::screenshotOf("wallpaperfaces", "next");
        QVERIFY2(followed, "the faces still show the old wallpaper beneath them");
    }

    // Last, as it leaves the faces bigger than their pictures would be.
    void ctrlWheelInsideTheCircleResizesTheClock()
    {
        CHECKED(startFaces());
        for (Face &face : m_faces) {
            const std::vector<QImage> pictures = picturesOf(face, {QDateTime::currentDateTime()});
            QVERIFY2(!pictures.empty(), qPrintable(face.type));
            const std::vector<QPoint> points = undrawnPoints(pictures.front(), 0.8);
            QVERIFY2(!points.empty(), qPrintable(face.type + " draws everywhere"));
            const QPoint at = face.place.topLeft() + points.front();
            runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "keydown", "ctrl",
                                "click", "4", "keyup", "ctrl"});
            const bool grew = tempelo_test::waitUntil(
                [&] { return tempelo_test::geometryOf(face.id).width() > face.place.width(); }, 15000);
            QVERIFY2(grew, qPrintable(face.type + " kept its size"));
        }
    }
};

TEMPELO_TEST_MAIN(TestWallpaperFaces)

} // namespace xtst_WallpaperFaces

#include "xtst_WallpaperFaces.moc"
