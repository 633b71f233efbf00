/*
 * Checks how the shared list of recent pictures is added to, announced, stored and read back
 * through the user defaults. The standard defaults are pointed at a file in the test home once,
 * and their stored values are removed before each test and each data row, so no list leaks into
 * the next. Most tests seed the key, either through the history's own save or by writing a raw
 * value, then add a path and compare what loading returns.
 */
#include "TestMain.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"

namespace tst_RecentImageHistoryAnalog {

using H = RecentImageHistoryAnalog;

class TestRecentImageHistoryAnalog : public QObject
{
    Q_OBJECT

private:
    static QString defaultsFile() { return tempelo_test::homeDir() + QStringLiteral("/recent-images.json"); }

private slots:
    // Must run before anything else touches the standard defaults, so that the tests work on this
    // file.
    void initTestCase() { UserDefaults::resetStandard(defaultsFile()); }
    void init() { UserDefaults::standard().removePersistentDomain(); }

    void addKeepsSixNewestFirst_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("absent key, one add") << QStringList() << QStringList{"/a"} << QStringList{"/a"};
        // Each add goes to the front, so after /6 the list is full; /7 then makes seven and /1,
        // the oldest, falls off the end.
        QTest::newRow("seven different to empty")
            << QStringList() << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7"}
            << QStringList{"/7", "/6", "/5", "/4", "/3", "/2"};
        // Adding does not look for duplicates: the path is put in front and its earlier entry
        // stays.
        QTest::newRow("already first is listed twice")
            << QStringList{"/a", "/b"} << QStringList{"/a"} << QStringList{"/a", "/a", "/b"};
        // A duplicate takes up a place like any other path: /a in front of six entries makes
        // seven, so /f is dropped though only /a was added.
        QTest::newRow("already first, full list drops the oldest")
            << QStringList{"/a", "/b", "/c", "/d", "/e", "/f"} << QStringList{"/a"}
            << QStringList{"/a", "/a", "/b", "/c", "/d", "/e"};
        QTest::newRow("present further down stays there")
            << QStringList{"/a", "/b", "/c"} << QStringList{"/c"} << QStringList{"/c", "/a", "/b", "/c"};
        // A longer list saved by a grid is cut back to six by the next add.
        QTest::newRow("over-long stored list")
            << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"} << QStringList{"/n"}
            << QStringList{"/n", "/1", "/2", "/3", "/4", "/5"};
    }

    void addKeepsSixNewestFirst()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);
        // An empty starting list is not saved, so those rows begin with the key absent rather than
        // with a stored empty list.
        if (!before.isEmpty())
            H::saveRecentImages(before);
        for (const QString &path : added)
            H::addRecentImage(path);
        QCOMPARE(H::loadRecentImages(), expected);
    }

    // Observers read the list back when told; it must already hold the path.
    void addPostsThePathAfterSaving()
    {
        QObject observer;
        QStringList posted;
        QStringList listSeen;
        NotificationCenter::defaultCenter().addObserver(&observer, H::notificationRecentImgeWasAdded,
                                                        [&](const Notification &n) {
                                                            posted.append(n.object.toString());
                                                            // Loaded inside the callback on purpose: a load
                                                            // after the add returned would pass even if the post
                                                            // came before the save.
                                                            listSeen = H::loadRecentImages();
                                                        });
        H::addRecentImage(QStringLiteral("/pictures/clock_1.png"));
        QCOMPARE(posted, QStringList{"/pictures/clock_1.png"});
        QCOMPARE(listSeen, QStringList{"/pictures/clock_1.png"});
    }

    // The list is in the file as soon as it is saved, for the next run.
    void savedListSurvivesARestart()
    {
        H::saveRecentImages({QStringLiteral("/x/clock_a.png"), QStringLiteral("/x/clock_b.png")});
        // A second reader of the same file, separate from the standard defaults, shows that the
        // key reached the disk. Resetting the standard defaults on that file then plays the
        // restart.
        UserDefaults reread(defaultsFile());
        UserDefaults::resetStandard(defaultsFile());
        QCOMPARE(H::loadRecentImages(), (QStringList{"/x/clock_a.png", "/x/clock_b.png"}));
        QVERIFY(reread.hasPersistentValue(H::recentsRoundImagesKey));
    }

    void unreadableValueReadsEmpty_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("a string") << QVariant(QStringLiteral("/a.png"));
        QTest::newRow("bare array") << QVariant(QVariantList{QStringLiteral("/a.png")});
        // The paths here are well formed, so the version alone makes the value unreadable.
        QTest::newRow("unknown version") << QVariant(QVariantMap{{"version", 2}, {"paths", QVariantList{"/a.png"}}});
        QTest::newRow("paths not a list") << QVariant(QVariantMap{{"version", 1}, {"paths", "/a.png"}});
        // One bad entry rejects the whole list; /a.png is not salvaged.
        QTest::newRow("a number among paths")
            << QVariant(QVariantMap{{"version", 1}, {"paths", QVariantList{"/a.png", 3}}});
        // The length is given because the first byte is zero, which would otherwise end the string
        // at once.
        QTest::newRow("raw bytes") << QVariant(QByteArray("\x00\x01garbage", 9));
    }

    void unreadableValueReadsEmpty()
    {
        QFETCH(QVariant, stored);
        // Written straight to the key, since the history's own save takes only a list of strings.
        UserDefaults::standard().setObject(H::recentsRoundImagesKey, stored);
        QVERIFY(H::loadRecentImages().isEmpty());
        // And an add starts a fresh list over it.
        H::addRecentImage(QStringLiteral("/b.png"));
        QCOMPARE(H::loadRecentImages(), QStringList{"/b.png"});
    }
};

TEMPELO_TEST_MAIN(TestRecentImageHistoryAnalog)

} // namespace tst_RecentImageHistoryAnalog

#include "tst_RecentImageHistoryAnalog.moc"
