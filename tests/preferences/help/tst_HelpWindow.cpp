#include "TestMain.h"

#include "preferences/help/HelpWindow.h"
#include "ui/windows/Storyboard.h"

#include <QPointer>

namespace tst_HelpWindow {

// The user guide opens in the window the storyboard's scene makes, so the
// window every walk over the scenes looks at is the one the user gets; the
// program keeps that one for every later request.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void guideOpensTheSceneOnce()
    {
        int made = 0;
        QPointer<HelpWindow> scene;
        Storyboard::registerScene(QString::fromLatin1(HelpWindow::sceneIdentifier), [&made, &scene] {
            ++made;
            scene = HelpWindow::make();
            return scene.data();
        });
        HelpWindow *opened = HelpWindow::showHelpWindow();
        QVERIFY(scene);
        QCOMPARE(opened, scene.data());
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->windowTitle(), QStringLiteral("Tempelo PRO - User guide"));
        opened->close();
        QCOMPARE(HelpWindow::showHelpWindow(), scene.data());
        QVERIFY(scene->isVisible());
        QCOMPARE(made, 1);
        Storyboard::registerScene(QString::fromLatin1(HelpWindow::sceneIdentifier), [] { return HelpWindow::make(); });
        delete scene.data();
    }

    // A scene that makes something else opens nothing, rather than a window
    // of the wrong kind.
    void aSceneOfAnotherKindOpensNothing()
    {
        Storyboard::registerScene(QString::fromLatin1(HelpWindow::sceneIdentifier), [] { return new QWidget; });
        QCOMPARE(HelpWindow::showHelpWindow(), nullptr);
        Storyboard::registerScene(QString::fromLatin1(HelpWindow::sceneIdentifier), [] { return HelpWindow::make(); });
    }
};

TEMPELO_TEST_MAIN(TestHelpWindow)

} // namespace tst_HelpWindow

#include "tst_HelpWindow.moc"
