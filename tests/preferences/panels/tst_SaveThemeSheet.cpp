#include "TestMain.h"
#include "FakeTimers.h"
#include "FocusMarks.h"
#include "FileFixtures.h"
#include "SmallDisk.h"
#include "ThemesFixture.h"

#include "platform/DataFolder.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/TextField.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/OpaqueView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/SlidingSheet.h"

#include <QLabel>
#include <QSqlQuery>

namespace tst_SaveThemeSheet {

using namespace themes_test;

class TestSaveThemeSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resources;
    std::unique_ptr<HostAndClock> m_window;

    // A sheet of the type slid into place over the host, the name typed.
    SaveThemeSheet *presentedSheet(ClockType type, const QString &typed)
    {
        auto *sheet = SaveThemeSheet::presentIn(&m_window->host, new SaveThemeSheet(type));
        if (sheet) {
            QTest::qWait(1); // the zero-length slide completes in the next turn
            TextField *field = sheet->themeNameTextField();
            field->setFocus();
            QTest::keyClicks(field, typed);
        }
        return sheet;
    }

    // Closes the sheet and waits until it is gone.
    static void closed(QPointer<SaveThemeSheet> sheet)
    {
        if (sheet)
            sheet->cancelOperation();
        QTRY_VERIFY(sheet.isNull());
    }

    // How many themes each type's table holds, in the table's order.
    static QList<size_t> themeCounts()
    {
        QList<size_t> counts;
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
            counts << stored(t.type).size();
        return counts;
    }

    static QList<size_t> onlyIn(ClockType type, size_t count)
    {
        QList<size_t> counts(clockTypeCount, 0);
        counts[clockTypeIndex(type)] = count;
        return counts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(useOwnDatabase(m_resources));
        SlidingSheet::setDuration(0);
    }

    void init()
    {
        clearAll();
        m_window = std::make_unique<HostAndClock>();
    }

    void cleanup() { m_window.reset(); }

    // The type's live look lands in the type's own table, and in no other,
    // under the typed name with a preview of the clock window; the sheet,
    // named after the type, closes half a second later.
    void savesIntoTheTypesTable_data() { addTypeRows(); }
    void savesIntoTheTypesTable()
    {
        QFETCH(ClockType, type);
        live(type).setNumber(opacity(type), 0.25);
        FakeTimers timers;
        SaveThemeSheet *sheet = presentedSheet(type, QStringLiteral("Evening"));
        QVERIFY(sheet);
        QCOMPARE(sheet->objectName(), QString(clockTypeRow(type).name));
        QPointer<SaveThemeSheet> guard(sheet);

        QTest::keyClick(sheet->themeNameTextField(), Qt::Key_Return);
        QTest::keyClick(sheet->themeNameTextField(), Qt::Key_Return); // once saved, Return does nothing

        QCOMPARE(themeCounts(), onlyIn(type, 1));
        const ThemeRecord theme = stored(type).front();
        QCOMPARE(theme.name(), QStringLiteral("Evening"));
        QCOMPARE(theme.uuid(), sheet->savedUuid());
        QVERIFY(!theme.isDefault());
        QCOMPARE(theme.number(opacity(type)), 0.25f);
        QCOMPARE(previewFiles(), QStringList{theme.imageDescription()});
        const QImage preview(previewFilePath(theme.imageDescription()).value_or(QString()));
        QCOMPARE(preview.pixelColor(30, 30), QColor(Qt::red));

        QVERIFY(sheet->succsesViewOverlay()->isVisible());
        timers.advance(SaveThemeSheet::closeDelayMs - 1);
        QVERIFY(!sheet->isClosing());
        timers.advance(1);
        QTRY_VERIFY(!guard);
    }

    // A write the type's table refuses keeps the sheet open with the message
    // and leaves no preview behind; once the table takes writes again the
    // same sheet saves.
    void failedWriteKeepsTheSheetOpen_data() { addTypeRows(); }
    void failedWriteKeepsTheSheetOpen()
    {
        QFETCH(ClockType, type);
        FakeTimers timers;
        SaveThemeSheet *sheet = presentedSheet(type, QStringLiteral("Doomed"));
        QVERIFY(refuse(type, "INSERT"));
        const bool saved = sheet->saveCurrentTheme();
        QVERIFY(allowAgain());

        QVERIFY(!saved);
        QCOMPARE(themeCounts(), onlyIn(type, 0));
        QVERIFY(previewFiles().isEmpty());
        QVERIFY(sheet->errorNameField()->isVisible());
        QCOMPARE(sheet->errorNameField()->text(), QString(SaveThemeSheet::failedSaveMessage));
        QVERIFY(!sheet->succsesViewOverlay()->isVisible());
        timers.advance(10 * SaveThemeSheet::closeDelayMs);
        QVERIFY(!sheet->isClosing());

        QVERIFY(sheet->saveCurrentTheme());
        QCOMPARE(themeCounts(), onlyIn(type, 1));
        QCOMPARE(previewFiles().size(), 1);
        QVERIFY(sheet->errorNameField()->isHidden());
        closed(sheet);
    }

