#include "TestMain.h"

#include "ButtonEvents.h"
#include "KeyboardSteps.h"

#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"

#include <QCursor>
#include <QEnterEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace tst_PopUpListKeys {

// A pop-up button's list driven by the keyboard alone, in a window that holds
// the button and one more stop, with keys sent through the window system as
// the user types them.
class TestPopUpListKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    PopUpBorderedButton *m_button = nullptr;

    CustomPopoverWithButtons *list() const { return m_button->popupViewWithButtons(); }

    // The rows as the eye reads them, top to bottom.
    QList<PopButton *> rowsDown() const
    {
        QList<PopButton *> rows = list()->rows();
        std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        return rows;
    }

    // The lit row's title; none when no row is lit; every lit row when more are.
    QString lit() const
    {
        QStringList titles;
        for (PopButton *row : list()->rows())
            if (row->isHighlighted())
                titles << row->fullTitle();
        return titles.join(',');
    }

    static void type(QWidget *window, int key)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
    }

    void openByKey(int key)
    {
        m_button->setFocus(Qt::TabFocusReason);
        type(m_window.get(), key);
        QVERIFY(m_button->isListShown());
    }

    void make(const QStringList &titles, const QString &current)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 120);
        auto *field = new QLineEdit(m_window.get());
        field->setGeometry(10, 60, 140, 24);
        m_button = new PopUpBorderedButton(m_window.get());
        m_button->setGeometry(10, 10, 140, 30);
        m_button->setButtonTitles(titles.join('|'));
        m_button->setTitle(current);
        tempelo_test::showActive(m_window.get());
    }

    // Thirty titles, as long as the font list.
    static QStringList fonts()
    {
        QStringList titles;
        for (int i = 1; i <= 30; ++i)
            titles << QStringLiteral("Font %1").arg(i, 2, 10, QLatin1Char('0'));
        return titles;
    }

