#include "TestMain.h"
#include "X11Process.h"

#include "platform/UserDefaults.h"
#include "worldclock/ClockFace.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/TransparentWorldClockWindow.h"
#include "worldclock/WorldClockDesktopController.h"

#include <QImage>
#include <QPainter>
#include <QProcess>

#include <cstdlib>

namespace xtst_DesktopWorldClockGround {

// A desktop world clock on an X desktop with openbox and no compositor, over
// a wallpaper the desktop publishes (set by hsetroot): it shows as it would
// over a compositor, its translucent rim and ring over the wallpaper, not
// over black.
class TestDesktopWorldClockGround : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    QImage m_wallpaper;

    // More than this many grey levels darker than the face over the
    // wallpaper is a dark pixel: a part over black, not over the wallpaper.
    static constexpr int greyTolerance = 12;

    static QImage screen(const QString &name)
    {
        return QImage(tempelo_test::screenshotOf(QStringLiteral("desktopworldclockground"), name))
            .convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
        // Light, so that anything shown over black shows; a picture, so
        // that a piece from the wrong place shows too.
        m_wallpaper = QImage(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < m_wallpaper.height(); ++y)
            for (int x = 0; x < m_wallpaper.width(); ++x)
                m_wallpaper.setPixel(x, y, qRgb(170 + 60 * x / 1920, 190 + 50 * y / 1080, 230 - 40 * x / 1920));
        const QString file = QDir::temp().filePath(QStringLiteral("tempelo-desktopworldclockground-wallpaper.png"));
        QVERIFY(m_wallpaper.save(file));
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         QProcess::execute(QStringLiteral("hsetroot"), {QStringLiteral("-center"), file});
                         const QImage shot = screen(QStringLiteral("wallpaper"));
                         return !shot.isNull()
                                && std::abs(qGray(shot.pixel(100, 100)) - qGray(m_wallpaper.pixel(100, 100))) < 3;
                     },
                     tempelo_test::stretched(15000)),
                 "no wallpaper");
    }

    void cleanupTestCase()
    {
        WorldClockDesktopController::closeAll();
        tempelo_test::stopHelper(m_wm);
    }

    // The face's edge pixels on the screen against the face drawn over the
    // same wallpaper: none is dark.
    void showsTheWallpaperBeneathWithoutACompositor()
    {
        UserDefaults::standard().removeObject(DesktopWorldClockInfo::desktopKey());
        TransparentWorldClockWindow *window = WorldClockDesktopController::addAClockOnDesktopAt(
            QPoint(400, 300), ClockInfo(QStringLiteral("Paris"), QStringLiteral("Paris"),
                                        QStringLiteral("Europe/Paris"), 0, 1, 2.35, 48.85));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString id = QString::number(window->winId());
        QRect place;
        QImage shot;
        // Shown, placed and drawn: its part of the screen is no longer the
        // wallpaper's and stays so.
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         place = QRect(tempelo_test::clientOrigin(id), window->size());
                         shot = screen(QStringLiteral("clock")).copy(place);
                         const QPoint middle = shot.rect().center();
                         return !shot.isNull()
                                && std::abs(qGray(shot.pixel(middle)) - qGray(m_wallpaper.pixel(place.center()))) > 10;
                     },
                     tempelo_test::stretched(20000)),
                 "the clock never showed");
        // The screen against the face drawn over the same wallpaper, again
        // until they match: the window may first show before it has read
        // the desktop beneath it.
        int edge = 0, darkEdge = 0, translucent = 0, darkTranslucent = 0;
        const auto compare = [&] {
            shot = screen(QStringLiteral("clock")).copy(place);
            // The face as it draws itself, over nothing.
            QImage face(window->size(), QImage::Format_ARGB32_Premultiplied);
            face.fill(Qt::transparent);
            window->face()->render(&face, QPoint(), QRegion(), QWidget::DrawChildren);
            QImage expected = m_wallpaper.copy(place);
            {
                QPainter p(&expected);
                p.drawImage(0, 0, face);
            }
            // Drawn: with more than a tenth of full cover, as a shaped window
            // shows it; the face's faint shadow is not.
            const auto drawn = [&face](int x, int y) {
                return face.rect().contains(x, y) && qAlpha(face.pixel(x, y)) > 25;
            };
            const auto darker = [&](int x, int y) {
                return qGray(shot.pixel(x, y)) < qGray(expected.pixel(x, y)) - greyTolerance;
            };
            // The edge: what the face draws within two pixels of where it
            // draws nothing. The translucent: what it draws at less than full
            // cover (its ring, the rims of its hands and texts).
            edge = darkEdge = translucent = darkTranslucent = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x) {
                    if (!drawn(x, y))
                        continue;
                    if (qAlpha(face.pixel(x, y)) < 255) {
                        ++translucent;
                        darkTranslucent += darker(x, y);
                    }
                    bool inside = true;
                    for (int dy = -2; dy <= 2 && inside; ++dy)
                        for (int dx = -2; dx <= 2 && inside; ++dx)
                            inside = drawn(x + dx, y + dy);
                    if (inside)
                        continue;
                    ++edge;
                    darkEdge += darker(x, y);
                }
            // The rims of the hands may have moved on between the two.
            return edge > 0 && darkEdge == 0 && darkTranslucent * 50 < translucent;
        };
        tempelo_test::waitUntil(compare, tempelo_test::stretched(15000));
        qInfo("dark edge pixels: %d of %d; translucent pixels darker than over the wallpaper: %d of %d", darkEdge,
              edge, darkTranslucent, translucent);
        QVERIFY(edge > 0);
        QCOMPARE(darkEdge, 0);
        QVERIFY(darkTranslucent * 50 < translucent);
        WorldClockDesktopController::closeAll();
    }
};

TEMPELO_TEST_MAIN(TestDesktopWorldClockGround)

} // namespace xtst_DesktopWorldClockGround

#include "xtst_DesktopWorldClockGround.moc"
