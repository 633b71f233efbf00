/*
 * Pins the values that the rest of the program takes from the core globals: starting clock state,
 * the data folder path, default colours, clock fonts, the excluded application list and
 * notification names. Expected values are written here as literals, so changing one in the core
 * code makes a test fail until this file is changed too. A slot whose name ends in _data fills a
 * table, and Qt Test runs the slot of the same name once for each row. The slots share nothing of
 * their own, but the first reads mutable globals and so has to stay first.
 */
#include "TestMain.h"

#include "core/ClockNotifications.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/DataFolder.h"

namespace tst_Globals {

class TestGlobals : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing has opened a clock window yet.
    void firstValues()
    {
        // Both the variable and the constant are compared with 6, not with each other. Renumbering
        // the constant would otherwise go unnoticed as long as the variable moved with it.
        QCOMPARE(currentClockType, 6);
        QCOMPARE(clockTypeNone, 6);
        QCOMPARE(minimumClockSize, 15.0);
        QCOMPARE(maximumClockSize, 95.0);
        QVERIFY(!clockIsAnchored);
        QVERIFY(!isEditingAlarm);
        QVERIFY(!shouldCommitEditedAlarm);
    }

    // Asks for the path at the start, after ensure() and after the folder is deleted. The three
    // answers must be equal, so the path cannot depend on whether the folder exists.
    void applicationSupportPathIsAbsoluteAndStable()
    {
        const QString first = applicationSupportPath();
        QVERIFY(QDir::isAbsolutePath(first));
        QVERIFY(first != "nil");
        QCOMPARE(first, DataFolder::path());
        // This has to come before the recursive removal below. A failed QVERIFY leaves the slot at
        // once, so nothing outside the test home is deleted.
        QVERIFY(first.startsWith(tempelo_test::homeDir()));
        QVERIFY(DataFolder::ensure());
        QCOMPARE(applicationSupportPath(), first);
        QVERIFY(QDir(first).removeRecursively());
        QCOMPARE(applicationSupportPath(), first);
    }

