#include "TestMain.h"
#include "FakeTimers.h"
#include "../panels/ThemesFixture.h"

#include "preferences/PreferencesPages.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/digital/DigitalThemes.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "preferences/panels/ThemesPage.h"
#include "platform/NotificationCenter.h"
#include "settings/DigitalClockPreferences.h"
#include "ui/controls/text/TextField.h"
#include "ui/controls/views/Carousel.h"
#include "ui/windows/SlidingSheet.h"

#include <QFile>
#include <QSqlQuery>

namespace tst_DigitalThemes {

using namespace themes_test;
using D = DigitalClockPreferences;

namespace {

// Rows of a theme table, all or only the user's own.
int rowsOf(const char *table, bool userOnly)
{
    QSqlQuery q(sharedDatabase());
    const QString where = userOnly ? QStringLiteral(" WHERE isDefault = 0") : QString();
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(QLatin1String(table), where)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// The digital themes page as the preferences window makes it.
std::unique_ptr<ThemesPage> registeredPage()
{
    std::unique_ptr<QWidget> made(PreferencesPages::makePage(PreferencesMenuItem::digitalThemeSubmenuItem));
    auto *page = qobject_cast<ThemesPage *>(made.get());
    if (page)
        made.release();
    return std::unique_ptr<ThemesPage>(page);
}

QString storedTimeFont()
{
    return UserDefaults::standard()
        .dictionaryForKey(clockTypeRow(ClockType::Digital).defaultsKey)
        .value(QStringLiteral("timeFont"))
        .toString();
}

} // namespace

// The digital themes page over the database the program ships: its factory
// themes and their previews installed as at a first launch.
class TestDigitalThemes : public QObject
{
    Q_OBJECT

    std::unique_ptr<HostAndClock> m_window;
    std::vector<ThemeRecord> m_factory;

private slots:
    void initTestCase()
    {
        ObjectDatabase::overrideResourceFolder(QStringLiteral(TEMPELO_BIN_DIR));
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/digital-themes.json"));
        QVERIFY2(ObjectDatabase::installDefaultDatabase(), "the seed database is built with the program");
        QVERIFY(ObjectDatabase::installThemeImages());
        QVERIFY(sharedDatabase().isOpen());
        m_factory = stored(ClockType::Digital);
        SlidingSheet::setDuration(0);
        PreferencesScenes::registerScenes();
    }

    void init()
    {
        D::live().resetToInitialState();
        D::live().setIsLoaded(true);
        m_window = std::make_unique<HostAndClock>();
    }

    void cleanup()
    {
        m_window.reset();
        D::live().setIsLoaded(false);
        // Only the factory themes stay between cases.
        ObjectDatabase::write([](QSqlDatabase &db) {
            for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
                for (const ThemeRecord &r : ThemeRecord::fetch(t.live().descriptor(), db))
                    if (!r.isDefault())
                        ThemeRecord::remove(t.live().descriptor(), db, r.uuid());
            return true;
        });
    }

    // The page of menu item 6 is the digital carousel: items shaped like the
    // digital clock window, twelve in view, re-read on the digital reload.
    void pageOfTheDigitalThemesItem()
    {
        QCOMPARE(int(PreferencesMenuItem::digitalThemeSubmenuItem), 6);
        std::unique_ptr<ThemesPage> page = registeredPage();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("digitalThemeSubmenuItem"));
        ThemesCarouselPage *carousel = page->carouselPage();
        QCOMPARE(carousel->descriptor().type, ClockType::Digital);
        QCOMPARE(carousel->descriptor().pictureSize, QSize(221, 73));
        QCOMPARE(carousel->carousel()->visibleItems(), 12);
        page->show();
        QCOMPARE(carousel->carousel()->itemViewAtIndex(0)->size(), QSize(221, 83));

        const int listed = int(carousel->items().size());
        store(ClockType::Digital, QStringLiteral("U1"), false, 0.75f);
        NotificationCenter::defaultCenter().post(QStringLiteral("notificationReloadThemesDataDigital"));
        QCOMPARE(int(carousel->items().size()), listed + 1);
        QCOMPARE(carousel->items()[1].uuid, QStringLiteral("U1"));
    }

    // The shipped digital themes follow the user's own, each with its
    // picture drawn three times as wide as high; no other type's theme is
    // listed.
    void factoryThemesFollowTheUsersOwn()
    {
        QVERIFY(m_factory.size() >= 3 && m_factory.size() <= 5);
        store(ClockType::Digital, QStringLiteral("U1"), false, 0.75f);
        store(ClockType::Analog, QStringLiteral("A1"), false, 0.75f);
        std::unique_ptr<ThemesPage> page = registeredPage();
        QVERIFY(page);
        page->show();
        const std::vector<ThemesSample> &items = page->carouselPage()->items();

        QStringList expected{QStringLiteral("unsaved"), QStringLiteral("U1")};
        for (const ThemeRecord &r : m_factory)
            expected << r.uuid();
        QCOMPARE(uuids(*page->carouselPage()), expected);
        for (size_t i = 2; i < items.size(); ++i) {
            QVERIFY2(items[i].isDefault, qPrintable(items[i].name));
            const QImage picture = items[i].image();
            QVERIFY2(!picture.isNull(), qPrintable(items[i].name));
            QCOMPARE(picture.width(), 3 * picture.height());
        }
    }

