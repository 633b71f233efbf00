/*
 * Exercises the theme carousel page against a real database that starts empty for each case. Cases
 * store themes that differ in border width, show the page, move the carousel and read the live
 * border to learn which theme was applied. While shown, the page carries an extra first item for
 * the current look, which it drops on hiding, so carousel indexes are one higher than positions
 * among the stored themes. Removal is followed through the record, the preview file, the list and
 * the newly applied theme.
 */
#include "TestMain.h"

#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/analog/AnalogPreferencesThemesSelectionController.h"
#include "preferences/analog/LoadAnalogThemesController.h"
#include "preferences/PreferencesPages.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/controls/views/Carousel.h"
#include "ui/controls/views/DotView.h"
#include "ui/windows/AppWindows.h"

#include <QLabel>
#include <QFile>
#include <QRegularExpression>

namespace tst_AnalogPreferencesThemesSelectionController {

namespace {

using Controller = AnalogPreferencesThemesSelectionController;
// The setting used as a fingerprint: cases give each theme its own border width, so reading the
// live border back tells which look is in force.
constexpr int border = AnalogClockPreferences::Border;

// Flattens the page's items to their ids in display order, so one comparison checks membership,
// order and duplicates together.
QStringList uuids(const Controller &c)
{
    QStringList list;
    for (const ThemesSample &s : c.items())
        list << s.uuid;
    return list;
}

} // namespace

class TestAnalogPreferencesThemesSelectionController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resources;

    // A stored theme whose border tells it apart; with a preview when asked.
    QString store(const QString &uuid, bool isDefault, float borderWidth, bool withPicture = false)
    {
        AnalogPreferencesModel model = AnalogClockPreferences::makeThemeModel();
        model.setUuid(uuid);
        model.setName(uuid);
        model.setIsDefault(isDefault);
        model.setField(border, borderWidth);
        if (withPicture) {
            QImage picture(40, 40, QImage::Format_ARGB32);
            // The solid colour is what removeRoundTrip looks for when it reads a pixel of the
            // listed item's image.
            picture.fill(Qt::blue);
            model.setImageDescription(imageDescriptionFor(saveThemeSnapshot(picture, uuid)));
        }
        // QVERIFY leaves its function with a plain return on failure, which does not compile in a
        // function returning QString. The immediately called lambda gives it a void body.
        [&] { QVERIFY(ObjectDatabase::write([&](QSqlDatabase &db) { return model.add(db); })); }();
        return model.imageDescription();
    }

    // The answer leaves the callback through the captured flag. The callback returns true either
    // way, so finding no record is not reported as a failed write.
    static bool exists(const QString &uuid)
    {
        bool found = false;
        ObjectDatabase::write([&](QSqlDatabase &db) {
            found = !AnalogPreferencesModel::withUuid(db, uuid).empty();
            return true;
        });
        return found;
    }

private slots:
    void initTestCase()
    {
        // No seed: the database holds only what each case stores.
        ObjectDatabase::overrideResourceFolder(m_resources.path());
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/defaults.json"));
        // The resource folder and the defaults file are redirected first, so the database is
        // opened here with both already in place. A failure at this point makes Qt Test skip the
        // cases.
        QVERIFY(sharedDatabase().isOpen());
    }

    void init()
    {
        // Themes from the previous case are removed one by one, because the cases compare whole
        // lists and would fail on leftovers.
        ObjectDatabase::write([](QSqlDatabase &db) {
            for (const AnalogPreferencesModel &m : AnalogPreferencesModel::all(db))
                AnalogClockPreferences::deleteThemeModel(m.uuid());
            return true;
        });
        AnalogClockPreferences::live().resetToInitialState();
        AnalogClockPreferences::setIsLoaded(false); // nothing a case applies is saved
        // Set after the reset, which would otherwise overwrite it. The value 2 is the current
        // look's fingerprint and differs from the widths the cases store.
        AnalogClockPreferences::setBorder(2);
    }

