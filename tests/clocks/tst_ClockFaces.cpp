#include "TestMain.h"
#include "ClockTypes.h"
#include "FacePictures.h"

#include "app/MainStoryboard.h"
#include "clocks/ClockFaces.h"
#include "clocks/face/AlarmsDrawKit.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockWindow.h"
#include "core/ActiveAlarms.h"
#include "platform/Clock.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace tst_ClockFaces {

using tempelo_test::ClockTypeCase;
using tempelo_test::clockTypes;

namespace {

// Every font setting of every face, with the colours of the text it draws
// and what must be set for that text to show at all.
struct FontSetting
{
    const char *type;
    const char *fontKey;
    QStringList colourKeys;
    QVariantMap shown;
};

const std::vector<FontSetting> &fontSettings()
{
    static const std::vector<FontSetting> table{
        {"analog", "numbersFont", {QStringLiteral("numbersColor")}, {}},
        {"analog", "dateFont", {QStringLiteral("dateDayColor"), QStringLiteral("dateMonthColor"),
                                QStringLiteral("dateYearColor")}, {}},
        {"digital", "timeFont", {QStringLiteral("timeColor")}, {}},
        {"digital", "dateFont", {QStringLiteral("dateColor")}, {}},
        {"fantasy-seconds", "hourNumbersFont", {QStringLiteral("hourNumbersColor")}, {}},
        {"fantasy-minutes", "hourNumbersFont", {QStringLiteral("hourNumbersColor")}, {}},
        {"hibrid", "timeFont", {QStringLiteral("timeColor"), QStringLiteral("timeDaysColor"),
                                QStringLiteral("timeWeekendDaysColor")}, {}},
        {"hibrid", "dateFont", {QStringLiteral("dateDayColor"), QStringLiteral("dateMonthColor"),
                                QStringLiteral("dateYearColor")}, {{QStringLiteral("customInfoContent"), 0}}},
        {"hibrid", "alarmFont", {QStringLiteral("alarmColor")}, {}},
        {"bend", "dateFont", {QStringLiteral("dateDayColor"), QStringLiteral("dateMonthColor"),
                              QStringLiteral("dateYearColor")}, {}},
    };
    return table;
}

// A new face of the type as it stands at the test's time.
QImage faceNow(ClockType type)
{
    const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(type));
    face->resize(400, 400);
    return tempelo_test::renderFace(*face);
}

// The pixels the text of a font setting lays on the face: where the face
// differs from the same face with that text's colours clear.
int inkOf(ClockType type, const FontSetting &row, const QString &fontName)
{
    LiveSettings &live = ClockTypeSettings::live(type);
    live.setText(live.indexOfKey(QString::fromLatin1(row.fontKey)), fontName);
    const QImage drawn = faceNow(type);
    std::vector<QColor> kept;
    for (const QString &key : row.colourKeys) {
        const int id = live.indexOfKey(key);
        kept.push_back(live.colour(id));
        live.setColour(id, Qt::transparent);
    }
    const QImage bare = faceNow(type);
    for (size_t i = 0; i < kept.size(); ++i)
        live.setColour(live.indexOfKey(row.colourKeys[qsizetype(i)]), kept[i]);
    int ink = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ink += drawn.pixel(x, y) != bare.pixel(x, y);
    return ink;
}

} // namespace