    // Components are on a scale from 0 to 1.
    void defaultColors_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        QTest::newRow("white") << defaultWhiteColor() << 1.0 << 1.0 << 1.0;
        QTest::newRow("black") << defaultBlackColor() << 0.0 << 0.0 << 0.0;
        QTest::newRow("gray") << defaultGrayColor() << 0.594 << 0.594 << 0.594;
        QTest::newRow("red") << defaultRedColor() << 0.722 << 0.0 << 0.068;
    }
    void defaultColors()
    {
        QFETCH(QColor, color);
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        QVERIFY(color.isValid());
        // QColor keeps components as integers, so a value such as 0.594 does not come back
        // exactly. The margin absorbs that but still rejects a grey rounded to 8 bits: 151 / 255
        // is 0.5922, which is 0.0018 off.
        QVERIFY(qAbs(color.redF() - red) < 1e-3);
        QVERIFY(qAbs(color.greenF() - green) < 1e-3);
        QVERIFY(qAbs(color.blueF() - blue) < 1e-3);
        QCOMPARE(color.alphaF(), 1.0f);
    }

    void clockFontsSplitIntoTwentyThreeNames()
    {
        const QStringList fonts = QString(clockFontNames).split('|');
        QCOMPARE(fonts.size(), 23);
        QCOMPARE(fonts.first(), QString("AvenirNext-UltraLight"));
        QCOMPARE(fonts.at(5), QString("DS-Digital"));
        QCOMPARE(fonts.last(), QString("ZeroHour-Regular"));
        // split() keeps empty parts, so a doubled, leading or trailing bar in the font string
        // would show up here as an empty name.
        QVERIFY(!fonts.contains(QString()));
    }

    void excludedListKeepsStoredOrderAndDuplicate()
    {
        const QStringList &names = excludedApplicationNames();
        QCOMPARE(names.size(), 58);
        QCOMPARE(names.first(), QString("aam registration notifier"));
        QCOMPARE(names.last(), QString("Reminders"));
        // The repeated entry counts towards the 58 above. Dropping duplicates would leave 57 names
        // and fail both checks.
        QCOMPARE(names.count("ILST_21_0_0"), 2);
    }

    // The whole name has to match apart from letter case. Nothing is trimmed and no prefix counts,
    // so "Terminal 2", " Terminal" and "Term" are all let through.
    void exclusionIgnoresLetterCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("excluded");
        QTest::newRow("as listed") << "Terminal" << true;
        QTest::newRow("lower") << "terminal" << true;
        QTest::newRow("upper") << "TERMINAL" << true;
        QTest::newRow("listed lower, asked mixed") << "AdobeIPCbroker" << true;
        QTest::newRow("braced identifier") << "{41c543d4-ac29-4b7e-b95d-d73b7eb2efbb}" << true;
        QTest::newRow("suffix") << "Terminal 2" << false;
        QTest::newRow("leading space") << " Terminal" << false;
        QTest::newRow("prefix only") << "Term" << false;
        QTest::newRow("empty") << "" << false;
    }
    void exclusionIgnoresLetterCase()
    {
        QFETCH(QString, name);
        QFETCH(bool, excluded);
        QCOMPARE(isExcludedApplicationName(name), excluded);
    }

    // The text is what gets pinned, not the constant's name. The two can differ, as where a
    // constant says Hybrid and its text says Hibrid, so copying the name into the text would fail.
    void notificationNamesAreExact_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The expected text doubles as the row's tag, so a failure report names the notification
        // concerned.
        const auto row = [](const QLatin1String &name, const char *expected) {
            QTest::newRow(expected) << QString(name) << QString::fromLatin1(expected);
        };
        row(notificationReloadThemesDataHybrid746387, "notificationReloadThemesDataHibrid746387");
        row(notificationRedrawHybridBackground948, "notificationRedrawHibridBackground948");
        row(notificationRedrawHybridAlarm87436, "notificationRedrawHibridAlarm87436");
        row(notificationRedrawHybridTime23, "notificationRedrawHibridTime23");
        row(notificationRedrawHybridDate38276, "notificationRedrawHibridDate38276");
        row(notificationRedrawHybridSystemInfo78346, "notificationRedrawHibridSystemInfo78346");
        row(notificationHybridBackgroundPanelChangeFillType, "notificationHibridBackgroundPanelChangeFillType");
        row(notificationHybridBackgroundPanelChangeCustomInfo, "notificationHibridBackgroundPanelChangeCustomInfo");
        row(notificationReloadThemesDataBend87, "notificationReloadThemesDataBend87");
        row(notificationBendBackgroundPanelChangeFillType, "notificationBendBackgroundPanelChangeFillType");
        row(notificationRedrawBendBackground948, "notificationRedrawBendBackground948");
        row(notificationRedrawBendDate38276, "notificationRedrawBendDate38276");
        row(notificationBendTicks9874, "notificationBendTicks9874");
        row(notificationBendHands, "notificationBendHands");
        row(TheCurrentClockSizeHasBeenChangedByPinchGesture, "TheCurrentClockSizeHasBeenChangedByPinchGesture");
        row(notificationUpdateAllAlarmsTable, "notificationUpdateAllAlarmsTable");
        row(TPalarmCustomSoundIsSelected, "TPalarmCustomSoundIsSelected");
        row(removeAppFromTableNotification, "removeAppFromTableNotification");
        row(breakIsOverNotification, "breakIsOverNotification");
        row(breakTimeWindowWillCloseNotification, "breakTimeWindowWillCloseNotification");
        row(wrldClockNotificationRedrawAllClocks, "wrldClockNotificationRedrawAllClocks");
        row(worldClockNotificationRemovaClockForSpecificIdentifier32,
            "worldClockNotificationRemovaClockForSpecificIdentifier32");
        row(openAddANewWorldClockInterfaceNotificationvj, "openAddANewWorldClockInterfaceNotificationvj");
        row(shouldRecreateAllWordlcClocks987439, "shouldRecreateAllWordlcClocks987439");
        row(verticalMenuRedrawNotification437, "verticalMenuRedrawNotification437");
    }
    void notificationNamesAreExact()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

TEMPELO_TEST_MAIN(TestGlobals)

} // namespace tst_Globals

#include "tst_Globals.moc"