    // Current look first (red dot), user themes (green dots), then factory
    // themes, each group in stored order; the page opens on the current look.
    void listsCurrentLookThenUserThenFactoryThemes()
    {
        // Factory and user themes are stored alternately, so plain stored order (F1, U1, F2, U2,
        // F3) differs from the expected grouping and cannot pass by accident.
        store(QStringLiteral("F1"), true, 5);
        store(QStringLiteral("U1"), false, 6);
        store(QStringLiteral("F2"), true, 7);
        store(QStringLiteral("U2"), false, 8);
        store(QStringLiteral("F3"), true, 9);

        Controller page;
        page.show();
        QCOMPARE(uuids(page), QStringList({"unsaved", "U1", "U2", "F1", "F2", "F3"}));
        QCOMPARE(page.carousel()->numberOfItems(), 6);
        QCOMPARE(page.carousel()->currentItemIndex(), 0);
        QCOMPARE(page.themeNameLabel()->text(), QStringLiteral("Current theme"));
        QVERIFY(!page.removeCurrentTheme()->isEnabled());
        // The item's own name and the label's text differ for the current look: the label reads
        // "Current theme" while the item is called "Unsaved theme".
        QCOMPARE(page.items().front().name, QStringLiteral("Unsaved theme"));

        // Counts dots by object name inside one item's view, so a missing dot and a doubled dot
        // both show up as a wrong number.
        const auto dots = [&](int index, const char *name) {
            return page.carousel()->itemViewAtIndex(index)->findChildren<DotView *>(QString::fromLatin1(name)).size();
        };
        QCOMPARE(dots(0, "currentLookDot"), 1);
        QCOMPARE(dots(0, "userThemeDot"), 0);
        QCOMPARE(dots(1, "userThemeDot"), 1);
        QCOMPARE(dots(2, "userThemeDot"), 1);
        // A sum of zero means that the first factory theme, at index 3, has neither kind of dot.
        QCOMPARE(dots(3, "userThemeDot") + dots(3, "currentLookDot"), 0);
        QCOMPARE(page.carousel()->itemViewAtIndex(1)->findChild<DotView *>()->color(), QColor(Qt::green));

        // Leaving takes the current look out again.
        page.hide();
        QCOMPARE(uuids(page), QStringList({"U1", "U2", "F1", "F2", "F3"}));
        QCOMPARE(page.carousel()->numberOfItems(), 5);
    }

    // Each front item is applied at once; the first one brings back the look
    // of when the page was shown; leaving keeps the theme in front.
    void appliesTheFrontItem()
    {
        store(QStringLiteral("U1"), false, 6);
        store(QStringLiteral("F1"), true, 9);
        Controller page;
        page.show();

        // Index 1 is U1, because the current look holds index 0; its stored width of 6 must be
        // live straight after the scroll.
        page.carousel()->scrollToItemAtIndex(1, false);
        QCOMPARE(AnalogClockPreferences::border(), 6.0);
        QCOMPARE(page.themeNameLabel()->text(), QStringLiteral("1"));
        QVERIFY(page.removeCurrentTheme()->isEnabled());

        // Moves from index 1 to index 2, the factory theme F1. Its width of 9 is applied, but the
        // remove button is disabled for it.
        QTest::keyClick(page.carousel(), Qt::Key_Right);
        QCOMPARE(AnalogClockPreferences::border(), 9.0);
        QVERIFY(!page.removeCurrentTheme()->isEnabled());

        QTest::keyClick(page.carousel(), Qt::Key_Right); // wraps to the current look
        QCOMPARE(page.carousel()->currentItemIndex(), 0);
        QCOMPARE(page.themeNameLabel()->text(), QStringLiteral("0"));
        // The width set in init returns although two themes were applied in between, so the page
        // must have kept the look it found when shown.
        QCOMPARE(AnalogClockPreferences::border(), 2.0);

        page.carousel()->scrollToItemAtIndex(2, false);
        page.hide();
        QCOMPARE(AnalogClockPreferences::border(), 9.0);
    }