    // Saved from the sheet, a look becomes one user row of the digital
    // table with its preview; the carousel lists it, applies it and the
    // shipped themes to the clock and its stored settings, and removes it:
    // then the record and its preview are gone, and the look of when the
    // page was shown comes back with the first item.
    void saveApplyRemoveRoundTrip()
    {
        D::setTimeFont(QStringLiteral("Xirod-Regular"));
        D::setBackgroundOpacity(0.25);
        FakeTimers timers;
        auto *sheet = SaveThemeSheet::presentIn(&m_window->host, new SaveThemeSheet(ClockType::Digital));
        QVERIFY(sheet);
        QPointer<SaveThemeSheet> guard(sheet);
        QTest::qWait(1);
        QTest::keyClicks(sheet->themeNameTextField(), QStringLiteral("Evening"));
        QTest::keyClick(sheet->themeNameTextField(), Qt::Key_Return);
        const QString uuid = sheet->savedUuid();
        timers.advance(SaveThemeSheet::closeDelayMs);
        QTRY_VERIFY(!guard);

        QCOMPARE(rowsOf("DigitalPreferencesModel", true), 1);
        QCOMPARE(rowsOf("DigitalPreferencesModel", false), int(m_factory.size()) + 1);
        for (const char *other : {"AnalogPreferencesModel", "HibridPreferencesModel", "BendPreferencesModel",
                                  "FantasyMPreferencesModel", "FantasySPreferencesModel"})
            QCOMPARE(rowsOf(other, true), 0);
        const std::vector<ThemeRecord> saved = stored(ClockType::Digital, uuid);
        QCOMPARE(saved.size(), size_t(1));
        const QString preview = previewFilePath(saved.front().imageDescription()).value_or(QString());
        QVERIFY(QFile::exists(preview));

        D::setTimeFont(QStringLiteral("Impact"));
        D::setBackgroundOpacity(0.5);
        std::unique_ptr<ThemesPage> page = registeredPage();
        QVERIFY(page);
        ThemesCarouselPage *carousel = page->carouselPage();
        page->show();
        QCOMPARE(uuids(*carousel).mid(0, 2), QStringList({QStringLiteral("unsaved"), uuid}));
        QCOMPARE(uuids(*carousel).size(), int(m_factory.size()) + 2);

        carousel->carousel()->scrollToItemAtIndex(1, false);
        QCOMPARE(D::timeFont(), QStringLiteral("Xirod-Regular"));
        QCOMPARE(D::backgroundOpacity(), 0.25);
        QCOMPARE(storedTimeFont(), QStringLiteral("Xirod-Regular"));
        QCOMPARE(carousel->items()[1].image().pixelColor(5, 5), QColor(Qt::red));

        const ThemeRecord &firstShipped = m_factory.front();
        QTest::keyClick(carousel->carousel(), Qt::Key_Right);
        QCOMPARE(D::timeFont(), firstShipped.text(D::TimeFont));
        QCOMPARE(storedTimeFont(), firstShipped.text(D::TimeFont));

        QTest::keyClick(carousel->carousel(), Qt::Key_Left);
        carousel->removeFrontTheme();
        QVERIFY(stored(ClockType::Digital, uuid).empty());
        QVERIFY(!QFile::exists(preview));
        QVERIFY(!previewFiles().contains(saved.front().imageDescription()));
        QCOMPARE(rowsOf("DigitalPreferencesModel", false), int(m_factory.size()));
        QVERIFY(!uuids(*carousel).contains(uuid));
        // The shipped theme now in front is the one applied.
        QCOMPARE(carousel->items()[size_t(carousel->carousel()->currentItemIndex())].uuid, firstShipped.uuid());
        QCOMPARE(D::timeFont(), firstShipped.text(D::TimeFont));

        carousel->carousel()->scrollToItemAtIndex(0, false);
        QCOMPARE(D::timeFont(), QStringLiteral("Impact"));
        QCOMPARE(D::backgroundOpacity(), 0.5);
        page->hide();
        QCOMPARE(int(carousel->items().size()), int(m_factory.size()));
    }
};

TEMPELO_TEST_MAIN(TestDigitalThemes)

} // namespace tst_DigitalThemes

#include "tst_DigitalThemes.moc"
