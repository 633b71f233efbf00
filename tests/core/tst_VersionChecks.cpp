/*
 * Checks two decisions taken at launch from the last and the current version, and the parser for
 * dotted version numbers. Settings are reset only for a last version in the 1.0 series that is
 * older than the current one; the news is shown unless the last version has reached 2 or the
 * current one 2.5. Text that is no version leads to no reset, but does not hold back the news.
 */
#include "TestMain.h"

#include "core/VersionChecks.h"

namespace tst_VersionChecks {

class TestVersionChecks : public QObject
{
    Q_OBJECT

private slots:
    void settingsReset_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("reset");
        QTest::newRow("1.0") << "1.0" << "2.4" << true;
        QTest::newRow("1.0.2") << "1.0.2" << "2.4" << true;
        // A plain text search for "1.0" would match here and in the next row; the parts must be
        // compared as numbers from the front.
        QTest::newRow("2.1.0 only contains 1.0") << "2.1.0" << "2.4" << false;
        QTest::newRow("11.0 only contains 1.0") << "11.0" << "2.4" << false;
        QTest::newRow("1.0.2.1 is no 1.0.x") << "1.0.2.1" << "2.4" << false;
        QTest::newRow("1.01 is 1.1") << "1.10" << "2.4" << false;
        QTest::newRow("1") << "1" << "2.4" << false;
        QTest::newRow("text") << "nil" << "2.4" << false;
        // Belonging to the 1.0 series is not enough: 1.0.0 is not below itself, so nothing is
        // reset.
        QTest::newRow("written by this version") << "1.0.0" << "1.0.0" << false;
        QTest::newRow("written by a newer version") << "1.0.3" << "1.0.1" << false;
        QTest::newRow("older patch of this series") << "1.0.0" << "1.0.1" << true;
    }
    void settingsReset()
    {
        QFETCH(QString, last);
        QFETCH(QString, current);
        QFETCH(bool, reset);
        QCOMPARE(shouldResetSettingsFromVersion(last, current), reset);
    }

    void whatsNew_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("show");
        QTest::newRow("first launch") << "0" << "2.4" << true;
        QTest::newRow("absent") << "nil" << "2.4" << true;
        QTest::newRow("current 2.5") << "0" << "2.5" << false;
        QTest::newRow("current 2.5.1 compares part by part") << "2.4.1" << "2.5.1" << false;
        QTest::newRow("current 2.4.9") << "1.9.9" << "2.4.9" << true;
        QTest::newRow("last 2.0") << "2.0" << "2.4" << false;
        QTest::newRow("last 2.0.1") << "2.0.1" << "2.4" << false;
        QTest::newRow("last 1.10 is below 2") << "1.10" << "2.4" << true;
        // Parts compare as whole numbers, so 10 is above 5, although 2.10 read as a decimal would
        // be below 2.5.
        QTest::newRow("current 2.10 is above 2.5") << "0" << "2.10" << false;
        QTest::newRow("current unknown") << "0" << "-1.0" << true;
        // The blank makes the text unreadable as a version. Were it trimmed, 2.4 would count as at
        // least 2 and the news would stay hidden.
        QTest::newRow("last with blank") << " 2.4" << "2.4" << true;
    }
    void whatsNew()
    {
        QFETCH(QString, last);
        QFETCH(QString, current);
        QFETCH(bool, show);
        QCOMPARE(shouldShowWhatsNew(last, current), show);
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("parts");
        QTest::newRow("2.5") << "2.5" << QList<int>{2, 5};
        QTest::newRow("2.5.1") << "2.5.1" << QList<int>{2, 5, 1};
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("trailing dot") << "2." << QList<int>{};
        QTest::newRow("double dot") << "2..1" << QList<int>{};
        QTest::newRow("sign") << "-1.0" << QList<int>{};
        // The first part exceeds the range of int, and the whole text is rejected rather than
        // wrapped or clamped.
        QTest::newRow("huge part") << "99999999999.1" << QList<int>{};
    }
    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, parts);
        const auto parsed = parseDottedVersion(text);
        QCOMPARE(parsed.value_or(QList<int>{}), parts);
        // An empty list in the table stands for a failed parse. This line tells that apart from a
        // parse that succeeds with no parts, which value_or alone would hide.
        QCOMPARE(parsed.has_value(), !parts.isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestVersionChecks)

} // namespace tst_VersionChecks

#include "tst_VersionChecks.moc"
