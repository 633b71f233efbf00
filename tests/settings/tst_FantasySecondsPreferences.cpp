/*
 * Holds the fantasy seconds face to its number bounds from two sides. The opacity rows go through
 * both ways a value can arrive, a load from the stored dictionary and a direct write, and must
 * come out clamped each time. The other test compares the bounds in the descriptors with those of
 * the fantasy minutes face. The live settings outlive a test, so init swaps in an emptied defaults
 * store and then resets them.
 */
#include "TestMain.h"

#include "platform/UserDefaults.h"
#include "settings/FantasyPreferences.h"

namespace tst_FantasySecondsPreferences {

using FS = FantasySecondsPreferences;

class TestFantasySecondsPreferences : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/fantasy-seconds.json"));
        UserDefaults::standard().removePersistentDomain();
        FS::live().resetToInitialState();
    }

    // The opacities are fractions, as on the Fantasy Minutes face: a stored
    // value outside 0-1 loads as the nearest end, and a write is held there.
    void opacitiesStayWithinZeroToOne_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("live");
        QTest::newRow("background above") << "backgroundOpacity" << QVariant(1.5) << 1.0;
        QTest::newRow("background below") << "backgroundOpacity" << QVariant(-0.25) << 0.0;
        QTest::newRow("hours picture") << "hourImageOpacity" << QVariant(3.0) << 1.0;
        QTest::newRow("minutes picture") << "minutesImageOpacity" << QVariant(-1) << 0.0;
        QTest::newRow("week-days picture") << "weekDaysImageOpacity" << QVariant(2.5) << 1.0;
        QTest::newRow("inside") << "hourImageOpacity" << QVariant(0.25) << 0.25;
    }
    void opacitiesStayWithinZeroToOne()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, live);
        LiveSettings &settings = FS::live();
        const int id = settings.indexOfKey(key);
        QVERIFY(id >= 0);
        // A setting's variant holds a float or a double depending on its kind; widening both to
        // double lets one expected column serve every row.
        const auto value = [&] {
            const SettingValue v = settings.value(id);
            return std::holds_alternative<float>(v) ? double(std::get<float>(v)) : std::get<double>(v);
        };
        UserDefaults::standard().setObject(settings.descriptor().defaultsKey, QVariantMap{{key, stored}});
        settings.loadFromDefaults();
        QCOMPARE(value(), live);

        // The variant must carry the type that belongs to the setting's kind. For the row storing
        // 3.0, the write is held at 1.0 just as the load was.
        settings.write(id, settings.setting(id).kind == SettingKind::ShortNumber ? SettingValue(float(stored.toDouble()))
                                                                          : SettingValue(stored.toDouble()));
        QCOMPARE(value(), live);
    }

    // Every setting the two fantasy faces share a key for is bounded alike.
    void boundsMatchFantasyMinutes()
    {
        const LiveSettings &minutes = FantasyMinutesPreferences::live();
        for (const SettingDescriptor &s : FS::live().descriptor().settings) {
            // A negative index means the minutes face has no such key, so there is nothing to
            // compare.
            const int other = minutes.indexOfKey(s.key);
            if (other < 0)
                continue;
            // Pairing the bound with its key makes a mismatch name the setting at fault.
            QCOMPARE((std::pair{s.key, s.minimum}), (std::pair{s.key, minutes.setting(other).minimum}));
            QCOMPARE((std::pair{s.key, s.maximum}), (std::pair{s.key, minutes.setting(other).maximum}));
        }
    }
};

TEMPELO_TEST_MAIN(TestFantasySecondsPreferences)

} // namespace tst_FantasySecondsPreferences

#include "tst_FantasySecondsPreferences.moc"
