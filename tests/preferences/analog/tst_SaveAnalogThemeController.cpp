#include "TestMain.h"
#include "ButtonEvents.h"
#include "FakeTimers.h"

#include "core/Globals.h"
#include "platform/UserDefaults.h"
#include "preferences/analog/AnalogController.h"
#include "preferences/analog/AnalogPreferencesThemesSelectionController.h"
#include "preferences/analog/SaveAnalogThemeController.h"
#include "settings/AnalogPreferencesModel.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/TextField.h"
#include "ui/controls/views/Carousel.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/OpaqueView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/SlidingSheet.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>

namespace tst_SaveAnalogThemeController {

namespace {

using Sheet = SaveAnalogThemeController;
constexpr int border = AnalogClockPreferences::Border;
constexpr int numbersFont = AnalogClockPreferences::NumbersFont;

std::vector<AnalogPreferencesModel> storedThemes()
{
    std::vector<AnalogPreferencesModel> themes;
    ObjectDatabase::write([&](QSqlDatabase &db) {
        themes = AnalogPreferencesModel::all(db);
        return true;
    });
    return themes;
}

QStringList previewFiles()
{
    return QDir(applicationSupportPath()).entryList({QStringLiteral("description_*.png")}, QDir::Files);
}

QString uuidOfPreview(const QString &fileName)
{
    static const QRegularExpression re(QStringLiteral("^description_([0-9A-F-]{36})\\.png$"));
    return re.match(fileName).captured(1);
}

bool runSql(const QString &statement)
{
    QSqlQuery q(sharedDatabase());
    return q.exec(statement);
}

} // namespace

class TestSaveAnalogThemeController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resources;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<QWidget> m_clock;

    // A sheet slid into place over the host, as the Save theme button leaves it.
    Sheet *presentedSheet(const QString &typed = {})
    {
        Sheet *sheet = Sheet::presentIn(m_host.get());
        if (!sheet)
            return nullptr;
        QTest::qWait(1); // the zero-length slide completes in the next turn
        sheet->themeNameTextField()->setFocus();
        QTest::keyClicks(sheet->themeNameTextField(), typed);
        return sheet;
    }

    // Closes a sheet left open, so no case sees another's.
    static void closeAndWait(Sheet *sheet)
    {
        QPointer<Sheet> guard(sheet);
        if (guard)
            guard->cancelButtonAction();
        QTRY_VERIFY(!guard);
    }

private slots:
    void initTestCase()
    {
        // No seed: the database holds only what each case stores.
        ObjectDatabase::overrideResourceFolder(m_resources.path());
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/defaults.json"));
        QVERIFY(sharedDatabase().isOpen());
        SlidingSheet::setDuration(0);
    }

    void init()
    {
        ObjectDatabase::write([](QSqlDatabase &db) {
            for (const AnalogPreferencesModel &m : AnalogPreferencesModel::all(db))
                AnalogClockPreferences::deleteThemeModel(m.uuid());
            return true;
        });
        for (const QString &file : previewFiles())
            QFile::remove(QDir(applicationSupportPath()).filePath(file));
        AnalogClockPreferences::live().resetToInitialState();
        AnalogClockPreferences::setIsLoaded(false);

        m_host = std::make_unique<QWidget>();
        m_host->resize(900, 600);
        m_host->show();
        // A red clock window, so its snapshot is recognisable.
        m_clock = std::make_unique<QWidget>();
        m_clock->resize(60, 60);
        m_clock->setStyleSheet(QStringLiteral("background: red;"));
        m_clock->show();
        currentClockWindowController() = m_clock.get();
    }

    void cleanup()
    {
        currentClockWindowController() = nullptr;
        m_clock.reset();
        m_host.reset();
    }