// The one table of faces: which types have one, the window each gets, and the
// storyboard's view of it.
class TestClockFaces : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        tempelo_test::loadAllUnsaved();
    }

    void facesFollowTheTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasFace");
        for (const ClockTypeCase &t : clockTypes())
            QTest::newRow(t.name) << clockTypeIndex(t.type) << true;
    }
    void facesFollowTheTable()
    {
        QFETCH(int, index);
        QFETCH(bool, hasFace);
        const ClockType type = clockTypeFromIndex(index).value();
        const QString identifier = clockTypeRow(type).windowIdentifier;

        QCOMPARE(ClockFaces::hasFace(type), hasFace);
        QCOMPARE(MainStoryboard::isClockFace(identifier), hasFace);
        const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(type));
        QCOMPARE(face != nullptr, hasFace);

        const std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(type));
        if (!hasFace) {
            QVERIFY(!window);
            return;
        }
        QVERIFY(window);
        QCOMPARE(window->objectName(), identifier);
        QCOMPARE(window->clockType(), type);
        QVERIFY(window->face());
        QCOMPARE(window->face()->parentWidget(), window.get());
        // A face runs only while its window is on screen.
        QVERIFY(!window->face()->isActive());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->face()->isActive());
        window->hide();
        QVERIFY(!window->face()->isActive());
    }

    void onlyClockWindowsWithAFaceAreFaces_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("preferences") << "preferencesWindow";
        QTest::newRow("about") << "aboutWindow";
        QTest::newRow("type name") << "analog";
        QTest::newRow("capital") << "AnalogWindow";
        QTest::newRow("trailing space") << "analogWindow ";
        QTest::newRow("empty") << "";
    }
    void onlyClockWindowsWithAFaceAreFaces()
    {
        QFETCH(QString, identifier);
        QVERIFY(!MainStoryboard::isClockFace(identifier));
    }

    // A font name no installed font answers (typed into the settings file,
    // or from a damaged theme) never takes a text off a face: each draws it
    // in its fallback font, about as much of it as in its own, and keeps the
    // stored name for the settings page to show.
    void unknownFontsStillDrawTheirText_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < fontSettings().size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(fontSettings()[i].type),
                                                                 QLatin1String(fontSettings()[i].fontKey))))
                << int(i);
    }
    void unknownFontsStillDrawTheirText()
    {
        QFETCH(int, row);
        FakeClock clock;
        clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 8, 15)));
        Clock::setCurrent(&clock);
        const auto restore = qScopeGuard([] { Clock::setCurrent(nullptr); });
        const FontSetting &setting = fontSettings()[size_t(row)];
        const ClockType type = *clockTypeForName(QLatin1String(setting.type));
        LiveSettings &live = ClockTypeSettings::live(type);
        for (auto it = setting.shown.cbegin(); it != setting.shown.cend(); ++it)
            live.setCode(live.indexOfKey(it.key()), it.value().toInt());
        const int font = live.indexOfKey(QString::fromLatin1(setting.fontKey));
        const QString ownFont = std::get<QString>(live.setting(font).defaultValue);

        const int own = inkOf(type, setting, ownFont);
        QVERIFY2(own > 100, qPrintable(QStringLiteral("own font: %1 pixels").arg(own)));
        for (const QString &unknown : {QStringLiteral("NoSuchFace-Regular"), QStringLiteral("Webdings")}) {
            const int fallen = inkOf(type, setting, unknown);
            QVERIFY2(fallen * 4 > own, qPrintable(QStringLiteral("%1: %2 pixels, own font %3")
                                                      .arg(unknown).arg(fallen).arg(own)));
            QCOMPARE(live.text(font), unknown);
        }
    }

    // The table above holds every font setting there is.
    void everyFontSettingIsTried()
    {
        for (const ClockTypeCase &t : clockTypes())
            for (const SettingDescriptor &s : t.live().descriptor().settings) {
                if (s.kind != SettingKind::Text || !s.key.endsWith(QLatin1String("Font")))
                    continue;
                const bool tried = std::any_of(fontSettings().cbegin(), fontSettings().cend(), [&](const FontSetting &f) {
                    return QLatin1String(f.type) == QLatin1String(t.name) && s.key == QLatin1String(f.fontKey);
                });
                QVERIFY2(tried, qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(t.name), s.key)));
            }
    }

    // The analog, bend and fantasy faces draw their bell through the bell
    // kit over the whole face: on a 500 px face it lies where the kit's
    // 14.5-unit glyph lands, about 18 px square a quarter of the way in and
    // half-way down, whatever each face's hover area round it.
    void bellIsTheKitsOnEveryRoundFace_data()
    {
        QTest::addColumn<QString>("type");
        for (const char *type : {"analog", "bend", "fantasy-seconds", "fantasy-minutes"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }
    void bellIsTheKitsOnEveryRoundFace()
    {
        QFETCH(QString, type);
        FakeClock clock;
        clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 8, 15)));
        Clock::setCurrent(&clock);
        const auto restore = qScopeGuard([] {
            Clock::setCurrent(nullptr);
            hasActiveAlarms = false;
        });
        const ClockType clockType = *clockTypeForName(type);
        LiveSettings &live = ClockTypeSettings::live(clockType);
        live.setFlag(live.indexOfKey(QStringLiteral("alarmsShow")), true);
        live.setColour(live.indexOfKey(QStringLiteral("alarmsColor")), QColor(255, 0, 255));
        constexpr int side = 500;
        const auto drawn = [clockType] {
            const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(clockType));
            face->resize(side, side);
            return tempelo_test::renderFace(*face);
        };
        hasActiveAlarms = false;
        const QImage without = drawn();
        hasActiveAlarms = true;
        const QImage with = drawn();
        QRect bell;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    bell |= QRect(x, y, 1, 1);
        const double scale = side / AlarmsDrawKit::canvasSize.width();
        const QRectF box = AlarmsDrawKit::bellBox;
        const QRectF kit(box.left() * scale, side - box.bottom() * scale, box.width() * scale, box.height() * scale);
        const QString seen = QStringLiteral("%1 x %2 at (%3, %4), the kit's %5 x %6 at (%7, %8)")
                                 .arg(bell.width()).arg(bell.height()).arg(bell.x()).arg(bell.y())
                                 .arg(kit.width()).arg(kit.height()).arg(kit.x()).arg(kit.y());
        QVERIFY2(kit.adjusted(-1, -1, 1, 1).contains(QRectF(bell)), qPrintable(seen));
        QVERIFY2(bell.width() >= kit.width() - 1.5 && bell.height() >= kit.height() - 1.5, qPrintable(seen));
    }

    // How frames travel is read from the stored face before the program
    // starts: the faces sending whole dials take shared memory; any other
    // face, and a file that names none, does not.
    void sharedMemoryFollowsTheStoredFace_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("pays");
        QTest::newRow("fantasy seconds") << QByteArray("{\"kTPCurrentClockWindow\": \"fantasySWindow\"}") << true;
        QTest::newRow("fantasy minutes") << QByteArray("{\"kTPCurrentClockWindow\": \"fantasyMWindow\"}") << true;
        QTest::newRow("analog") << QByteArray("{\"kTPCurrentClockWindow\": \"analogWindow\"}") << false;
        QTest::newRow("digital") << QByteArray("{\"kTPCurrentClockWindow\": \"digitalWindow\"}") << false;
        QTest::newRow("no face stored") << QByteArray("{\"LastAppVersion\": \"2.4\"}") << false;
        QTest::newRow("beside a NaN") << QByteArray("{\"a\": NaN, \"kTPCurrentClockWindow\": \"fantasySWindow\"}")
                                      << true;
        QTest::newRow("damaged file") << QByteArray("{\"kTPCurrentClockWindow\": \"fantasySWi") << false;
        QTest::newRow("no file") << QByteArray() << false;
    }
    void sharedMemoryFollowsTheStoredFace()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, pays);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        QCOMPARE(ClockFaces::sharedMemoryPaysForStoredFace(path), pays);
    }
};

TEMPELO_TEST_MAIN(TestClockFaces)

} // namespace tst_ClockFaces

#include "tst_ClockFaces.moc"
