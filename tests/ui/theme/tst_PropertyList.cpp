#include "TestMain.h"

#include "DeepPropertyLists.h"
#include "ui/theme/PropertyList.h"

#include <QThread>

namespace tst_PropertyList {

using namespace deep_plist;

namespace {

// The value found by going levels lists deep, first item each time.
QVariant innermost(QVariant value, int levels)
{
    for (int i = 0; i < levels; ++i)
        value = value.toList().value(0);
    return value;
}

QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(TEMPELO_TEST_DATA "/theme/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPropertyList : public QObject
{
    Q_OBJECT

private slots:
    // Nothing deeper than the limit reaches the parser, whatever the format;
    // a refused file says so, so that it can be set aside.
    void nestingIsCheckedBeforeParsing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("levels");
        QTest::addColumn<std::optional<PropertyListFailure>>("failure");
        const int limit = propertyListMaxDepth;
        const std::optional<PropertyListFailure> read;
        QTest::newRow("xml at the limit") << nestedXml(limit) << limit << read;
        QTest::newRow("xml past the limit") << nestedXml(limit + 1) << 0
                                            << std::optional(PropertyListFailure::Refused);
        QTest::newRow("binary at the limit") << nestedBinary(limit) << limit << read;
        QTest::newRow("binary past the limit") << nestedBinary(limit + 1) << 0
                                               << std::optional(PropertyListFailure::Refused);
        // Markup inside a comment is no nesting.
        QByteArray commented = nestedXml(1);
        commented.insert(commented.indexOf("<array>"), "<!-- " + QByteArray("<array>").repeated(1000) + " -->");
        QTest::newRow("xml deep only in a comment") << commented << 1 << read;
        // The parser copies a shared object into every place that refers to it.
        QTest::newRow("binary objects shared, within bounds") << nestedBinary(10, true) << 10 << read;
        QTest::newRow("binary objects shared, 2^64 copies") << nestedBinary(limit, true) << 0
                                                            << std::optional(PropertyListFailure::Refused);
        QTest::newRow("binary reference cycle") << fixture("cycle.plist") << 0
                                                << std::optional(PropertyListFailure::Unreadable);
        QTest::newRow("xml closing the wrong element") << fixture("mismatched.plist") << 0
                                                       << std::optional(PropertyListFailure::Unreadable);
        QTest::newRow("too large") << QByteArray(propertyListMaxBytes + 1, ' ') << 0
                                   << std::optional(PropertyListFailure::Refused);
    }
    void nestingIsCheckedBeforeParsing()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, levels);
        QFETCH(std::optional<PropertyListFailure>, failure);
        std::optional<PropertyListFailure> reported;
        PropertyListFailure why = PropertyListFailure::Unreadable;
        const std::optional<QVariant> value = propertyListFromData(data, &why);
        if (!value)
            reported = why;
        QCOMPARE(reported, failure);
        if (value)
            QCOMPARE(innermost(*value, levels), QVariant(QStringLiteral("deep")));
    }

    // The library's parsers recurse once per level: 150,000 levels (2 MB of
    // XML) ran any stack out. A thread with a small stack of its own makes the
    // check independent of the stack the test runner happens to give.
    void deepDataDoesNotRunTheStackOut_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("xml") << nestedXml(150000);
        QTest::newRow("binary") << nestedBinary(150000);
    }
    void deepDataDoesNotRunTheStackOut()
    {
        QFETCH(QByteArray, data);
        bool read = true;
        PropertyListFailure why = PropertyListFailure::Unreadable;
        QThread *reader = QThread::create([&] { read = propertyListFromData(data, &why).has_value(); });
        reader->setStackSize(1024 * 1024);
        reader->start();
        QVERIFY(reader->wait(60000));
        delete reader;
        QVERIFY(!read);
        QCOMPARE(why, PropertyListFailure::Refused);
    }

    // What the limits leave alone still reads: a binary themes file.
    void binaryThemesRead()
    {
        const std::optional<QVariant> value = propertyListFromData(fixture("binary-themes.plist"));
        QVERIFY(value);
        const QVariantMap theme = value->toMap().value("Binary").toMap();
        QCOMPARE(theme.value("themeName").toString(), QString("Binary"));
        QCOMPARE(theme.value("sktechTitleTextFieldAlign").toLongLong(), 1);
        QCOMPARE(theme.value("sketchLinesColor").toList(), (QVariantList{0.25, 0.5, 0.75, 1.0}));
    }
};

TEMPELO_TEST_MAIN(TestPropertyList)

} // namespace tst_PropertyList

#include "tst_PropertyList.moc"