    // Another program holding the database file (a backup tool, an SQLite
    // browser) refuses the write the same way: the sheet stays with the name
    // as typed, and saves once the file is free.
    void lockedFileKeepsTheSheetOpen()
    {
        FakeTimers timers;
        SaveThemeSheet *sheet = presentedSheet(ClockType::Hybrid, QStringLiteral("Busy evening"));
        const QString holderName = QStringLiteral("lockedFileKeepsTheSheetOpen-holder");
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
            holder.setDatabaseName(sharedDatabase().databaseName());
            QVERIFY(holder.open());
            // No wait on our side, so the refusal is quick.
            QVERIFY(QSqlQuery(sharedDatabase()).exec(QStringLiteral("PRAGMA busy_timeout = 0")));
            QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            const bool saved = sheet->saveCurrentTheme();
            QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
            holder.close();
            QVERIFY(!saved);
        }
        QSqlDatabase::removeDatabase(holderName);
        QCOMPARE(sheet->errorNameField()->text(),
                 QString(SaveThemeSheet::failedSaveMessage)
                     + " Another program is using the database; try again once it is free.");
        QVERIFY(sheet->errorNameField()->isVisible());
        QCOMPARE(sheet->themeNameTextField()->text(), QStringLiteral("Busy evening"));
        timers.advance(10 * SaveThemeSheet::closeDelayMs);
        QVERIFY(!sheet->isClosing());
        QCOMPARE(themeCounts(), onlyIn(ClockType::Hybrid, 0));
        QVERIFY(previewFiles().isEmpty());