    // Save, list, apply, remove: the record and its preview go, the next
    // theme comes to the front and is applied; the current look cannot go.
    void removeRoundTrip()
    {
        const QString picture = store(QStringLiteral("U1"), false, 6, true);
        store(QStringLiteral("F1"), true, 9);
        // A description without a path becomes an empty string, for which the next check fails, so
        // the later check that the file is gone always concerns a file that existed.
        const QString path = previewFilePath(picture).value_or(QString());
        QVERIFY(QFile::exists(path));

        Controller page;
        page.show();
        // With the current look in front the call must change nothing: the three items are the
        // current look, U1 and F1.
        page.removeItem(); // the current look stays
        QCOMPARE(page.items().size(), size_t(3));

        page.carousel()->scrollToItemAtIndex(1, false);
        QVERIFY(!page.carousel()->itemViewAtIndex(1)->grab().toImage().isNull());
        QCOMPARE(page.items()[1].image().pixelColor(5, 5), QColor(Qt::blue));
        page.removeItem();
        QVERIFY(!exists(QStringLiteral("U1")));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(uuids(page), QStringList({"unsaved", "F1"}));
        QCOMPARE(page.carousel()->numberOfItems(), 2);
        // Removing index 1 of three moves F1 from index 2 into the gap, so the index stays 1 while
        // the theme behind it changes. The width of 9 below shows that F1 was also applied.
        QCOMPARE(page.carousel()->currentItemIndex(), 1);
        QCOMPARE(AnalogClockPreferences::border(), 9.0);
        QVERIFY(!page.removeCurrentTheme()->isEnabled());
    }

    // A theme that cannot be deleted stays listed.
    void failedDeleteKeepsTheItem()
    {
        store(QStringLiteral("U1"), false, 6);
        Controller page;
        page.show();
        page.carousel()->scrollToItemAtIndex(1, false);
        // Deletes the record behind the page's back, so the page still lists U1 and its own
        // attempt to delete it has nothing to remove.
        ObjectDatabase::write([](QSqlDatabase &) { return AnalogClockPreferences::deleteThemeModel(QStringLiteral("U1")); });
        // Must be registered before the call that warns. It also acts as a check, since Qt Test
        // fails the case if the expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The theme U1 could not be removed")));
        page.removeItem();
        QCOMPARE(uuids(page), QStringList({"unsaved", "U1"}));
        QCOMPARE(page.carousel()->numberOfItems(), 2);
        QVERIFY(page.errorLabel()->isVisible());
    }

    // A theme saved while the page was away is listed when it shows again,
    // and the current look is pictured from the clock window.
    void reloadsWhenShown()
    {
        QWidget clock;
        clock.resize(60, 60);
        clock.setStyleSheet(QStringLiteral("background: red;"));
        clock.show();
        // The accessor returns a reference, so this assignment makes the small red widget the
        // clock window that the page takes its picture from.
        currentClockWindowController() = &clock;

        Controller page;
        page.show();
        QCOMPARE(uuids(page), QStringList({"unsaved"}));
        QVERIFY(!page.items().front().image().isNull());
        QVERIFY(QFile::exists(page.items().front().imagePath));
        QVERIFY(page.items().front().imagePath.endsWith(QStringLiteral("/description_unsavedThemeDescription.png")));
        page.hide();

        store(QStringLiteral("U1"), false, 6);
        // The list is compared whole again, so it also shows that the current look is not listed
        // twice after a second show.
        page.show();
        QCOMPARE(uuids(page), QStringList({"unsaved", "U1"}));
        // The widget is local to this case, so the global pointer is cleared before it is
        // destroyed; later cases would otherwise reach a dead window.
        currentClockWindowController() = nullptr;
    }

    void closePostsTheCustomisePage()
    {
        QObject owner;
        QVariantList posted;
        NotificationCenter::defaultCenter().addObserver(&owner, notificationMenuItemsChangeSelection,
                                                        [&](const Notification &n) { posted << n.object; });
        Controller page;
        page.closeAnalotThemes();
        // Comparing the whole list requires exactly one post, carrying 0.
        QCOMPARE(posted, QVariantList({0}));
    }

    void registersThePage()
    {
        LoadAnalogThemesController::registerPage(&PreferencesPages::setPageMaker);
        // The page is built through the registry, as a menu choice would be, and the cast below
        // checks its type. The unique_ptr deletes it at the end of the case.
        std::unique_ptr<QWidget> made(PreferencesPages::makePage(PreferencesMenuItem::analogThemesSubmenuItem));
        QVERIFY(qobject_cast<LoadAnalogThemesController *>(made.get()));
    }
};

TEMPELO_TEST_MAIN(TestAnalogPreferencesThemesSelectionController)

} // namespace tst_AnalogPreferencesThemesSelectionController

#include "tst_AnalogPreferencesThemesSelectionController.moc"
