/*
 * Drives the real program by screen coordinates and judges the result from screenshots. The
 * coordinates come from measure(), which builds the same windows inside the test process, notes
 * where each control lies, and returns offsets from the window corners. The test adds those
 * offsets to the places of the program's windows, so the copies and the real windows must lay out
 * alike, and an origin must be read after the last move of its window. Red pixels counted in grabs
 * from before and after the colour is picked show whether the check boxes followed.
 */
#include "PreferencesSteps.h"
#include "TestMain.h"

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
using tempelo_test::difference;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::stretched;
using tempelo_test::waitUntil;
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
        // Each place is relative to the top-left corner of the window it was measured in, never to
        // the screen. One left null means the control was not found, which the test checks before
        // it starts the program.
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

    // Fills the places in the order the pages open, and returns early with the rest still null
    // when a page is missing. The windows are shown and their events processed before anything is
    // measured, so that the layouts have given the widgets their geometry.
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
        // This click goes straight to the widget in this process, unlike the test's own clicks at
        // screen positions. It brings up the settings page, which is looked for only afterwards.
        QTest::mouseClick(menu->settings(), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *page = content.findChild<SettingsViewController *>();
        if (!page)
            return places;
        if (QWidget *button = page->findChild<QWidget *>(QStringLiteral("customInterfaceButton")))
            places.customizeButton = rectIn(button, &content).center();
        for (RoundCheckBoxButton *box : page->findChildren<RoundCheckBoxButton *>()) {
            // Hidden boxes are left out: they would never turn red in a grab, and the test
            // requires every listed box to do so.
            if (box->isVisible())
                places.settingsCheckBoxes << rectIn(box, &content);
        }

        CustomInterfaceWindow window;
        window.show();
        QCoreApplication::processEvents();
        CustomInterfaceEditor *editor = window.editor();
        places.leftControlsRow = rectIn(editor->elementsTable()->rowViewForRow(2), &window).center();
        // Index 2 stands for the left controls in all three calls: the row, the shown element and
        // its colour page. The page is shown before its well and sample are measured.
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
        // The panel has to be on screen here, since the visibility check below would refuse every
        // field of a hidden one.
        panel->show();
        QCoreApplication::processEvents();
        for (QLineEdit *field : panel->findChildren<QLineEdit *>()) {
            // The editing part of a spin box is a QLineEdit too, with the spin box as its parent,
            // so those are passed over.
            if (!qobject_cast<QAbstractSpinBox *>(field->parentWidget()) && field->isVisible())
                places.htmlField = rectIn(field, panel).center();
        }
        // The two windows above go away as this function returns, but the panel is shared and
        // would stay on the screen while the program runs.
        panel->hide();
        return places;
    }

    // Grabs one window by its id, or the whole screen by default. The path depends on the name
    // alone, so a wait that grabs repeatedly overwrites its picture and leaves the last one.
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
        // Clipping keeps the loops inside the picture. An unreadable screenshot gives a null
        // image, hence no pixels and a count of 0.
        const QRect area = rect.intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Pure red (255, 0, 0) counts, while an edge pixel blended half with white, about
                // (255, 128, 128), does not.
                if (c.red() > 200 && c.green() < 70 && c.blue() < 70)
                    ++count;
            }
        }
        return count;
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    // Also runs when a check fails and the test function returns before its quit().
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void leftControlsRecolourEveryCheckBoxAtOnce()
    {
        const Places places = measure();
        QVERIFY(!places.settingsItem.isNull());
        QVERIFY(!places.customizeButton.isNull());
        // Besides showing that the page was measured, this keeps the std::all_of below from
        // passing on an empty list.
        QVERIFY(places.settingsCheckBoxes.size() >= 5);
        QVERIFY(!places.checkBorderWell.isNull());
        QVERIFY(places.sampleCheckBox.isValid());
        QVERIFY(!places.htmlField.isNull());

        // Tips would slide over the page.
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        QProcess &program = m_programs.start();
        QStringList strip;
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        QStringList clocks;
        QCOMPARE((clocks = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO"))).size(), 1);
        const QRect clockPlace = geometryOf(clocks.first());
        // Puts the clock in the lower-right corner of a 1920 by 1080 screen: one of 300 by 300
        // would go to 1620,780.
        tempelo_test::moveWindow(clocks.first(), QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        const QString preferences = tempelo_test::openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        const QPoint origin = geometryOf(preferences).topLeft();
        // The editor, beside the preferences window. The settings page is
        // up once the window's picture has changed from the page it opened
        // on; a click a busy program has not taken yet is made again.
        QStringList editors;
        // Neither wait is checked inside the loop. On a second attempt the settings page may
        // already be up, so the picture no longer changes; the first wait then runs out and the
        // customise button is clicked all the same.
        for (int attempt = 0; attempt < 3 && editors.isEmpty(); ++attempt) {
            const QImage opened(screenshot("opened", preferences));
            click(origin + places.settingsItem);
            waitUntil([&] { return difference(QImage(screenshot("settings-page", preferences)), opened) > 0.5; },
                      stretched(5000));
            click(origin + places.customizeButton);
            waitUntil([&] { return !(editors = windowsNamed("Customize interface")).isEmpty(); }, stretched(5000));
        }
        QCOMPARE(editors.size(), 1);
        const QString editor = editors.first();
        tempelo_test::moveWindow(editor, QPoint(890, 40));
        // Read only after the move, as every click in the editor is counted from it.
        const QPoint editorOrigin = clientOrigin(editor);
        const QImage editorOpened(screenshot("editor-opened", editor));
        click(editorOrigin + places.leftControlsRow);
        QVERIFY(waitUntil([&] { return difference(QImage(screenshot("editor-left-controls", editor)), editorOpened) > 0.5; },
                          stretched(5000)));
        // Taken with the left controls page already up, so that the later grabs differ from these
        // by the colour picked.
        const QImage settingsBefore(screenshot("settings-before", preferences));
        const QImage editorBefore(screenshot("editor-before", editor));

        // The well brings up the shared colour panel; a colour typed into its
        // hexadecimal field is picked, and recolours the check boxes.
        click(editorOrigin + places.checkBorderWell);
        QStringList panels;
        QVERIFY(waitUntil([&] { return (panels = windowsNamed("Colors")).size() == 1; }, stretched(5000)));
        QImage settingsAfter;
        QImage editorAfter;
        // Grabs both windows anew at each call and keeps the pictures in the variables outside,
        // where the checks below read the last pair.
        const auto recoloured = [&] {
            settingsAfter = QImage(screenshot("settings-after", preferences));
            editorAfter = QImage(screenshot("editor-after", editor));
            return std::all_of(places.settingsCheckBoxes.cbegin(), places.settingsCheckBoxes.cend(),
                               [&](const QRect &box) { return redPixels(settingsAfter, box) > 10; })
                   && redPixels(editorAfter, places.sampleCheckBox) > 10;
        };
        QVERIFY(tempelo_test::chooseColour(panels.first(), QPoint(890, 560), places.htmlField, "#ff0000", recoloured));
        screenshot("panel-picked");
        QVERIFY(!settingsAfter.isNull() && !editorAfter.isNull());

        for (const QRect &box : places.settingsCheckBoxes) {
            // No red beforehand means that the red found afterwards came from the pick.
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
