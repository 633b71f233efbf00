/*
 * Checks the digital clock's own list of recent pictures: its order and limit, its separation from
 * the shared list, and its answer to a stored value that is not a list. Both histories write to
 * the same defaults file, so only their keys and notification names keep them apart. The stored
 * values are removed before each test and data row, and every case starts from an absent key or a
 * list it saves itself.
 */
#include "TestMain.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImageHistoryDigital.h"

namespace tst_RecentImageHistoryDigital {

using D = RecentImageHistoryDigital;
using A = RecentImageHistoryAnalog;

class TestRecentImageHistoryDigital : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A file name of its own, set before the first test uses the standard defaults.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/recent-digital.json"));
    }
    void init() { UserDefaults::standard().removePersistentDomain(); }

    void addKeepsSixNewestFirst_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("absent key") << QStringList() << "/a" << QStringList{"/a"};
        // Six stored and one added make seven, so /6 at the end goes.
        QTest::newRow("full list drops its oldest")
            << QStringList{"/1", "/2", "/3", "/4", "/5", "/6"} << "/n" << QStringList{"/n", "/1", "/2", "/3", "/4", "/5"};
        // The earlier /a is neither moved nor removed, so the path is listed twice.
        QTest::newRow("present path listed again") << QStringList{"/b", "/a"} << "/a" << QStringList{"/a", "/b", "/a"};
    }

    void addKeepsSixNewestFirst()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, expected);
        // Skipping the save leaves the key absent, which is what the first row is about.
        if (!before.isEmpty())
            D::saveRecentImages(before);
        D::addRecentImage(added);
        QCOMPARE(D::loadRecentImages(), expected);
    }

    // The digital list and the shared list never see each other's paths, and
    // each add announces itself under its own name.
    void listsStayApart()
    {
        QObject observer;
        QStringList digitalPosts;
        QStringList sharedPosts;
        NotificationCenter &center = NotificationCenter::defaultCenter();
        // Both observers are in place before either add, so a post under the wrong name would turn
        // up in the other list and fail the comparison.
        center.addObserver(&observer, D::notificationRecentDigitalImgeWasAdded76,
                           [&](const Notification &n) { digitalPosts.append(n.object.toString()); });
        center.addObserver(&observer, A::notificationRecentImgeWasAdded,
                           [&](const Notification &n) { sharedPosts.append(n.object.toString()); });

        // Two different paths, one for each list, so that a mix-up shows in the loaded lists as
        // well as in the posts.
        D::addRecentImage(QStringLiteral("/d/clock_1.png"));
        A::addRecentImage(QStringLiteral("/a/clock_2.png"));

        QCOMPARE(D::loadRecentImages(), QStringList{"/d/clock_1.png"});
        QCOMPARE(A::loadRecentImages(), QStringList{"/a/clock_2.png"});
        QCOMPARE(digitalPosts, QStringList{"/d/clock_1.png"});
        QCOMPARE(sharedPosts, QStringList{"/a/clock_2.png"});
        // The add must have left a stored value under the digital key itself, not merely a list
        // that loads.
        QVERIFY(UserDefaults::standard().hasPersistentValue(D::recentsDigitalImagesKey));
    }

    void unreadableValueReadsEmpty()
    {
        // A bare string is not read as a list of one path; it counts as no list at all.
        UserDefaults::standard().setObject(D::recentsDigitalImagesKey, QStringLiteral("/not/a/list.png"));
        QVERIFY(D::loadRecentImages().isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestRecentImageHistoryDigital)

} // namespace tst_RecentImageHistoryDigital

#include "tst_RecentImageHistoryDigital.moc"
