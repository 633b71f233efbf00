#include "TestMain.h"

#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesScenes.h"
#include "storage/WindowSnapshot.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/windows/Storyboard.h"

#include <memory>

namespace tst_WindowBackdrops {

// The preferences and About windows are translucent windows whose panels
// give them their rounded shape. No desktop here blurs what lies behind a
// window, so inside the rounded corners they are opaque in every interface
// style: the clock face and the wallpaper never show through their text
// (nor through the time converter or the hand-style picker on their pages).
class TestWindowBackdrops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DataFolder::overridePath(tempelo_test::homeDir() + QStringLiteral("/data/backdrops"));
        PreferencesScenes::registerScenes();
    }

    void windowsAreOpaqueInsideTheirCorners_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("style");
        for (const char *scene : {"preferencesWindow", "aboutWindow"}) {
            for (const char *style : {"Default", "Daylight", "Midnight"})
                QTest::addRow("%s, %s", scene, style) << QString::fromLatin1(scene) << QString::fromLatin1(style);
        }
    }
    void windowsAreOpaqueInsideTheirCorners()
    {
        QFETCH(QString, scene);
        QFETCH(QString, style);
        UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), style);
        QVERIFY(applySelectedInterfaceTheme());
        const std::unique_ptr<QWidget> window(Storyboard::instantiate(scene));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const std::optional<QImage> drawn = windowImage(window.get());
        QVERIFY(drawn);
        const QImage image = drawn->scaled(window->size()).convertToFormat(QImage::Format_ARGB32);
        // Clear of the rounded corners.
        const QRect inside = QRect(QPoint(), window->size()).adjusted(12, 12, -12, -12);
        int seeThrough = 0;
        QPoint first;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (qAlpha(image.pixel(x, y)) < 255 && seeThrough++ == 0)
                    first = QPoint(x, y);
            }
        }
        QVERIFY2(seeThrough == 0, qPrintable(QStringLiteral("%1 pixels let the desktop through, the first at %2, %3")
                                                 .arg(seeThrough)
                                                 .arg(first.x())
                                                 .arg(first.y())));
    }
};

TEMPELO_TEST_MAIN(TestWindowBackdrops)

} // namespace tst_WindowBackdrops

#include "tst_WindowBackdrops.moc"
