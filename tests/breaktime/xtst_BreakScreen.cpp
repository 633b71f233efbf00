#include "FakeOneShots.h"
#include "TestMain.h"
#include "X11Process.h"

#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeGradient.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeQuoteView.h"
#include "breaktime/BreakTimeWindow.h"
#include "breaktime/YogaPoseFigure.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/LightButtonStandard.h"

#include <QPointer>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>

namespace xtst_BreakScreen {

// Breaks on a real X server: each kind of content on the full screen (saved
// as screenshots beside the build), a skip by mouse, and an enforced break.
class TestBreakScreen : public QObject
{
    Q_OBJECT

    QTcpServer m_facts;

    static QString shotFolder()
    {
        const QString folder = QStringLiteral(TEMPELO_BIN_DIR "/../screenshots");
        QDir().mkpath(folder);
        return folder;
    }

    // Whether the screen shows the break: the gradient fills it and the text
    // sits on its darker box. `shot` gets the screen, `seen` the colours read.
    static bool showsBreak(BreakTimeWindow *window, int gradient, QImage *shot, QString *seen)
    {
        const QColor first = BreakTimeGradient::startColor(gradient), last = BreakTimeGradient::endColor(gradient);
        BreakTimeQuoteView *view = window->content()->breakTimeInfoTextView();
        *shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QColor corner = shot->pixelColor(0, shot->height() - 1);
        const QRect box = view->boxRect().toRect().translated(view->mapTo(window, QPoint(0, 0)));
        // Text may reach the box's edge: its darkest pixel there is the box.
        QColor inside = Qt::white;
        for (int y = box.top() + 10; y <= box.bottom() - 10; ++y) {
            const QColor c = shot->pixelColor(box.left() + 3, y);
            if (c.lightness() < inside.lightness())
                inside = c;
        }
        const QColor outside = shot->pixelColor(box.left() - 20, box.center().y());
        *seen = corner.name() + QLatin1Char(' ') + inside.name() + QLatin1Char(' ') + outside.name();
        return std::abs(corner.red() - first.red()) + std::abs(corner.red() - last.red())
                   < std::abs(first.red() - last.red()) + 12
               && inside.lightness() + 20 < outside.lightness();
    }

private slots:
    void initTestCase()
    {
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/x.json"));
        registerDefaultSettings();
        BreakTimeOptions::loadBreakTimeOptions();
        BreakTimeOptions::enableBreakTime = true;
        // The fun-fact service of this test.
        QVERIFY(m_facts.listen(QHostAddress::LocalHost));
        connect(&m_facts, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_facts.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    const QByteArray body = "1969 is the year that the first people walk on the Moon.";
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
        qputenv("TEMPELO_URL_BASE", QByteArray("http://127.0.0.1:") + QByteArray::number(m_facts.serverPort()));
    }

    void eachContent_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("gradient");
        QTest::addColumn<QString>("name");
        QTest::newRow("quote") << 0 << 0 << "quote";
        QTest::newRow("exercise") << 1 << 7 << "exercise";
        QTest::newRow("fun fact") << 2 << 14 << "funfact";
        QTest::newRow("joke") << 3 << 21 << "joke";
    }
    void eachContent()
    {
        QFETCH(int, content);
        QFETCH(int, gradient);
        QFETCH(QString, name);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::infoContent = content;
        BreakTimeOptions::currentBackground = gradient;
        BreakTimeOptions::enforceBreakTime = false;
        isBreakScreenShowing = true;
        QPointer<BreakTimeWindow> window = BreakTimeWindow::openBreak();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        BreakTimeActiveWindowMainScreen *screen = window->content();
        QTRY_VERIFY_WITH_TIMEOUT(!screen->breakTimeInfoTextView()->quote().isEmpty(), tempelo_test::stretched(5000));
        if (content == 2)
            QVERIFY(screen->breakTimeInfoTextView()->quote().contains(QStringLiteral("Moon")));
        QCOMPARE(screen->healtAdviceImage()->isVisible(), content == 1);
        QCOMPARE(window->geometry(), QGuiApplication::primaryScreen()->geometry());

        // A busy machine may show the window some time after it is mapped, so
        // the screen is read again until it shows the break.
        QImage shot;
        QString seen;
        const bool shown = tempelo_test::waitUntil([&] { return showsBreak(window, gradient, &shot, &seen); },
                                                   tempelo_test::stretched(5000));
        QVERIFY(shot.save(shotFolder() + QStringLiteral("/break-%1.png").arg(name)));
        QVERIFY2(shown, qPrintable(seen));
        QVERIFY(screen->isCountingDown());

        // A skip with the mouse ends the break and arms the next one.
        QTest::mouseClick(screen->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!window || !window->isVisible());
        QVERIFY(!isBreakScreenShowing);
        QCOMPARE(BreakTimeMechanism::pending(), BreakTimeMechanism::Pending::prepareForBreak);
        QTRY_VERIFY(!window);
    }

    void enforced()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::infoContent = 0;
        BreakTimeOptions::enforceBreakTime = true;
        isBreakScreenShowing = true;
        QPointer<BreakTimeWindow> window = BreakTimeWindow::openBreak();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        BreakTimeActiveWindowMainScreen *screen = window->content();
        QCOMPARE(screen->closeButton()->title(), QStringLiteral("You can't skip this break"));
        QTRY_VERIFY_WITH_TIMEOUT(!screen->breakTimeInfoTextView()->quote().isEmpty(), tempelo_test::stretched(5000));
        QImage shot;
        QString seen;
        const bool shown = tempelo_test::waitUntil(
            [&] { return showsBreak(window, BreakTimeOptions::currentBackground, &shot, &seen); },
            tempelo_test::stretched(5000));
        QVERIFY(shot.save(shotFolder() + QStringLiteral("/break-enforced.png")));
        QVERIFY2(shown, qPrintable(seen));
        QTest::mouseClick(screen->closeButton(), Qt::LeftButton);
        window->close();
        // What the click and the close put off for later (a window deleted
        // on close goes so) is done by the time an object deleted after
        // them has gone.
        QPointer<QObject> after = new QObject;
        after->deleteLater();
        QTRY_VERIFY(!after);
        QVERIFY(window && window->isVisible());
        QVERIFY(isBreakScreenShowing);
        screen->endBreak(true);
        QTRY_VERIFY(!window);
        QVERIFY(!isBreakScreenShowing);
    }
};

TEMPELO_TEST_MAIN(TestBreakScreen)

} // namespace xtst_BreakScreen

#include "xtst_BreakScreen.moc"
