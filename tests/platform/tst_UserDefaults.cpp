#include "TestMain.h"

#include "platform/UserDefaults.h"

#include <QJsonDocument>

class TestUserDefaults : public QObject
{
    Q_OBJECT
    QString path() const { return tempelo_test::homeDir() + "/ud/" + QTest::currentTestFunction() + ".json"; }

private slots:
    void roundTripKeepsKinds()
    {
        {
            UserDefaults d(path());
            d.setBool("b", true);
            d.setInteger("i", 24);
            d.setDouble("d", 0.594);
            d.setString("s", "Mo|Tu");
            d.setObject("l", QVariantList{1, 0.5, "x", true});
            d.setObject("m", QVariantMap{{"0", false}, {"23", true}});
            d.setObject("data", QByteArray("\x00\x01\xff", 3));
            QVERIFY(d.synchronize());
        }
        UserDefaults d(path());
        QCOMPARE(d.object("b").typeId(), int(QMetaType::Bool));
        QVERIFY(d.boolForKey("b"));
        QCOMPARE(d.integerForKey("i"), 24);
        QCOMPARE(d.doubleForKey("d"), 0.594);
        QCOMPARE(d.stringForKey("s"), QString("Mo|Tu"));
        const QVariantList l = d.arrayForKey("l");
        QCOMPARE(l.size(), 4);
        QCOMPARE(l.at(3).typeId(), int(QMetaType::Bool));
        QCOMPARE(l.at(1).toDouble(), 0.5);
        QCOMPARE(d.dictionaryForKey("m").value("23").toBool(), true);
        QCOMPARE(d.object("data").toByteArray(), QByteArray("\x00\x01\xff", 3));
    }

    void missingOrMistypedReadsRegisteredDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("missing bool") << QVariant() << "bool" << QVariant(true);
        QTest::newRow("string for bool") << QVariant("false") << "bool" << QVariant(true);
        QTest::newRow("number for bool") << QVariant(0) << "bool" << QVariant(true);
        QTest::newRow("bool for int") << QVariant(false) << "int" << QVariant(7);
        QTest::newRow("fraction for int") << QVariant(1.5) << "int" << QVariant(7);
        QTest::newRow("whole double for int") << QVariant(3.0) << "int" << QVariant(3);
        QTest::newRow("string for string") << QVariant("x") << "string" << QVariant("x");
        QTest::newRow("number for string") << QVariant(3) << "string" << QVariant("def");
        QTest::newRow("map for list") << QVariant(QVariantMap{{"a", 1}}) << "list" << QVariant(QVariantList{});
    }
    void missingOrMistypedReadsRegisteredDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, kind);
        QFETCH(QVariant, expected);
        UserDefaults d(path() + QTest::currentDataTag());
        d.registerDefaults({{"bool", true}, {"int", 7}, {"string", "def"}, {"list", QVariantList{}}});
        d.setObject(kind, stored);
        if (kind == "bool")
            QCOMPARE(d.boolForKey(kind), expected.toBool());
        else if (kind == "int")
            QCOMPARE(d.integerForKey(kind), expected.toLongLong());
        else if (kind == "string")
            QCOMPARE(d.stringForKey(kind), expected.toString());
        else
            QCOMPARE(d.arrayForKey(kind), expected.toList());
    }

    void removeBringsDefaultBackAndRegistrationIsNotPersisted()
    {
        {
            UserDefaults d(path());
            d.registerDefaults({{"k", 1}});
            d.setInteger("k", 5);
            QCOMPARE(d.integerForKey("k"), 5);
            d.removeObject("k");
            QCOMPARE(d.integerForKey("k"), 1);
            d.setInteger("other", 2);
            QVERIFY(d.synchronize());
        }
        QFile f(path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        QVERIFY(!o.contains("k"));
        QCOMPARE(o.value("other").toInt(), 2);
    }

    void removePersistentDomainKeepsRegistered()
    {
        UserDefaults d(path());
        d.registerDefaults({{"LastAppVersion", "0"}});
        d.setString("LastAppVersion", "2.1.0");
        d.setString("x", "y");
        d.removePersistentDomain();
        QVERIFY(d.synchronize());
        QCOMPARE(d.stringForKey("LastAppVersion"), QString("0"));
        QVERIFY(!d.object("x").isValid());
        UserDefaults reread(path());
        QVERIFY(reread.persistentDomain().isEmpty());
    }

    void corruptFileIsMovedAsideAndReadsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("{not json");
        QTest::newRow("array root") << QByteArray("[1,2]");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
    }
    void corruptFileIsMovedAsideAndReadsEmpty()
    {
        QFETCH(QByteArray, content);
        const QString p = path() + QTest::currentDataTag();
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        UserDefaults d(p);
        d.registerDefaults({{"k", true}});
        QVERIFY(d.persistentDomain().isEmpty());
        QVERIFY(d.boolForKey("k"));
        QVERIFY(!d.movedAsidePath().isEmpty());
        QVERIFY(QFile::exists(d.movedAsidePath()));
        QVERIFY(!QFile::exists(p));
        d.setBool("k", false);
        QVERIFY(d.synchronize());
        QVERIFY(UserDefaults(p).hasPersistentValue("k"));
    }

    void pendingChangesAreWrittenOnDestruction()
    {
        {
            UserDefaults d(path());
            d.setString("late", "v");
        }
        QCOMPARE(UserDefaults(path()).stringForKey("late"), QString("v"));
    }

    void unwritableLocationReportsFailure()
    {
        UserDefaults d("/proc/forbidden/defaults.json");
        d.setBool("x", true);
        QVERIFY(!d.synchronize());
    }
};

TEMPELO_TEST_MAIN(TestUserDefaults)
#include "tst_UserDefaults.moc"
