#include "TestMain.h"
#include "X11Process.h"

#include "ui/controls/colour/RoundColorWell.h"

#include <QApplication>
#include <QColorDialog>
#include <QVBoxLayout>

namespace xtst_RoundColorWell {

using tempelo_test::click;
using tempelo_test::clientOrigin;

// A colour well under a real window manager: a click on it brings up the
// shared colour panel with the keyboard, also when the panel is already
// open and another window has the keyboard, so a colour can be typed at
// once.
class TestRoundColorWell : public QObject
{
    Q_OBJECT

    QProcess m_wm;

    static QPoint onScreen(QWidget *widget)
    {
        QWidget *top = widget->window();
        return clientOrigin(QString::number(top->winId())) + widget->mapTo(top, widget->rect().center());
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void aClickGivesThePanelTheKeyboard()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Wells"));
        auto *layout = new QVBoxLayout(&window);
        auto *first = new RoundColorWell;
        auto *second = new RoundColorWell;
        first->setFixedSize(24, 24);
        second->setFixedSize(24, 24);
        layout->addWidget(first);
        layout->addWidget(second);
        window.resize(300, 200);
        window.show();
        // Given the keyboard by the manager as a pager would, not left to its
        // rules for new windows.
        QVERIFY(tempelo_test::waitUntil(
            [&] {
                tempelo_test::runTool("xdotool", {"windowactivate", QString::number(window.winId())});
                return tempelo_test::waitUntil([&] { return QApplication::activeWindow() == &window; }, 2000);
            },
            tempelo_test::stretched(10000)));

        click(onScreen(first));
        QColorDialog *panel = RoundColorWellBase::sharedColorPanel();
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), tempelo_test::stretched(10000));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), panel, tempelo_test::stretched(10000));
        QVERIFY(first->isActive());
        // Clear of the wells, which the next clicks go to.
        tempelo_test::moveWindow(QString::number(panel->winId()),
                                 tempelo_test::geometryOf(QString::number(window.winId())).topRight() + QPoint(200, 0));

        // The keyboard back with the wells' window, the panel left open.
        window.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &window, tempelo_test::stretched(10000));
        QVERIFY(panel->isVisible());

        click(onScreen(second));
        QTRY_VERIFY_WITH_TIMEOUT(second->isActive(), tempelo_test::stretched(10000));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), panel, tempelo_test::stretched(10000));
        panel->hide();
    }
};

TEMPELO_TEST_MAIN(TestRoundColorWell)

} // namespace xtst_RoundColorWell

#include "xtst_RoundColorWell.moc"