    // The live look is kept under the name exactly as typed, with a preview
    // of the clock window named by a uuid of its own; the sheet shows success
    // for half a second, then slides out with its overlay.
    void savesTheLiveLookUnderTheTypedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain") << QStringLiteral("Evening");
        QTest::newRow("blanks only") << QStringLiteral("   ");
        QTest::newRow("padded") << QStringLiteral(" Night  ");
    }
    void savesTheLiveLookUnderTheTypedName()
    {
        QFETCH(QString, typed);
        AnalogClockPreferences::setBorder(3.5);
        AnalogClockPreferences::setNumbersFont(QStringLiteral("DS-Digital"));
        FakeTimers timers;
        Sheet *sheet = presentedSheet(typed);
        QVERIFY(sheet);
        QPointer<Sheet> guard(sheet);
        QPointer<OpaqueView> overlay(sheet->overlayLayer());
        QVERIFY(overlay);

        emit sheet->panelSaveThemeButton()->actionSent();

        const std::vector<AnalogPreferencesModel> themes = storedThemes();
        QCOMPARE(themes.size(), size_t(1));
        const AnalogPreferencesModel &theme = themes.front();
        QCOMPARE(theme.name(), typed);
        QCOMPARE(theme.uuid(), sheet->savedUuid());
        QVERIFY(!theme.isDefault());
        QCOMPARE(theme.number(border), 3.5f);
        QCOMPARE(theme.text(numbersFont), QStringLiteral("DS-Digital"));

        QCOMPARE(previewFiles(), QStringList{theme.imageDescription()});
        const QString pictureUuid = uuidOfPreview(theme.imageDescription());
        QVERIFY(!pictureUuid.isEmpty());
        QVERIFY(pictureUuid != theme.uuid());
        const QImage preview(previewFilePath(theme.imageDescription()).value_or(QString()));
        QCOMPARE(preview.pixelColor(30, 30), QColor(Qt::red));

        QVERIFY(sheet->succsesViewOverlay()->isVisible());
        QVERIFY(sheet->errorNameField()->isHidden());
        timers.advance(Sheet::closeDelayMs - 1);
        QVERIFY(!sheet->isClosing());
        timers.advance(1);
        QVERIFY(sheet->isClosing());
        QTRY_VERIFY(!guard);
        QTRY_VERIFY(!overlay);
    }

    // Each save is a theme of its own, with a picture of its own.
    void sameNameTwiceGivesTwoThemes()
    {
        QStringList saved;
        for (int i = 0; i < 2; ++i) {
            Sheet *sheet = presentedSheet(QStringLiteral("Twin"));
            QVERIFY(sheet->saveCurrentAnalogTheme());
            saved << sheet->savedUuid();
            closeAndWait(sheet);
        }
        QVERIFY(saved[0] != saved[1]);
        const std::vector<AnalogPreferencesModel> themes = storedThemes();
        QCOMPARE(themes.size(), size_t(2));
        QStringList pictures;
        for (const AnalogPreferencesModel &t : themes) {
            QCOMPARE(t.name(), QStringLiteral("Twin"));
            QVERIFY(saved.contains(t.uuid()));
            pictures << t.imageDescription();
        }
        pictures.sort();
        QCOMPARE(previewFiles(), pictures);
        QVERIFY(pictures[0] != pictures[1]);
    }

    // An empty name keeps nothing and says why; the message stays while the
    // user types and goes with the next, successful attempt. A second Save
    // after success stores nothing more.
    void emptyNameIsRefused()
    {
        Sheet *sheet = presentedSheet();
        QVERIFY(!sheet->saveCurrentAnalogTheme());
        QVERIFY(sheet->errorNameField()->isVisible());
        QCOMPARE(sheet->errorNameField()->text(), QString(Sheet::emptyNameMessage));
        QVERIFY(storedThemes().empty());
        QVERIFY(previewFiles().isEmpty());
        QVERIFY(!sheet->isClosing());
        QVERIFY(!sheet->succsesViewOverlay()->isVisible());

        QTest::keyClicks(sheet->themeNameTextField(), QStringLiteral("Late"));
        QVERIFY(sheet->errorNameField()->isVisible());
        QVERIFY(sheet->saveCurrentAnalogTheme());
        QVERIFY(sheet->errorNameField()->isHidden());
        QVERIFY(!sheet->saveCurrentAnalogTheme());
        QCOMPARE(storedThemes().size(), size_t(1));
        QCOMPARE(previewFiles().size(), 1);
        closeAndWait(sheet);
    }

    // Return (either key) saves like Save; Escape and Cancel close at once
    // and keep nothing.
    void keysAndButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("useCancel");
        QTest::addColumn<bool>("saves");
        QTest::newRow("return") << int(Qt::Key_Return) << false << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << false << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << false;
        QTest::newRow("cancel button") << 0 << true << false;
    }
    void keysAndButtons()
    {
        QFETCH(int, key);
        QFETCH(bool, useCancel);
        QFETCH(bool, saves);
        FakeTimers timers;
        Sheet *sheet = presentedSheet(QStringLiteral("Keyed"));
        QPointer<Sheet> guard(sheet);
        if (useCancel) {
            button_events::press(sheet->panelCanceButton());
            button_events::release(sheet->panelCanceButton());
        } else {
            QTest::keyClick(sheet->themeNameTextField(), Qt::Key(key));
        }
        QCOMPARE(storedThemes().size(), size_t(saves ? 1 : 0));
        QCOMPARE(previewFiles().size(), saves ? 1 : 0);
        QCOMPARE(sheet->isClosing(), !saves);
        QCOMPARE(sheet->succsesViewOverlay()->isVisible(), saves);
        timers.advance(Sheet::closeDelayMs);
        QTRY_VERIFY(!guard);
    }

    // Without a clock window the theme is still kept, with no picture.
    void noClockWindowSavesWithoutPicture()
    {
        currentClockWindowController() = nullptr;
        Sheet *sheet = presentedSheet(QStringLiteral("Blind"));
        QVERIFY(sheet->saveCurrentAnalogTheme());
        const std::vector<AnalogPreferencesModel> themes = storedThemes();
        QCOMPARE(themes.size(), size_t(1));
        QCOMPARE(themes.front().imageDescription(), QStringLiteral("nil"));
        QVERIFY(previewFiles().isEmpty());
        closeAndWait(sheet);
    }

    // A write the database refuses is not shown as saved: the sheet stays
    // open with a message, and the picture written for it is gone again.
    // Once the database takes writes again, the same sheet saves.
    void failedWriteKeepsTheSheetOpen_data()
    {
        QTest::addColumn<bool>("insertRefused");
        QTest::newRow("transaction cannot start") << false;
        QTest::newRow("insert refused") << true;
    }
    void failedWriteKeepsTheSheetOpen()
    {
        QFETCH(bool, insertRefused);
        FakeTimers timers;
        Sheet *sheet = presentedSheet(QStringLiteral("Doomed"));
        QSqlDatabase db = sharedDatabase();
        if (insertRefused) {
            QVERIFY(runSql(QStringLiteral("CREATE TEMP TRIGGER refuseThemes BEFORE INSERT ON AnalogPreferencesModel "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        } else {
            QVERIFY(db.transaction()); // someone else's write is open
        }

        QVERIFY(!sheet->saveCurrentAnalogTheme());

        if (insertRefused)
            QVERIFY(runSql(QStringLiteral("DROP TRIGGER refuseThemes")));
        else
            QVERIFY(db.rollback());
        QVERIFY(storedThemes().empty());
        QVERIFY(previewFiles().isEmpty());
        QVERIFY(sheet->errorNameField()->isVisible());
        QCOMPARE(sheet->errorNameField()->text(), QString(Sheet::failedSaveMessage));
        QVERIFY(!sheet->succsesViewOverlay()->isVisible());
        timers.advance(10 * Sheet::closeDelayMs);
        QVERIFY(!sheet->isClosing());
        QCOMPARE(sheet->themeNameTextField()->text(), QStringLiteral("Doomed"));

        QVERIFY(sheet->saveCurrentAnalogTheme());
        QCOMPARE(storedThemes().size(), size_t(1));
        QCOMPARE(previewFiles().size(), 1);
        QVERIFY(sheet->errorNameField()->isHidden());
        closeAndWait(sheet);
    }

    // The sheet slides in centred, its top 150 below the host's, over a
    // full-size overlay, and the name field takes the typing.
    void presentsOverTheHost()
    {
        m_host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        Sheet *sheet = Sheet::presentIn(m_host.get());
        QVERIFY(sheet);
        QCOMPARE(sheet->parentWidget(), m_host.get());
        QTRY_COMPARE(sheet->pos(), QPoint((m_host->width() - sheet->width()) / 2, Sheet::topGap));
        QCOMPARE(sheet->overlayLayer()->geometry(), m_host->rect());
        QVERIFY(sheet->succsesViewOverlay()->isHidden());
        // Opaque, so the texts read on the ground their inks are taken for.
        QColor panel = InterfaceColors::preferencesCenterBackground();
        panel.setAlphaF(1.0f);
        QCOMPARE(sheet->backgroundView()->backgroundColor(), panel);
        QCOMPARE(QApplication::focusWidget(), sheet->themeNameTextField());
        closeAndWait(sheet);

        QVERIFY(!Sheet::presentIn(nullptr));
    }

    // Every click of Save theme brings a new sheet over the preferences
    // window; without one, nothing shows.
    // Saved from the sheet, the theme is offered second on the themes page,
    // applied when brought forward and, removed there, leaves neither record
    // nor preview behind.
    void savedThemeRoundTripsThroughTheThemesPage()
    {
        AnalogClockPreferences::setBorder(7);
        Sheet *sheet = presentedSheet(QStringLiteral("Round trip"));
        QVERIFY(sheet);
        QVERIFY(sheet->saveCurrentAnalogTheme());
        const QString uuid = sheet->savedUuid();
        QCOMPARE(previewFiles().size(), 1);
        closeAndWait(sheet);

        AnalogClockPreferences::setBorder(2);
        AnalogPreferencesThemesSelectionController page;
        page.show();
        QCOMPARE(page.items().size(), size_t(2));
        QCOMPARE(page.items()[1].uuid, uuid);
        QCOMPARE(page.items()[1].name, QStringLiteral("Round trip"));
        QCOMPARE(page.items()[1].image().pixelColor(5, 5), QColor(Qt::red));

        page.carousel()->scrollToItemAtIndex(1, false);
        QCOMPARE(AnalogClockPreferences::border(), 7.0);
        page.removeItem();
        QVERIFY(storedThemes().empty());
        // Only the picture of the current look is left.
        QCOMPARE(previewFiles(), QStringList{QStringLiteral("description_unsavedThemeDescription.png")});
        QCOMPARE(page.items().size(), size_t(1));
    }

    void saveThemeButtonPresentsANewSheet()
    {
        AnalogController page;
        emit page.saveThemeButton()->actionSent();
        QVERIFY(m_host->findChildren<Sheet *>().isEmpty());

        preferencesWindowController() = m_host.get();
        emit page.saveThemeButton()->actionSent();
        emit page.saveThemeButton()->actionSent();
        const QList<Sheet *> sheets = m_host->findChildren<Sheet *>();
        QCOMPARE(sheets.size(), 2);
        preferencesWindowController() = nullptr;
        for (Sheet *sheet : sheets)
            closeAndWait(sheet);
        QTRY_VERIFY(m_host->findChildren<OpaqueView *>().isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestSaveAnalogThemeController)

} // namespace tst_SaveAnalogThemeController

#include "tst_SaveAnalogThemeController.moc"
