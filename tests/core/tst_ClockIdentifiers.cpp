/*
 * Holds the clock enumerations to fixed numbers and raw texts. Two templates do the work:
 * checkNumbers tries the edges of the number range, and checkTexts walks an enumeration beside its
 * expected texts, in order. The slots instantiate them for each enumeration they cover, then pin
 * counts, a few single numbers, and the sketch and menu identifiers. Since position is what is
 * compared, reordering or inserting a case fails here even when every name is still present.
 */
#include "TestMain.h"

#include "core/ClockIdentifiers.h"

namespace tst_ClockIdentifiers {

namespace {
// -1, 0, N-1 and N for one enumeration; the edges are where off-by-one and
// sign faults show.
template <typename E> void checkNumbers()
{
    // Cases are taken to run from 0 to n - 1 without gaps, so the count alone gives both edges.
    const int n = enumCount<E>;
    QVERIFY(!enumFromNumber<E>(-1));
    // The far negative end as well as -1, so a check that only singles out -1 does not pass.
    QVERIFY(!enumFromNumber<E>(std::numeric_limits<std::int64_t>::min()));
    QCOMPARE(rawNumber(*enumFromNumber<E>(0)), 0);
    QCOMPARE(rawNumber(*enumFromNumber<E>(n - 1)), n - 1);
    QVERIFY(!enumFromNumber<E>(n));
    // 2^32 has 32 zero low bits: cut to a 32-bit int before the range check it would become 0 and
    // be accepted as the first case.
    QVERIFY(!enumFromNumber<E>(std::int64_t(1) << 32));
}

// Every raw text reads back as its own case; any change of letter case or a
// stray blank reads as none.
template <typename E> void checkTexts(const QStringList &expected)
{
    // Comes before the loop because expected.at(i) needs a text for each case. A failed comparison
    // returns from this helper only, so the calling slot goes on to its next enumeration.
    QCOMPARE(enumCount<E>, expected.size());
    for (int i = 0; i < enumCount<E>; ++i) {
        // The cast relies on the cases being numbered from 0 in the order of the expected list.
        const E e = static_cast<E>(i);
        QCOMPARE(rawValue(e), expected.at(i));
        QCOMPARE(enumFromRawValue<E>(expected.at(i)), std::optional<E>(e));
        // Works only for texts that begin with a lower-case letter: "bendTicks" becomes
        // "BendTicks" and must be refused. A text already starting with a capital would stay the
        // same and fail the check.
        QString upper = expected.at(i);
        upper[0] = upper[0].toUpper();
        QVERIFY(!enumFromRawValue<E>(upper));
        QVERIFY(!enumFromRawValue<E>(expected.at(i) + ' '));
    }
    // A null string must give no case rather than fall back to the first one.
    QVERIFY(!enumFromRawValue<E>(QString()));
}
} // namespace

class TestClockIdentifiers : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<QString>("enumeration");
        // Names stand in for the types, since a data row cannot carry a template argument; each
        // name doubles as the row's title.
        for (const char *e : {"AnalogItems", "DigitalItems", "HybridItems", "BendItems", "FantasyItems",
                              "PreferencesMenuItem", "AnalogHandStyle", "PanelsDetails"})
            QTest::newRow(e) << e;
    }
    void numbers()
    {
        QFETCH(QString, enumeration);
        // Maps the name back to its type. A name added to the data needs its own branch, because
        // whatever matches none runs the PanelsDetails check.
        if (enumeration == "AnalogItems")
            checkNumbers<AnalogItems>();
        else if (enumeration == "DigitalItems")
            checkNumbers<DigitalItems>();
        else if (enumeration == "HybridItems")
            checkNumbers<HybridItems>();
        else if (enumeration == "BendItems")
            checkNumbers<BendItems>();
        else if (enumeration == "FantasyItems")
            checkNumbers<FantasyItems>();
        else if (enumeration == "PreferencesMenuItem")
            checkNumbers<PreferencesMenuItem>();
        else if (enumeration == "AnalogHandStyle")
            checkNumbers<AnalogHandStyle>();
        else
            checkNumbers<PanelsDetails>();
    }

    void counts()
    {
        // Literal counts, because checkNumbers takes its limits from enumCount itself and would
        // accept an enumeration that had grown or shrunk.
        QCOMPARE(enumCount<AnalogItems>, 9);
        QCOMPARE(enumCount<FantasyItems>, 9);
        QCOMPARE(enumCount<DigitalItems>, 5);
        QCOMPARE(enumCount<HybridItems>, 5);
        QCOMPARE(enumCount<BendItems>, 7);
        QCOMPARE(enumCount<PreferencesMenuItem>, 11);
        QCOMPARE(enumCount<AnalogHandStyle>, 20);
        // Single cases inside the ranges: an insertion before one of them shifts its number. The
        // alarms case at 8 is also the last of the nine AnalogItems.
        QCOMPARE(rawNumber(FantasyItems::date), 1);
        QCOMPARE(rawNumber(BendItems::hoursAndMinutes), 3);
        QCOMPARE(rawNumber(AnalogItems::alarms), 8);
    }

    void texts()
    {
        // Each list is in declaration order, with the fantasy seconds panels ahead of the fantasy
        // minutes ones. The spelling "hibrid" is part of the text that is compared.
        checkTexts<PanelsDetails>({"analogPanels", "digitalPanels", "fantasySecondsPanels", "fantasyMinutesPanels",
                                   "hibridPanels", "bendPanels"});
        checkTexts<AnalogPanel>({"analogBorder", "analogTicks", "analogDate", "analogNumbers", "analogHours",
                                 "analogMinutes", "analogSeconds", "analogBackground", "analogHands", "analogAlarms"});
        checkTexts<BendPanel>({"bendBorder", "bendTicks", "bendDate", "bendHoursAndMinutes", "bendSeconds",
                               "bendBackground", "bendAlarms"});
        checkTexts<FantasyMinutesPanel>({"fantasyMinutesBorder", "fantasyMinutesTicks", "fantasyMinutesDate",
                                         "fantasyMinutesWeekDays", "fantasyMinutesHours", "fantasyMinutesMinutes",
                                         "fantasyMinutesSeconds", "fantasyMinutesBackground",
                                         "fantasyMinutesAlarms"});
        checkTexts<FantasySecondsPanel>({"fantasySecondsBorder", "fantasySecondsTicks", "fantasySecondsDate",
                                         "fantasySecondsWeekDays", "fantasySecondsHours", "fantasySecondsMinutes",
                                         "fantasySecondsSeconds", "fantasySecondsBackground",
                                         "fantasySecondsAlarms"});
    }

    void sketchesAndMenu()
    {
        // One sketch per PanelsDetails case, in the same order, so index 4 pairs "hibridPanels"
        // with "hibridSketch".
        const QStringList sketches{"analogSketch",         "digitalSketch", "fantasySecondsSketch",
                                   "fantasyMinutesSketch", "hibridSketch",  "bendSketch"};
        for (int i = 0; i < enumCount<PanelsDetails>; ++i)
            QCOMPARE(sketchIdentifier(static_cast<PanelsDetails>(i)), sketches.at(i));
        // Samples the first item, one from the middle and the last, 10 of 11 items counted from 0.
        // The dereference relies on these numbers being in range.
        QCOMPARE(identifier(*enumFromNumber<PreferencesMenuItem>(0)), QString("customizeMenuItem"));
        QCOMPARE(identifier(*enumFromNumber<PreferencesMenuItem>(7)), QString("fantasySThemeSubmenuItem"));
        QCOMPARE(identifier(*enumFromNumber<PreferencesMenuItem>(10)), QString("bendThemesSubmenuItem"));
    }
};

TEMPELO_TEST_MAIN(TestClockIdentifiers)

} // namespace tst_ClockIdentifiers

#include "tst_ClockIdentifiers.moc"
