#include "TestMain.h"
#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/interface/CustomInterfaceEditor.h"
#include "preferences/interface/CustomInterfaceWindow.h"
#include "preferences/interface/InterfaceColorsPage.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/SettingsMenuItem.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/controls/navigation/SettingsMenuTableRowView.h"
#include "ui/controls/navigation/SettingsMenuView.h"

#include <QColorDialog>
#include <QImage>
#include <QAbstractSpinBox>
#include <QLineEdit>

namespace xtst_CustomiseWindow {

using tempelo_test::click;
using tempelo_test::clientOrigin;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;

// The interface editor of the real program on an X server: opened from the
// settings page, its "Left controls" page recolours the border of every check
// box on screen the moment a colour is picked in the shared colour panel.
class TestCustomiseWindow : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    // Where things lie, measured on copies built here.
    struct Places
    {
        QPoint settingsItem;
        QPoint customizeButton;
        QList<QRect> settingsCheckBoxes; // in the preferences window
        QPoint leftControlsRow;
        QPoint checkBorderWell;
        QRect sampleCheckBox; // in the editor window
        QPoint htmlField; // in the colour panel
    };

    static QRect rectIn(QWidget *widget, QWidget *top)
    {
        return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
    }

    static Places measure()
    {
        Places places;
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        QCoreApplication::processEvents();
        auto *menu = content.findChild<PrincipalMenuController *>();
        if (!menu)
            return places;
        places.settingsItem = rectIn(menu->settings(), &content).center();
        QTest::mouseClick(menu->settings(), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *page = content.findChild<SettingsViewController *>();
        if (!page)
            return places;
        if (QWidget *button = page->findChild<QWidget *>(QStringLiteral("customInterfaceButton")))
            places.customizeButton = rectIn(button, &content).center();
        for (RoundCheckBoxButton *box : page->findChildren<RoundCheckBoxButton *>()) {
            if (box->isVisible())
                places.settingsCheckBoxes << rectIn(box, &content);
        }

        CustomInterfaceWindow window;
        window.show();
        QCoreApplication::processEvents();
        CustomInterfaceEditor *editor = window.editor();
        places.leftControlsRow = rectIn(editor->elementsTable()->rowViewForRow(2), &window).center();
        editor->showElement(2);
        QCoreApplication::processEvents();
        InterfaceColorsPage *controls = editor->colorsPage(2);
        places.checkBorderWell =
            rectIn(controls->well(QStringLiteral("changeInterfaceCustomizePanelCheckButtonBorderColor")), &window)
                .center();
        if (auto *sample = controls->findChild<QWidget *>(QStringLiteral("sampleCheckBox")))
            places.sampleCheckBox = rectIn(sample, &window);

        // The panel's hexadecimal field is its only plain line edit.
        QColorDialog *panel = RoundColorWellBase::sharedColorPanel();
        panel->show();
        QCoreApplication::processEvents();
        for (QLineEdit *field : panel->findChildren<QLineEdit *>()) {
            if (!qobject_cast<QAbstractSpinBox *>(field->parentWidget()) && field->isVisible())
                places.htmlField = rectIn(field, panel).center();
        }
        panel->hide();
        return places;
    }

    static QString screenshot(const QString &name, const QString &window = QStringLiteral("root"))
    {
        const QString path = QDir::temp().filePath("tempelo-customise-window-" + name + ".png");
        runTool("import", {"-window", window, path});
        qInfo().noquote() << "screenshot:" << path;
        return path;
    }

    // Pixels of the rectangle that are close to pure red.
    static int redPixels(const QImage &image, const QRect &rect)
    {
        int count = 0;
        const QRect area = rect.intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 70 && c.blue() < 70)
                    ++count;
            }
        }
        return count;
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void leftControlsRecolourEveryCheckBoxAtOnce()
    {
        const Places places = measure();
        QVERIFY(!places.settingsItem.isNull());
        QVERIFY(!places.customizeButton.isNull());
        QVERIFY(places.settingsCheckBoxes.size() >= 5);
        QVERIFY(!places.checkBorderWell.isNull());
        QVERIFY(places.sampleCheckBox.isValid());
        QVERIFY(!places.htmlField.isNull());

        // Tips would slide over the page.
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        QProcess &program = m_programs.start();
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 10000);
        QStringList clocks;
        QTRY_COMPARE_WITH_TIMEOUT((clocks = windowsNamed("Tempelo PRO")).size(), 1, 10000);
        const QRect clockPlace = geometryOf(clocks.first());
        runTool("xdotool", {"windowmove", clocks.first(), QString::number(1920 - clockPlace.width()),
                            QString::number(1080 - clockPlace.height())});
        const QString popover = tempelo_test::openStripMenu(geometryOf(strip.first()));
        QVERIFY(!popover.isEmpty());
        CustomAppMenu menu;
        click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
        QString preferences;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(preferences = windowOfSize("Tempelo PRO Preferences", PreferencesWindowContent::preferredSize)).isEmpty(), 5000);
        runTool("xdotool", {"windowmove", preferences, "0", "40"});
        // A busy machine moves the window late; every click below is measured from it.
        QTRY_VERIFY_WITH_TIMEOUT(geometryOf(preferences).top() < 100, 5000);
        QTest::qWait(600);
        const QPoint origin = geometryOf(preferences).topLeft();
        // The editor, beside the preferences window; on a busy machine the
        // settings page may not be up when its button is clicked, so both
        // clicks are made again.
        QStringList editors;
        for (int attempt = 0; attempt < 5 && editors.isEmpty(); ++attempt) {
            click(origin + places.settingsItem);
            QTest::qWait(1000 + 500 * attempt);
            click(origin + places.customizeButton);
            for (int i = 0; i < 40 && (editors = windowsNamed("Customize interface")).isEmpty(); ++i)
                QTest::qWait(100);
        }
        QCOMPARE(editors.size(), 1);
        const QString editor = editors.first();
        runTool("xdotool", {"windowmove", editor, "890", "40"});
        QTest::qWait(600);
        const QPoint editorOrigin = clientOrigin(editor);
        click(editorOrigin + places.leftControlsRow);
        QTest::qWait(500);
        const QImage settingsBefore(screenshot("settings-before", preferences));
        const QImage editorBefore(screenshot("editor-before", editor));

        // The well brings up the shared colour panel; a colour typed into its
        // hexadecimal field is picked.
        click(editorOrigin + places.checkBorderWell);
        QStringList panels;
        QTRY_COMPARE_WITH_TIMEOUT((panels = windowsNamed("Colors")).size(), 1, 5000);
        const QString panel = panels.first();
        runTool("xdotool", {"windowmove", panel, "890", "560"});
        QTest::qWait(500);
        click(clientOrigin(panel) + places.htmlField);
        QTest::qWait(200);
        runTool("xdotool", {"key", "ctrl+a"});
        runTool("xdotool", {"type", "--delay", "40", "#ff0000"});
        runTool("xdotool", {"key", "Return"});
        // Waits for the recolouring, not for a time a busy machine may need
        // longer than.
        QImage settingsAfter;
        QImage editorAfter;
        tempelo_test::waitUntil(
            [&] {
                settingsAfter = QImage(screenshot("settings-after", preferences));
                editorAfter = QImage(screenshot("editor-after", editor));
                return std::all_of(places.settingsCheckBoxes.cbegin(), places.settingsCheckBoxes.cend(),
                                   [&](const QRect &box) { return redPixels(settingsAfter, box) > 10; })
                       && redPixels(editorAfter, places.sampleCheckBox) > 10;
            },
            15000);
        screenshot("panel-picked");
        QVERIFY(!settingsAfter.isNull() && !editorAfter.isNull());

        for (const QRect &box : places.settingsCheckBoxes) {
            QCOMPARE(redPixels(settingsBefore, box), 0);
            QVERIFY2(redPixels(settingsAfter, box) > 10, qPrintable(QStringLiteral("check box at %1,%2 not recoloured")
                                                                         .arg(box.x())
                                                                         .arg(box.y())));
        }
        QCOMPARE(redPixels(editorBefore, places.sampleCheckBox), 0);
        QVERIFY(redPixels(editorAfter, places.sampleCheckBox) > 10);
        screenshot("screen");
        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestCustomiseWindow)

} // namespace xtst_CustomiseWindow

#include "xtst_CustomiseWindow.moc"
