/*
 * Checks the layout, selection and animation of a slider with three selectable points. The
 * animation test steps a fake clock by hand, so scale and opacity can be compared at chosen
 * moments without waiting. Points are looked up by their index written as text, and selection is
 * read both from the slider and from the points. A signal spy tells selection by program, which is
 * silent, from a user's click, which reports.
 */
#include "TestMain.h"

#include "platform/Clock.h"
#include "ui/controls/sliders/TabbedPoint.h"
#include "ui/controls/sliders/TabbedSlider.h"

#include <QSignalSpy>

#include <chrono>

namespace tst_TabbedSlider {

using namespace std::chrono_literals;

class TestTabbedSlider : public QObject
{
    Q_OBJECT
private slots:
    // Installed before a test builds its slider. One m_clock serves the whole run and nothing here
    // resets it, so tests may rely only on time elapsed, not on the absolute time.
    void init() { Clock::setCurrent(&m_clock); }
    void cleanup() { Clock::setCurrent(nullptr); }

    void rowGeometry()
    {
        TabbedSlider slider(QRect(0, 0, 300, 20));
        QList<int> xs;
        for (TabbedPoint *p : slider.buttons()) {
            xs << p->x();
            QCOMPARE(p->size(), QSize(20, 20));
        }
        // The two gaps share what one point's width leaves: (300 - 20) / 2 = 140.
        QCOMPARE(xs, (QList<int>{0, 140, 280}));
        QVERIFY(slider.buttons().value(QStringLiteral("0"))->isSelected());
    }

    void degenerateRows()
    {
        TabbedSlider slider(QRect(0, 0, 300, 20));
        // A count of zero leaves the three existing points in place.
        slider.setNumbersOfPoints(0);
        slider.resetProperties();
        QCOMPARE(slider.buttons().size(), 3);
        // One point has no spacing; it replaces the earlier point under its key.
        slider.setNumbersOfPoints(1);
        slider.resetProperties();
        QCOMPARE(slider.buttons().value(QStringLiteral("0"))->x(), 0);
        // Points 1 and 2 outlive the smaller count; the replaced point 0 must no longer be a
        // child, or four would be found.
        QCOMPARE(slider.findChildren<TabbedPoint *>().size(), 3);
    }

    void pointGeometry()
    {
        TabbedPoint point;
        point.resize(20, 20);
        const QRectF oval = point.ovalFrame();
        // 2.7038 + 14.5924 + 2.7038 = 20, so the oval is centred across the point.
        QCOMPARE(oval.x(), 2.7038);
        QCOMPARE(oval.width(), 14.5924);
    }

    void programSelectionPopsAndSendsNothing()
    {
        TabbedSlider slider(QRect(0, 0, 300, 20));
        QCOMPARE(slider.indexOfSelectedItem(), 0);
        QSignalSpy actions(&slider, &TabbedSlider::actionSent);
        slider.selectItemAtIndex(2);
        TabbedPoint *two = slider.buttons().value(QStringLiteral("2"));
        TabbedPoint *zero = slider.buttons().value(QStringLiteral("0"));
        QVERIFY(two->isSelected() && !zero->isSelected());
        m_clock.advance(70ms); // the pop's peak
        QVERIFY(two->centerScale() > 1.3);
        QCOMPARE(two->centerOpacity(), 1.0);
        m_clock.advance(500ms);
        QCOMPARE(two->centerScale(), 0.7);
        QCOMPARE(two->centerOpacity(), 1.0);
        QCOMPARE(zero->centerOpacity(), 0.0);
        QCOMPARE(slider.indexOfSelectedItem(), 2);
        QCOMPARE(actions.count(), 0);

        // Index 5 is outside the row: the slider still reports 2, yet no point stays selected.
        slider.selectItemAtIndex(5);
        QCOMPARE(slider.indexOfSelectedItem(), 2);
        for (TabbedPoint *p : slider.buttons())
            QVERIFY(!p->isSelected());
    }

    void clicksOnlyWhenAllowed()
    {
        TabbedSlider slider(QRect(0, 0, 300, 20));
        QSignalSpy actions(&slider, &TabbedSlider::actionSent);
        TabbedPoint *one = slider.buttons().value(QStringLiteral("1"));
        QTest::mouseClick(one, Qt::LeftButton);
        QCOMPARE(slider.indexOfSelectedItem(), 0);
        QCOMPARE(actions.count(), 0);
        slider.setAllowUsetToChangeSelection(true);
        QTest::mouseClick(one, Qt::LeftButton);
        QCOMPARE(slider.indexOfSelectedItem(), 1);
        QCOMPARE(actions.count(), 1);
        QVERIFY(one->isSelected());
        QVERIFY(!slider.buttons().value(QStringLiteral("0"))->isSelected());
    }

private:
    FakeClock m_clock{QDateTime(QDate(2025, 3, 5), QTime(10, 0))};
};

TEMPELO_TEST_MAIN(TestTabbedSlider)

} // namespace tst_TabbedSlider

#include "tst_TabbedSlider.moc"
