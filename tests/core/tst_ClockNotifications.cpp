/*
 * Compares notification name constants with their spelled-out texts, one data row per constant.
 * The code name goes in as the actual value and a literal as the expected one, so renaming a
 * constant in code leaves the test passing, while changing its text by a single character or digit
 * fails it. A new settings page name needs a row of its own to be covered.
 */
#include "TestMain.h"

#include "core/ClockNotifications.h"

namespace tst_ClockNotifications {

class TestClockNotifications : public QObject
{
    Q_OBJECT
private slots:
    // The names the settings pages of every clock type exchange, as stored
    // peers and older builds spell them, misspellings included; only the
    // code names correct them.
    void settingsPageNamesAreExact_data()
    {
        // Both columns are QString, so a mismatch prints the two texts side by side.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The expected text also serves as the row title, so a failure names the notification
        // directly. Titles stay distinct as long as no two constants share a text. The Latin-1
        // conversions lose nothing, as the names are plain ASCII.
        const auto row = [](const QLatin1String &name, const char *expected) {
            QTest::newRow(expected) << QString(name) << QString::fromLatin1(expected);
        };
        // "Imge" stands in the constant and in the text alike; correcting it in the text would
        // change the name that is exchanged.
        row(notificationRecentImgeWasAdded, "notificationRecentImgeWasAdded");
        row(notificationRecentDigitalImgeWasAdded76, "notificationRecentDigitalImgeWasAdded76");
        row(notificationImageHistoryAnalogHasSelected, "notificationImageHistoryAnalogHasSelected");
        row(notificationImageHistoryDigitalHasSelected888, "notificationImageHistoryDigitalHasSelected888");
        // Here code name and text differ: the constant says Hybrid, the text Hibrid. The same
        // holds for the two other Hybrid constants below, so the literal must not be made to match
        // the identifier.
        row(notificationImageHybridHistoryHasSelected0590, "notificationImageHibridHistoryHasSelected0590");
        row(notificationImageHistoryBendHasSelected888, "notificationImageHistoryBendHasSelected888");
        row(notificationDigitalSketchChangeSelection631654, "notificationDigitalSketchChangeSelection631654");
        row(notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92,
            "notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92");
        row(notificationAnalogBackgroundPanelChangeFillType497397,
            "notificationAnalogBackgroundPanelChangeFillType497397");
        row(notificationReloadThemesDataDigital, "notificationReloadThemesDataDigital");
        // Hybrid in the constant, Hibrid in the text, with the digits the same in both.
        row(notificationHybridSketchChangeSelection934875983, "notificationHibridSketchChangeSelection934875983");
        row(notificationHybridBackgroundHasBeenEnabledOrDisabled4654,
            "notificationHibridBackgroundHasBeenEnabledOrDisabled4654");
        row(notificationBendSketchChangeSelection08743658793, "notificationBendSketchChangeSelection08743658793");
        row(notificationBendBackgroundHasBeenEnabledOrDisabled4654,
            "notificationBendBackgroundHasBeenEnabledOrDisabled4654");
        row(notificationFantasyMinutesSketchChangeSelection4654,
            "notificationFantasyMinutesSketchChangeSelection4654");
        row(notificationFantasyMinutesBackgroundHasBeenEnabledOrDisabled4654,
            "notificationFantasyMinutesBackgroundHasBeenEnabledOrDisabled4654");
        row(notificationFantasyMinutesBackgroundPanelChangeFillType40734,
            "notificationFantasyMinutesBackgroundPanelChangeFillType40734");
        row(notificationReloadThemesDataFantasyM87, "notificationReloadThemesDataFantasyM87");
        row(notificationFantasySecondsSketchChangeSelection4390857,
            "notificationFantasySecondsSketchChangeSelection4390857");
        row(notificationFantasySecondsBackgroundHasBeenEnabledOrDisabled047845,
            "notificationFantasySecondsBackgroundHasBeenEnabledOrDisabled047845");
        row(notificationFantasySecondsBackgroundPanelChangeFillType408973,
            "notificationFantasySecondsBackgroundPanelChangeFillType408973");
        row(notificationReloadThemesDataFantasyS, "notificationReloadThemesDataFantasyS");
    }
    void settingsPageNamesAreExact()
    {
        // An exact, case-sensitive comparison, digits at the end included.
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

TEMPELO_TEST_MAIN(TestClockNotifications)

} // namespace tst_ClockNotifications

#include "tst_ClockNotifications.moc"
