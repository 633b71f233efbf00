#include "TestMain.h"
#include "ThemeResource.h"

#include "core/ColorHelpers.h"
#include "platform/UserDefaults.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tst_Ink {

class TestInk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initThemeResource(); }
    void cleanup() { InterfaceColors::restoreDefaults(); }

    // Whatever the style hands a role, the ink reads on its ground in every
    // state, keeps the style's colour where that already reads, and shows a
    // switched-off or placeholder ink quieter than the normal one.
    void inkReadsInEveryState_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("keptWhenNormal");
        // The faults seen: a light style's ink on Midnight's popover, white
        // digits on Daylight's panel, a white outline on a dark blue.
        QTest::newRow("dark text on Midnight popover") << QColor(0x17, 0x1a, 0x2e) << QColor(0x08, 0x08, 0x08)
                                                       << int(Ink::Kind::Text) << false;
        QTest::newRow("white digits on Daylight panel") << QColor(0xdd, 0xdf, 0xe3) << QColor(Qt::white)
                                                        << int(Ink::Kind::Text) << false;
        QTest::newRow("faint outline on dark blue") << QColor(0x10, 0x20, 0x60) << QColor(0x20, 0x30, 0x70)
                                                    << int(Ink::Kind::Mark) << false;
        QTest::newRow("white text on black") << QColor(Qt::black) << QColor(Qt::white) << int(Ink::Kind::Text)
                                             << true;
        QTest::newRow("grey mark on white, reads as a mark") << QColor(Qt::white) << QColor(0x80, 0x80, 0x80)
                                                             << int(Ink::Kind::Mark) << true;
        QTest::newRow("grey text on white, too faint as text") << QColor(Qt::white) << QColor(0x90, 0x90, 0x90)
                                                               << int(Ink::Kind::Text) << false;
        QTest::newRow("orange on orange") << QColor(0xff, 0x55, 0x00) << QColor(0xff, 0x66, 0x00)
                                          << int(Ink::Kind::Text) << false;
    }
    void inkReadsInEveryState()
    {
        QFETCH(QColor, ground);
        QFETCH(QColor, preferred);
        QFETCH(int, kind);
        QFETCH(bool, keptWhenNormal);
        const auto k = Ink::Kind(kind);
        const double needed = Ink::neededContrast(k);
        QCOMPARE(Ink::on(ground, preferred, k) == preferred, keptWhenNormal);
        for (Ink::State state : {Ink::State::Normal, Ink::State::Lit, Ink::State::Selected, Ink::State::SwitchedOff,
                                 Ink::State::Placeholder}) {
            const QColor ink = Ink::on(ground, preferred, k, state);
            // As a picture holds it: whole levels a channel.
            const QColor shown(ink.red(), ink.green(), ink.blue());
            QVERIFY2(contrastRatio(shown, ground) >= needed,
                     qPrintable(QStringLiteral("state %1: %2").arg(int(state)).arg(contrastRatio(shown, ground))));
        }
        const double normal = contrastRatio(Ink::on(ground, preferred, k), ground);
        QVERIFY(contrastRatio(Ink::on(ground, preferred, k, Ink::State::SwitchedOff), ground) <= normal + 0.01);
    }

    // Grounds named from the window inwards are composed: a translucent panel
    // lies over the window's colour, and a widget that names none takes its
    // parents'.
    void groundComposesNamedGrounds()
    {
        QWidget window;
        Ink::setGround(&window, QColor(0, 0, 0));
        auto *panel = new QWidget(&window);
        Ink::setGround(panel, QColor(255, 255, 255, 128));
        auto *inside = new QWidget(panel);
        const QColor ground = Ink::groundUnder(inside);
        QVERIFY(qAbs(ground.red() - 128) <= 1);
        QCOMPARE(Ink::groundUnder(&window), QColor(0, 0, 0));
        Ink::setGround(panel, QColor());
        QCOMPARE(Ink::groundUnder(inside), QColor(0, 0, 0));
    }

    // A 1-px line lights one row of pixels at full strength at 1×, from any
    // place the layout gives it; at 2× it stays two device pixels wide.
    void thinStrokesLandOnWholePixels_data()
    {
        QTest::addColumn<qreal>("y");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("rowsLit");
        QTest::newRow("on a pixel's edge, 1×") << 10.0 << 1.0 << 1;
        QTest::newRow("a third in, 1×") << 10.3 << 1.0 << 1;
        QTest::newRow("on a pixel's middle, 1×") << 10.5 << 1.0 << 1;
        QTest::newRow("a third in, 2×") << 10.3 << 2.0 << 2;
    }
    void thinStrokesLandOnWholePixels()
    {
        QFETCH(qreal, y);
        QFETCH(qreal, ratio);
        QFETCH(int, rowsLit);
        QImage picture(int(40 * ratio), int(40 * ratio), QImage::Format_ARGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(Ink::alignedLine(QLineF(5, y, 35, y), 1, ratio));
        }
        int lit = 0;
        for (int row = 0; row < picture.height(); ++row) {
            const QRgb pixel = picture.pixel(picture.width() / 2, row);
            if (pixel != qRgb(255, 255, 255)) {
                QCOMPARE(pixel, qRgb(0, 0, 0));
                ++lit;
            }
        }
        QCOMPARE(lit, rowsLit);
    }

    // Applying another style tells every follower once the whole style is in,
    // so an ink kept in a style sheet is taken again with the new colours.
    void followersTakeTheNewStyle()
    {
        QVERIFY(loadInterfaceThemes().contains(QStringLiteral("Midnight")));
        QWidget owner;
        QList<QColor> seen;
        Ink::follow(&owner, [&seen] { seen << InterfaceColors::worldClockPopoverBackgroundColor(); });
        QCOMPARE(seen.size(), 1);
        UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), QStringLiteral("Midnight"));
        QVERIFY(applySelectedInterfaceTheme());
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.last().name(), QStringLiteral("#171a2e"));
    }
};

TEMPELO_TEST_MAIN(TestInk)

} // namespace tst_Ink

#include "tst_Ink.moc"
