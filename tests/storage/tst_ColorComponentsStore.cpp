/*
 * Tests that ColorComponentsStore keeps colours unchanged in the database: rows are inserted, read
 * back by the returned id and removed. The tests share one database opened at the start, and some
 * rows stay behind, so a test must rely on its own ids and not on row counts.
 */
#include "TestMain.h"

#include "storage/ObjectDatabase.h"
#include "storage/ColorComponentsStore.h"

namespace tst_ColorComponentsStore {

class TestColorComponentsStore : public QObject
{
    Q_OBJECT
    QSqlDatabase m_db;

private slots:
    void initTestCase()
    {
        m_db = ObjectDatabase::openDatabase("colours", tempelo_test::homeDir() + "/colours.sqlite");
        QVERIFY(m_db.isOpen());
    }

    void rowsRoundTrip_data()
    {
        QTest::addColumn<float>("alpha");
        QTest::addColumn<float>("red");
        QTest::addColumn<float>("green");
        QTest::addColumn<float>("blue");
        QTest::newRow("plain constructor") << 0.0f << 0.0f << 0.0f << 0.0f;
        QTest::newRow("opaque white") << 1.0f << 1.0f << 1.0f << 1.0f;
        // Fractions such as 0.594 have no exact binary form, so they would show any rounding on
        // the way through the database; 0 and 1 would not.
        QTest::newRow("nearest float of 0.594") << 0.1f << 0.594f << 0.004f << 0.086f;
    }
    void rowsRoundTrip()
    {
        QFETCH(float, alpha);
        QFETCH(float, red);
        QFETCH(float, green);
        QFETCH(float, blue);
        const ColorComponentsStore::Row row{alpha, red, green, blue};
        const std::optional<qint64> id = ColorComponentsStore::insert(m_db, row);
        QVERIFY(id);
        const std::optional<ColorComponentsStore::Row> back = ColorComponentsStore::read(m_db, *id);
        QVERIFY(back);
        // Bit-exact: the stored double is the float widened.
        QCOMPARE(back->alpha, alpha);
        QCOMPARE(back->red, red);
        QCOMPARE(back->green, green);
        QCOMPARE(back->blue, blue);
        QVERIFY(ColorComponentsStore::remove(m_db, *id));
        // Reading a removed id gives an empty optional.
        QVERIFY(!ColorComponentsStore::read(m_db, *id));
    }

    void eachInsertIsItsOwnRow()
    {
        // Equal colours are not merged. If they shared a row, removing one owner's colour would
        // also take the other's.
        const auto a = ColorComponentsStore::insert(m_db, {1.0f, 1.0f, 1.0f, 1.0f});
        const auto b = ColorComponentsStore::insert(m_db, {1.0f, 1.0f, 1.0f, 1.0f});
        QVERIFY(a && b && *a != *b);
        QVERIFY(ColorComponentsStore::remove(m_db, *a));
        QVERIFY(ColorComponentsStore::read(m_db, *b));
        QVERIFY(ColorComponentsStore::remove(m_db, 424242)); // nothing there is no failure

        const ColorComponents colour(0.5f, 0.25f, 0.125f, 1.0f);
        // Row::from and components() must undo each other; four different values reveal swapped
        // channels.
        const auto c = ColorComponentsStore::insert(m_db, ColorComponentsStore::Row::from(colour));
        QVERIFY(c);
        QCOMPARE(ColorComponentsStore::read(m_db, *c)->components(), colour);
    }
};

TEMPELO_TEST_MAIN(TestColorComponentsStore)

} // namespace tst_ColorComponentsStore

#include "tst_ColorComponentsStore.moc"
