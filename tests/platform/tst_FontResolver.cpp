#include "TestMain.h"

#include "clocks/digital/DigitalTimeDrawKit.h"
#include "core/TimeTexts.h"
#include "platform/FontResolver.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cstdlib>

namespace tst_FontResolver {

class TestFontResolver : public QObject
{
    Q_OBJECT

private slots:
    // Every row must land on the face it names, on a machine set up from
    // scratch: a silently substituted face would change every clock's look.
    void everyRowResolvesToItsInstalledFace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("style");
        for (const auto &e : FontResolver::table())
            QTest::newRow(e.postScriptName) << QString::fromLatin1(e.postScriptName)
                                            << QString::fromLatin1(e.family)
                                            << QString::fromLatin1(e.styleName);
    }
    void everyRowResolvesToItsInstalledFace()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(QString, style);
        QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family + " is not installed"));
        QVERIFY(FontResolver::hasFont(name));
        const std::optional<QFont> f = FontResolver::font(name, 24);
        QVERIFY(f.has_value());
        const QFontInfo info(*f);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.styleName(), style);
        QCOMPARE(info.pixelSize(), 24);
    }

    void namesTheProgramStoresAreCovered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        const QString clockFonts = QStringLiteral(
            "AvenirNext-UltraLight|AvenirNext-Regular|BurnstownDam-Regular|Copperplate|Dotness|DS-Digital|"
            "HelveticaNeue|HelveticaNeue-Thin|HemiHeadRg-BoldItalic|Herculanum|Impact|MisterVampire|"
            "PrinceValiant|Raanana|RaananaBold|Starlight|Wallpoet|Webdings|Wedgie-Regular|Wednesday|"
            "WorldofWater-Regular|Xirod-Regular|ZeroHour-Regular");
        for (const QString &n : clockFonts.split('|'))
            QTest::newRow(qPrintable(n)) << n << (n != "Webdings");
        for (const char *n : {"DotNess", "DS-DIGITAL", "DS-Digital-Italic", "DINCondensed-Bold", "HelveticaNeue-Light",
                              "HelveticaNeue-UltraLight", "HelveticaNeue-CondensedBold", "HelveticaNeue-Bold",
                              "HelveticaNeue-Medium", "StintUltraCondensed-Regular", "Johanna", "Helvetica"})
            QTest::newRow(n) << QString::fromLatin1(n) << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("any case") << QStringLiteral("helveticaneue-thin") << true;
        QTest::newRow("family name, not PostScript") << QStringLiteral("Lato") << false;
    }
    void namesTheProgramStoresAreCovered()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QCOMPARE(FontResolver::hasFont(name), exists);
        QCOMPARE(FontResolver::font(name, 12).has_value(), exists);
    }

    void segmentFaceFallsBackForLetters()
    {
        const QFont f = *FontResolver::font("DS-Digital", 30);
        QCOMPARE(f.families(), QStringList({"DSEG7 Classic", "DSEG14 Classic"}));
    }

    // Seven segments cannot draw letters ("Mon" came out "Non", "PM" "Pn"):
    // a text with a letter in it is drawn wholly with fourteen segments,
    // digits alone keep seven; other faces are left as they are. The week
    // days of the digital and hybrid faces are fitted with "Moor".
    void lettersDrawWithFourteenSegments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("families");
        const QStringList both{"DSEG7 Classic", "DSEG14 Classic"};
        const QStringList letters{"DSEG14 Classic"};
        QTest::newRow("week day") << "DS-DIGITAL" << "Moor" << letters;
        QTest::newRow("month") << "DS-Digital" << "DEC" << letters;
        QTest::newRow("am/pm mark") << "DS-Digital" << "PM" << letters;
        QTest::newRow("a letter among digits") << "DS-Digital-Italic" << "09 Dec" << letters;
        QTest::newRow("digits") << "DS-Digital" << "12:30" << both;
        QTest::newRow("another face") << "HelveticaNeue" << "Mon" << QStringList{"TeX Gyre Heros"};
    }
    void lettersDrawWithFourteenSegments()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QStringList, families);
        const QFont base = *FontResolver::font(name, 20);
        QCOMPARE(FontResolver::forText(base, text).families(), families);
        // The faces fit their texts through the same door.
        QCOMPARE(fontToFit(text, base, 80, 30).families(), families);
        const QFont drawn = FontResolver::forText(base, text);
        QCOMPARE(QFontInfo(drawn).family(), families.first());
        QCOMPARE(QFontInfo(drawn).italic(), base.italic());
    }

    // People see the face that draws a font, not the name it is stored
    // under; each of the nineteen time styles shows a face of its own.
    void displayNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("thin cut") << "HelveticaNeue-Thin" << "Lato Thin";
        QTest::newRow("regular cut") << "HelveticaNeue" << "TeX Gyre Heros";
        QTest::newRow("segments") << "DS-DIGITAL" << "DSEG7 Classic";
        QTest::newRow("no such font") << "Webdings" << "Webdings";
    }
    void displayNames()
    {
        QFETCH(QString, name);
        QTEST(FontResolver::displayName(name), "shown");
    }
    // Two time styles in one family are told apart by weight or slant: a
    // step of one weight (a hairline beside a thin cut) looks the same.
    void timeStylesLookApart()
    {
        struct Face
        {
            QString style;
            QString family;
            int weight;
            bool italic;
        };
        QList<Face> faces;
        for (const QString &style : DigitalTimeDrawKit::timeFonts()) {
            const QFontInfo info(FontResolver::fontOrDefault(style, 24));
            faces.append({style, info.family(), int(info.weight()), info.italic()});
        }
        QCOMPARE(faces.size(), 19);
        for (int i = 0; i < faces.size(); ++i)
            for (int j = i + 1; j < faces.size(); ++j) {
                const Face &a = faces[i];
                const Face &b = faces[j];
                if (a.family == b.family && a.italic == b.italic)
                    QVERIFY2(std::abs(a.weight - b.weight) >= 200,
                             qPrintable(a.style + " and " + b.style + " both draw in " + a.family));
            }
    }

    void defaultIsAlwaysUsable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<int>("pixels");
        QTest::newRow("missing font") << "Webdings" << qreal(17) << 17;
        QTest::newRow("resolved font") << "HelveticaNeue-Thin" << qreal(17.4) << 17;
        QTest::newRow("zero size") << "Webdings" << qreal(0) << 1;
        QTest::newRow("negative size") << "Impact" << qreal(-5) << 1;
        QTest::newRow("not a number") << "Impact" << qreal(std::nan("")) << 1;
    }
    void defaultIsAlwaysUsable()
    {
        QFETCH(QString, name);
        QFETCH(qreal, size);
        QFETCH(int, pixels);
        const QFont f = FontResolver::fontOrDefault(name, size);
        QCOMPARE(f.pixelSize(), pixels);
        QVERIFY(QFontMetricsF(f).horizontalAdvance("12:30") > 0);
    }
};

TEMPELO_TEST_MAIN(TestFontResolver)

} // namespace tst_FontResolver

#include "tst_FontResolver.moc"
