#include "ReservingPanel.h"
#include "TestMain.h"
#include "X11Atoms.h"
#include "X11Process.h"

#include "platform/StripStatusItemHost.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

namespace xtst_StripStatusItemHost {

using Item = StatusItemHost::Item;
using tempelo_test::ReservingPanel;

// The strip stands inside the room the desktop's panels leave, on a real X
// server under a real window manager, whether a panel came before the strip
// or after it, and goes back when the panel leaves.
class TestStripStatusItemHostX11 : public QObject
{
    Q_OBJECT

    QProcess m_wm;

    static void fill(StripStatusItemHost &host)
    {
        for (Item item : {Item::Menu, Item::WorldClock, Item::Alarms})
            host.setItem(item, QIcon(), QStringLiteral("item"), [](const QRect &) {});
    }

    // Waits until the strip is shown inside `area` on the X server.
    static bool standsInside(const ReservingPanel &panel, StripStatusItemHost &host, const QRect &area, QRect *seen)
    {
        return tempelo_test::waitUntil(
            [&] {
                QCoreApplication::processEvents();
                *seen = host.strip()->isVisible() ? panel.placeOf(xcb_window_t(host.strip()->winId())) : QRect();
                // At its full width: a strip still growing may yet cross the edge.
                return seen->size() == host.strip()->size() && area.contains(*seen);
            },
            20000);
    }

    static QString describe(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private slots:
    // Once the manager has taken the screen it may still be starting up and
    // pass a panel by; the cases begin when a panel's room is seen reserved.
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QRect whole;
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         ReservingPanel panel;
                         whole = panel.workArea();
                         if (whole.isEmpty())
                             return false;
                         panel.show(ReservingPanel::Top, 20);
                         return tempelo_test::waitUntil([&] { return panel.workArea() != whole; }, 3000);
                     },
                     60000),
                 "the window manager reserves no room for panels");
        QVERIFY(tempelo_test::waitUntil([&] { return ReservingPanel().workArea() == whole; }, 20000));
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void staysInTheRoomPanelsLeave_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<bool>("panelFirst");
        QTest::newRow("a top panel there before") << int(ReservingPanel::Top) << 48 << true;
        QTest::newRow("a top panel that comes later") << int(ReservingPanel::Top) << 48 << false;
        QTest::newRow("a wide right panel that comes later") << int(ReservingPanel::Right) << 700 << false;
    }
    void staysInTheRoomPanelsLeave()
    {
        QFETCH(int, edge);
        QFETCH(int, thickness);
        QFETCH(bool, panelFirst);
        ReservingPanel panel;
        QVERIFY(panel.connected());
        const QRect whole = panel.workArea();

        const auto reserve = [&](QRect *area) {
            panel.show(ReservingPanel::Edge(edge), thickness);
            return tempelo_test::waitUntil(
                [&] {
                    *area = panel.workArea();
                    return *area != whole && !area->isEmpty();
                },
                20000);
        };
        QRect area = whole;
        if (panelFirst)
            QVERIFY2(reserve(&area), qPrintable(QStringLiteral("the panel reserved no room: %1").arg(describe(area))));
        StripStatusItemHost host;
        fill(host);
        QRect seen;
        if (!panelFirst) {
            QVERIFY2(standsInside(panel, host, area, &seen), qPrintable(describe(seen)));
            QVERIFY2(reserve(&area), qPrintable(QStringLiteral("the panel reserved no room: %1").arg(describe(area))));
        }
        QVERIFY2(standsInside(panel, host, area, &seen),
                 qPrintable(QStringLiteral("strip at %1, room left %2").arg(describe(seen), describe(area))));
        // At its corner of the room, not anywhere inside it.
        QVERIFY2(seen.top() - area.top() <= StripStatusItemHost::screenMargin
                     && area.right() - seen.right() <= StripStatusItemHost::screenMargin,
                 qPrintable(QStringLiteral("strip at %1, room left %2").arg(describe(seen), describe(area))));

        // The panel gone, the strip takes its corner of the whole screen again.
        panel.remove();
        const QSize size = host.strip()->size();
        const QRect corner(whole.right() + 1 - StripStatusItemHost::screenMargin - size.width(),
                           whole.top() + StripStatusItemHost::screenMargin, size.width(), size.height());
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         QCoreApplication::processEvents();
                         seen = panel.placeOf(xcb_window_t(host.strip()->winId()));
                         return seen == corner;
                     },
                     20000),
                 qPrintable(QStringLiteral("strip at %1, not %2").arg(describe(seen), describe(corner))));
    }

    // The strip never takes the keyboard, so it is never the active window:
    // each item's tip shows all the same under the resting pointer, with the
    // item's own text, and goes once the pointer has left.
    void itemsShowTheirTips()
    {
        StripStatusItemHost host;
        const QList<QPair<Item, QString>> items{
            {Item::Menu, QStringLiteral("Tempelo PRO")},
            {Item::WorldClock, QStringLiteral("World clocks")},
            {Item::Alarms, QStringLiteral("Alarms")}};
        for (const auto &[item, tip] : items)
            host.setItem(item, QIcon(), tip, [](const QRect &) {});
        ReservingPanel x11;
        QRect seen;
        QVERIFY2(standsInside(x11, host, x11.workArea(), &seen), qPrintable(describe(seen)));
        const auto shownTip = []() -> QString {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->inherits("QTipLabel"))
                    return w->property("text").toString();
            return {};
        };
        for (const auto &[item, tip] : items) {
            QCursor::setPos(0, 0);
            QTRY_VERIFY_WITH_TIMEOUT(shownTip().isEmpty(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!host.strip()->underMouse(), 10000);
            const QRect button = host.anchorRect(item);
            QVERIFY(!button.isEmpty());
            // A tip waits for a move over the item: the move that enters the
            // strip only enters it.
            QCursor::setPos(button.center() + QPoint(1, 1));
            QTRY_VERIFY_WITH_TIMEOUT(host.strip()->underMouse(), 10000);
            QCursor::setPos(button.center());
            QTRY_COMPARE_WITH_TIMEOUT(shownTip(), tip, 10000);
            QVERIFY(!host.strip()->isActiveWindow());
        }
        QCursor::setPos(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(shownTip().isEmpty(), 10000);
    }
};

TEMPELO_TEST_MAIN(TestStripStatusItemHostX11)

} // namespace xtst_StripStatusItemHost

#include "xtst_StripStatusItemHost.moc"