        QVERIFY(sheet->saveCurrentTheme());
        QCOMPARE(themeCounts(), onlyIn(ClockType::Hybrid, 1));
        QCOMPARE(stored(ClockType::Hybrid).front().name(), QStringLiteral("Busy evening"));
        closed(sheet);
    }

    // On a disk with no room left the refusal says so, and neither the
    // theme nor its picture is kept; once there is room the sheet saves.
    void fullDiskRefusalSaysWhy()
    {
        const ClockType type = tempelo_test::clockTypes().front().type;
        FakeTimers timers;
        SaveThemeSheet *sheet = presentedSheet(type, QStringLiteral("No room"));
        QVERIFY(sheet);
        const QString connection = sharedDatabase().connectionName();
        const QString path = sharedDatabase().databaseName();
        const QByteArray data = tempelo_test::readFile(path);
        {
            // The data file on a disk of its own, as the user's would be.
            tempelo_test::SmallDisk disk(DataFolder::path(), 16 * 1024);
            if (!disk.isMounted())
                QSKIP("no disk of the test's own can be mounted here");
            tempelo_test::writeFile(path, data);
            ObjectDatabase::openDatabase(connection, path);
            QVERIFY(disk.fill());
            QVERIFY(!sheet->saveCurrentTheme());
            QCOMPARE(sheet->errorNameField()->text(),
                     QString(SaveThemeSheet::failedSaveMessage) + " The disk is full.");
            QCOMPARE(themeCounts(), onlyIn(type, 0));
            QCOMPARE(QDir(DataFolder::path()).entryList({"description_*"}, QDir::Files), QStringList());

            disk.free();
            QVERIFY(sheet->saveCurrentTheme());
            QCOMPARE(themeCounts(), onlyIn(type, 1));
            sharedDatabase().close();
        }
        ObjectDatabase::openDatabase(connection, path);
        closed(sheet);
    }

    // Each message the sheet gives shows whole, on a row of its own inside
    // the panel, clear of the buttons, in every type's sheet.
    void wholeMessageShows_data()
    {
        QTest::addColumn<ClockType>("type");
        QTest::addColumn<bool>("refused");
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes()) {
            QTest::addRow("%s, empty name", t.name) << t.type << false;
            QTest::addRow("%s, refused write", t.name) << t.type << true;
        }
    }
    void wholeMessageShows()
    {
        QFETCH(ClockType, type);
        QFETCH(bool, refused);
        SaveThemeSheet *sheet = presentedSheet(type, refused ? QStringLiteral("Doomed") : QString());
        QVERIFY(sheet);
        if (refused)
            QVERIFY(refuse(type, "INSERT"));
        QVERIFY(!sheet->saveCurrentTheme());
        if (refused)
            QVERIFY(allowAgain());
        QLabel *label = sheet->errorNameField();
        QCOMPARE(label->text(),
                 QString(refused ? SaveThemeSheet::failedSaveMessage : SaveThemeSheet::emptyNameMessage));
        QTest::qWait(1); // the layout settles in the next turn
        QVERIFY(label->isVisible());
        const QRect room = label->contentsRect();
        const QRect text = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap,
                                                             label->text());
        QVERIFY2(text.width() <= room.width() && text.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(text.width()).arg(text.height()).arg(room.width()).arg(room.height())));
        QVERIFY(sheet->backgroundView()->rect().contains(label->geometry()));
        for (QWidget *button : {static_cast<QWidget *>(sheet->panelSaveThemeButton()),
                                static_cast<QWidget *>(sheet->panelCanceButton())})
            QVERIFY(!label->geometry().intersects(button->geometry()));
        closed(sheet);
    }

    // An empty name keeps nothing; Escape closes without saving.
    void emptyNameThenEscape()
    {
        SaveThemeSheet *sheet = presentedSheet(ClockType::Digital, QString());
        QPointer<SaveThemeSheet> guard(sheet);
        QVERIFY(!sheet->saveCurrentTheme());
        QCOMPARE(sheet->errorNameField()->text(), QString(SaveThemeSheet::emptyNameMessage));
        QVERIFY(sheet->errorNameField()->isVisible());
        QTest::keyClick(sheet->themeNameTextField(), Qt::Key_Escape);
        QVERIFY(sheet->isClosing());
        QTRY_VERIFY(!guard);
        QCOMPARE(themeCounts(), onlyIn(ClockType::Digital, 0));
        QVERIFY(previewFiles().isEmpty());
    }

    // Tab goes round the sheet as it reads, top to bottom and left to right:
    // the name, Cancel, Save, and the name again.
    void tabFollowsTheSheet()
    {
        SaveThemeSheet *sheet = presentedSheet(ClockType::Analog, QStringLiteral("Mine"));
        QVERIFY(sheet);
        QWidget *window = sheet->window();
        QCOMPARE(window->focusWidget(), static_cast<QWidget *>(sheet->themeNameTextField()));
        QList<QWidget *> stops;
        for (int tab = 0; tab < 3; ++tab) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            stops << window->focusWidget();
        }
        QCOMPARE(stops, (QList<QWidget *>{sheet->panelCanceButton(), sheet->panelSaveThemeButton(),
                                          sheet->themeNameTextField()}));
        closed(sheet);
    }

    // The borderless name field shows the keyboard by a focus ring, as every
    // control does, not by its caret alone: along its top edge, where no
    // text ever lies, the ring reads at 3 : 1 against the field without it.
    void theNameShowsTheFocus()
    {
        SaveThemeSheet *sheet = presentedSheet(ClockType::Analog, QStringLiteral("Mine"));
        QVERIFY(sheet);
        QWidget *window = sheet->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        TextField *field = sheet->themeNameTextField();
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        const QImage focused = window->grab().toImage();
        sheet->panelCanceButton()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!field->hasFocus());
        const QImage unfocused = window->grab().toImage();
        const QRect fieldArea = tempelo_test::areaIn(window, field);
        const tempelo_test::MarkMeasure mark =
            tempelo_test::measureMark(unfocused, focused, QRect(fieldArea.topLeft(), QSize(fieldArea.width(), 2)));
        QVERIFY2(mark.changed > fieldArea.width() / 2, qPrintable(QString::number(mark.changed)));
        QVERIFY2(mark.contrast >= 3.0, qPrintable(QString::number(mark.contrast)));
        closed(sheet);
    }

    // Every type's sheet stops 150 below the host's top, over a full overlay.
    void presentsOverTheHost()
    {
        SaveThemeSheet *sheet = SaveThemeSheet::presentIn(&m_window->host, new SaveThemeSheet(ClockType::Bend));
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->pos(), QPoint((m_window->host.width() - sheet->width()) / 2, SaveThemeSheet::topGap));
        QCOMPARE(sheet->overlayLayer()->geometry(), m_window->host.rect());
        QCOMPARE(sheet->backgroundView()->backgroundColor(), InterfaceColors::preferencesLeftBackground());
        closed(sheet);

        // Without a preferences window there is nowhere to show one.
        QVERIFY(!SaveThemeSheet::present(ClockType::Bend));
        QVERIFY(!SaveThemeSheet::presentIn(nullptr, new SaveThemeSheet(ClockType::Hybrid)));
    }
};

TEMPELO_TEST_MAIN(TestSaveThemeSheet)

} // namespace tst_SaveThemeSheet

#include "tst_SaveThemeSheet.moc"