private slots:
    void initTestCase() { AnimatedValue::setAnimationsEnabled(false); }
    void cleanup()
    {
        m_window.reset();
        // Off every window the next case opens.
        QCursor::setPos(QPoint(5000, 5000));
    }

    // Opened by a key, the list lights the current choice (the top row when
    // none is); opened by the pointer, no row until an arrow, which moves on
    // from the choice as every arrow moves. The arrows go round the rows.
    void arrowsMoveTheLight_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("opener");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("lit");
        const int space = Qt::Key_Space, ret = Qt::Key_Return, down = Qt::Key_Down, up = Qt::Key_Up;
        const int pointer = 0;
        QTest::newRow("Space lights the choice") << "Green" << space << QList<int>{} << "Green";
        QTest::newRow("Return lights the choice") << "Green" << ret << QList<int>{} << "Green";
        QTest::newRow("no choice: the top row") << "Grey" << space << QList<int>{} << "Red";
        QTest::newRow("Down") << "Green" << space << QList<int>{down} << "Blue";
        QTest::newRow("Up") << "Green" << space << QList<int>{up} << "Red";
        QTest::newRow("Down from the bottom") << "Blue" << space << QList<int>{down} << "Red";
        QTest::newRow("Up from the top") << "Red" << space << QList<int>{up} << "Blue";
        QTest::newRow("opened by the pointer") << "Green" << pointer << QList<int>{} << "";
        QTest::newRow("pointer, then Down") << "Green" << pointer << QList<int>{down} << "Blue";
        QTest::newRow("pointer, then Up") << "Green" << pointer << QList<int>{up} << "Red";
        QTest::newRow("pointer, no choice, then Up") << "Grey" << pointer << QList<int>{up} << "Blue";
    }
    void arrowsMoveTheLight()
    {
        QFETCH(QString, current);
        QFETCH(int, opener);
        QFETCH(QList<int>, keys);
        QFETCH(QString, lit);
        make({"Red", "Green", "Blue"}, current);
        if (opener)
            openByKey(opener);
        else
            button_events::press(m_button);
        QVERIFY(m_button->isListShown());
        for (int key : keys)
            type(list(), key);
        QCOMPARE(this->lit(), lit);
        // The pointer entering another row takes the light along.
        if (!lit.isEmpty()) {
            PopButton *other = rowsDown().first()->fullTitle() == lit ? rowsDown().last() : rowsDown().first();
            button_events::enter(other);
            QCOMPARE(this->lit(), other->fullTitle());
        }
    }

    // Opened by a key over the resting pointer, as the window system tells
    // the row under it that the pointer came in: the choice stays lit and the
    // keys go on from it. Once the pointer moves, the row under it lights.
    void restingPointerTakesNoLight()
    {
        make({"Red", "Green", "Blue"}, "Green");
        // Over the top row, where the list opens again.
        openByKey(Qt::Key_Space);
        const QPoint rest = rowsDown().first()->mapToGlobal(QPoint(30, 12));
        type(list(), Qt::Key_Escape);
        QVERIFY(!m_button->isListShown());
        QCursor::setPos(rest);
        QTRY_COMPARE(QCursor::pos(), rest);
        openByKey(Qt::Key_Space);
        PopButton *top = rowsDown().first();
        QCOMPARE(top->fullTitle(), QStringLiteral("Red"));
        QCOMPARE(top->mapToGlobal(QPoint(30, 12)), rest);
        const QPointF local = top->mapFromGlobal(QPointF(rest));
        QEnterEvent arrived(local, local, QPointF(rest));
        QApplication::sendEvent(top, &arrived);
        QCOMPARE(lit(), QStringLiteral("Green"));
        type(list(), Qt::Key_Down);
        QCOMPARE(lit(), QStringLiteral("Blue"));
        QCursor::setPos(rest + QPoint(4, 0));
        QTRY_COMPARE(lit(), QStringLiteral("Red"));
    }

    // Return and Space choose the lit row as a click does; Esc closes and
    // changes nothing. Either way the focus is back on the button and the
    // window stays.
    void keysChooseOrClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << "Blue" << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << "Blue" << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << "Blue" << 1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "Green" << 0;
    }
    void keysChooseOrClose()
    {
        QFETCH(int, key);
        QFETCH(QString, title);
        QFETCH(int, clicks);
        make({"Red", "Green", "Blue"}, "Green");
        QSignalSpy spy(m_button, &QAbstractButton::clicked);
        openByKey(Qt::Key_Space);
        type(list(), Qt::Key_Down);
        type(list(), key);
        QVERIFY(!m_button->isListShown());
        QCOMPARE(m_button->title(), title);
        QCOMPARE(spy.count(), clicks);
        QVERIFY(m_window->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), m_button);
        // Opened again by the pointer, the list shows no light left over.
        button_events::press(m_button);
        QVERIFY(m_button->isListShown());
        QCOMPARE(lit(), QString());
    }

    // In a list longer than it shows (the fonts), the lit row is always in
    // sight: the arrows scroll past the last visible row and the first, and
    // round from one end to the other.
    void arrowsScrollTheLitRowIntoView_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step");
        QTest::newRow("Down") << int(Qt::Key_Down) << 1;
        QTest::newRow("Up") << int(Qt::Key_Up) << -1;
    }
    void arrowsScrollTheLitRowIntoView()
    {
        QFETCH(int, key);
        QFETCH(int, step);
        QStringList titles;
        for (int i = 1; i <= 30; ++i)
            titles << QStringLiteral("Font %1").arg(i, 2, 10, QLatin1Char('0'));
        make(titles, titles.at(14));
        openByKey(Qt::Key_Space);
        const QList<PopButton *> rows = rowsDown();
        QCOMPARE(rows.size(), titles.size());
        const QWidget *viewport = list()->scroller()->viewport();
        QVERIFY(viewport->height() < rows.size() * rows.first()->height());
        qsizetype at = rows.indexOf(qobject_cast<PopButton *>(QApplication::focusWidget()));
        QVERIFY(at >= 0);
        for (qsizetype n = 0; n < rows.size() + 2; ++n) {
            type(list(), key);
            at = (at + step + rows.size()) % rows.size();
            PopButton *row = rows.at(at);
            QCOMPARE(lit(), row->fullTitle());
            // Top to bottom in the viewport; the scroll bar takes some width.
            const QRect seen(row->mapTo(viewport, QPoint(0, 0)), row->size());
            QVERIFY2(seen.top() >= 0 && seen.bottom() < viewport->height(),
                     qPrintable(QStringLiteral("%1 at %2, %3 in a list %4 high")
                                    .arg(row->fullTitle())
                                    .arg(seen.top())
                                    .arg(seen.bottom())
                                    .arg(viewport->height())));
        }
    }

    // Home and End light the first and the last row of a long list and
    // bring it into sight, wherever the light was.
    void homeAndEndReachTheEnds_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("lit");
        QTest::newRow("End") << int(Qt::Key_End) << "Font 30";
        QTest::newRow("Home") << int(Qt::Key_Home) << "Font 01";
    }
    void homeAndEndReachTheEnds()
    {
        QFETCH(int, key);
        QFETCH(QString, lit);
        make(fonts(), QStringLiteral("Font 15"));
        openByKey(Qt::Key_Space);
        type(list(), key);
        QCOMPARE(this->lit(), lit);
        auto *row = qobject_cast<PopButton *>(QApplication::focusWidget());
        QVERIFY(row);
        const QWidget *viewport = list()->scroller()->viewport();
        const QRect seen(row->mapTo(viewport, QPoint(0, 0)), row->size());
        QVERIFY(seen.top() >= 0 && seen.bottom() < viewport->height());
    }

    // The eleven-row list of a button low on the screen opens above it, and
    // one in a corner shifts onto the screen: every row lies on the
    // screen's available area, wherever the button is.
    void listLiesOnTheScreen_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("above");
        QTest::newRow("lowest button") << "bottom" << true;
        QTest::newRow("bottom right corner") << "bottom right" << true;
        QTest::newRow("right edge, room below") << "top right" << false;
        QTest::newRow("room below") << "top" << false;
    }
    void listLiesOnTheScreen()
    {
        QFETCH(QString, where);
        QFETCH(bool, above);
        make(fonts(), QStringLiteral("Font 30"));
        const QRect area = m_window->screen()->availableGeometry();
        const int x = where.contains("right") ? area.right() + 1 - 160 : area.left() + 20;
        const int y = where.contains("bottom") ? area.bottom() + 1 - 45 : area.top() + 20;
        m_window->move(x, y);
        QTRY_COMPARE(m_window->frameGeometry().topLeft(), QPoint(x, y));
        openByKey(Qt::Key_Space);
        QCOMPARE(list()->height(), 11 * 25);
        const QRect shown(list()->pos(), list()->size());
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("list at %1,%2 %3x%4 on %5,%6 %7x%8")
                                                      .arg(shown.x()).arg(shown.y())
                                                      .arg(shown.width()).arg(shown.height())
                                                      .arg(area.x()).arg(area.y())
                                                      .arg(area.width()).arg(area.height())));
        const QRect button(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
        QVERIFY(!shown.intersects(button));
        QCOMPARE(shown.bottom() < button.top(), above);
    }

};

TEMPELO_TEST_MAIN(TestPopUpListKeys)

} // namespace tst_PopUpListKeys

#include "tst_PopUpListKeys.moc"
