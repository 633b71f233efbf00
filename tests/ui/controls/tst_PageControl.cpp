/*
 * Checks a row of page knobs by itself and bound to a QStackedWidget. By itself the row is laid
 * out from its size and page count, and a click on a knob moves the selection and sends one
 * action. Bound, knob clicks and steps to the next or previous tab change the stack's page, and
 * the step buttons are hidden at the ends. The way back, from stack to knob marker, depends on the
 * animation switch, so the slide case turns that on before it changes pages.
 */
#include "TestMain.h"

#include "ui/controls/navigation/PageControlKnobView.h"
#include "ui/controls/navigation/PageControlView.h"
#include "ui/controls/navigation/TabsPageControlView.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace tst_PageControl {

using Status = PageControlKnobView::Status;

class TestPageControl : public QObject
{
    Q_OBJECT
private slots:
    // Distributed, the space left over is split into pages + 1 equal gaps: (100 - 5 * 15) / 6 = 25
    // / 6. Centred, the knobs stand 21 apart, so five of them take 4 * 21 + 15 = 99 and start at
    // (100 - 99) / 2 = 0.5. A secondX of -1 marks the row without a second knob.
    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("distribute");
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("firstX");
        QTest::addColumn<double>("secondX");
        QTest::newRow("defaults distributed") << QSize(100, 20) << 5 << true << 15.0 << 25.0 / 6 << 25.0 / 6 * 2 + 15;
        QTest::newRow("centred row") << QSize(100, 20) << 5 << false << 15.0 << 0.5 << 21.5;
        QTest::newRow("too narrow shrinks") << QSize(60, 20) << 5 << true << 7.5 << 3.75 << 15.0;
        QTest::newRow("one knob too wide") << QSize(10, 20) << 1 << true << 10.0 << 0.0 << -1.0;
        QTest::newRow("no room at all") << QSize(20, 20) << 5 << true << 0.0 << 20.0 / 6 << 40.0 / 6;
    }
    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(int, pages);
        QFETCH(bool, distribute);
        QFETCH(double, side);
        QFETCH(double, firstX);
        QFETCH(double, secondX);
        PageControlView control;
        control.resize(size);
        control.setDistributeHorizontaly(distribute);
        control.setNumberOfPages(pages);
        QCOMPARE(control.knobSize(), QSizeF(side, side));
        QCOMPARE(control.pages().size(), pages);
        // Widgets sit on whole pixels, so the expected x goes through the rounding of toRect: 25 /
        // 6 becomes 4.
        QCOMPARE(control.pages().first()->x(), int(QRectF(firstX, 0, side, side).toRect().x()));
        if (secondX >= 0)
            QCOMPARE(control.pages().at(1)->x(), int(QRectF(secondX, 0, side, side).toRect().x()));
        QCOMPARE(control.pages().first()->currentStatus(), Status::selected);
    }

    void zeroPages()
    {
        PageControlView control;
        control.resize(100, 20);
        control.setNumberOfPages(0);
        QVERIFY(control.pages().isEmpty());
        control.setSelectedPage(3);
        QCOMPARE(control.selectedPage(), 0);
        control.setIndexOfSelectedItem(2);
        QCOMPARE(control.indexOfSelectedItem(), -1);
    }

    void clicksAndIndexes()
    {
        PageControlView control;
        control.resize(100, 20);
        QSignalSpy actions(&control, &PageControlView::actionSent);
        QTest::mouseClick(control.pages().at(3), Qt::LeftButton);
        QCOMPARE(control.selectedPage(), 3);
        QCOMPARE(actions.count(), 1);
        for (PageControlKnobView *k : control.pages())
            QCOMPARE(k->currentStatus(), k->id() == 3 ? Status::selected : Status::inactive);
        // The two getters part here: 7 selects page 2, yet the item index reads -1.
        control.setIndexOfSelectedItem(7);
        QCOMPARE(control.selectedPage(), 2);
        QCOMPARE(control.indexOfSelectedItem(), -1);

        control.setOn(false);
        QCOMPARE(control.alphaValue(), 0.7);
        QTest::mouseClick(control.pages().at(1), Qt::LeftButton);
        QCOMPARE(control.indexOfSelectedItem(), -1);
        QCOMPARE(actions.count(), 1);
    }

    void tabBinding()
    {
        QStackedWidget tabs;
        tabs.resize(200, 100);
        for (int i = 0; i < 4; ++i)
            tabs.addWidget(new QWidget);
        tabs.setCurrentIndex(0);
        TabsPageControlView control;
        control.resize(100, 20);
        control.setTabView(&tabs);
        QCOMPARE(control.pages().size(), 4);
        QCOMPARE(control.pages().first()->currentStatus(), Status::selected);
        QWidget host;
        auto *next = new QPushButton(&host);
        auto *previous = new QPushButton(&host);
        // A new child widget counts as hidden until its parent is shown, so without this isHidden
        // would not tell the control's doing.
        host.show();
        control.setNextAccesoryButton(next);
        control.setPreviousAccesoryButton(previous);
        QVERIFY(previous->isHidden());
        QVERIFY(!next->isHidden());

        // The page is changed behind the control's back, so the step to 2 shows that it starts
        // from the stack's current page.
        tabs.setCurrentIndex(1);
        control.moveToNextTab(next);
        QCOMPARE(tabs.currentIndex(), 2);
        QVERIFY(!previous->isHidden());
        control.moveToNextTab(next);
        QCOMPARE(tabs.currentIndex(), 3);
        QVERIFY(next->isHidden());
        // On the last page a further step does nothing rather than wrap round to the first.
        control.moveToNextTab(next);
        QCOMPARE(tabs.currentIndex(), 3);

        control.moveToPreviousTab(previous);
        QCOMPARE(tabs.currentIndex(), 2);
        QVERIFY(!next->isHidden());
        tabs.setCurrentIndex(1);
        control.moveToPreviousTab(previous);
        QCOMPARE(tabs.currentIndex(), 0);
        QVERIFY(previous->isHidden());

        // A knob click shows its page; the knob marker follows tab changes only with the animation on.
        QTest::mouseClick(control.pages().at(2), Qt::LeftButton);
        QCOMPARE(tabs.currentIndex(), 2);
        tabs.setCurrentIndex(1);
        QCOMPARE(control.indexOfSelectedItem(), 2);
    }

    void slidesFromTheSideItComesFrom()
    {
        QStackedWidget tabs;
        tabs.resize(200, 100);
        for (int i = 0; i < 4; ++i)
            tabs.addWidget(new QWidget);
        TabsPageControlView control;
        control.resize(100, 20);
        control.setTabView(&tabs);
        control.setAnimateTabChange(true);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        // Read once the window is up, since the window system may have given it another size.
        const int w = tabs.width();
        tabs.setCurrentIndex(2);
        // A page of higher index comes in from the right, one full width away; going back from 2
        // to 1 it comes from the left. prevTabViewIndex holds the new page once the change is
        // done.
        QCOMPARE(control.lastSlideStart(), QPoint(w, 0));
        QCOMPARE(control.prevTabViewIndex(), 2);
        QCOMPARE(control.indexOfSelectedItem(), 2);
        tabs.setCurrentIndex(1);
        QCOMPARE(control.lastSlideStart(), QPoint(-w, 0));
        QCOMPARE(control.prevTabViewIndex(), 1);
    }

    void followsAddedPages()
    {
        QStackedWidget tabs;
        TabsPageControlView control;
        control.resize(100, 20);
        control.setTabView(&tabs);
        QVERIFY(control.pages().isEmpty());
        tabs.addWidget(new QWidget);
        tabs.addWidget(new QWidget);
        // The event loop runs while this waits, so the knobs may follow the added pages after
        // addWidget has returned.
        QTRY_COMPARE(control.pages().size(), 2);
        // A stack's first page becomes its current one, so the step leads from 0 to 1; no button
        // is needed for it.
        control.moveToNextTab(nullptr);
        QCOMPARE(tabs.currentIndex(), 1);
    }
};

TEMPELO_TEST_MAIN(TestPageControl)

} // namespace tst_PageControl

#include "tst_PageControl.moc"
