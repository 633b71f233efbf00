#include "TestMain.h"

#include "../AlarmsFixture.h"

#include "alarms/list/AlarmCellView.h"
#include "alarms/pictures/AlarmPictureCache.h"
#include "alarms/list/AlarmPictureView.h"
#include "alarms/list/AlarmRowsView.h"
#include "alarms/list/RoundCheckBoxAlarmButton.h"

#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace tst_AlarmRowsView {

class PlainRow : public AlarmCellView
{
public:
    PlainRow() : AlarmCellView(new RoundCheckBoxAlarmButton, nullptr) {}

protected:
    Palette palette() const override
    {
        return {Qt::black, Qt::white, Qt::gray, Qt::black, Qt::gray, Qt::blue, Qt::gray};
    }
};

// Rows that exist as widgets, deferred deletions done.
QList<AlarmCellView *> liveRows(AlarmRowsView &view)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return view.widget()->findChildren<AlarmCellView *>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList rowNames(const QList<AlarmCellView *> &rows)
{
    QStringList names;
    for (AlarmCellView *row : rows)
        names << row->alarmName()->text();
    names.sort();
    return names;
}

class TestAlarmRowsView : public QObject
{
    Q_OBJECT
    std::unique_ptr<AlarmsFixture> m_fixture;

    // `count` daily alarms "0", "1", … in a view five rows high.
    std::unique_ptr<AlarmRowsView> shownView(int count, bool stored = false)
    {
        QList<AlarmObject> alarms;
        for (int i = 0; i < count; ++i) {
            const AlarmObject alarm = AlarmsFixture::alarm(QString::number(i), 11, i % 60);
            alarms << (stored ? m_fixture->add(alarm) : alarm);
        }
        if (stored)
            alarms = allAlarms;
        auto view = std::make_unique<AlarmRowsView>([] { return new PlainRow; });
        view->resize(300, 5 * AlarmCellView::rowHeight);
        view->reload(alarms);
        view->show();
        return view;
    }

private slots:
    void init() { m_fixture = std::make_unique<AlarmsFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // Only the rows in view (and one either side) are widgets, wherever the
    // view is scrolled; every row shows its own alarm at its own place.
    void makesOnlyTheRowsInView_data()
    {
        QTest::addColumn<int>("scrolledToRow");
        QTest::addColumn<QStringList>("made");
        QTest::newRow("top") << 0 << QStringList{"0", "1", "2", "3", "4", "5"};
        QTest::newRow("middle") << 500 << QStringList{"499", "500", "501", "502", "503", "504", "505"};
        QTest::newRow("bottom") << 995 << QStringList{"994", "995", "996", "997", "998", "999"};
    }
    void makesOnlyTheRowsInView()
    {
        QFETCH(int, scrolledToRow);
        QFETCH(QStringList, made);
        auto view = shownView(1000);
        QCOMPARE(view->count(), 1000);
        QCOMPARE(view->widget()->height(), 1000 * AlarmCellView::rowHeight);
        view->verticalScrollBar()->setValue(scrolledToRow * AlarmCellView::rowHeight);
        const QList<AlarmCellView *> rows = liveRows(*view);
        made.sort();
        QCOMPARE(rowNames(rows), made);
        for (AlarmCellView *row : rows) {
            const int index = row->alarmName()->text().toInt();
            QCOMPARE(row->geometry(), QRect(0, index * AlarmCellView::rowHeight, view->viewport()->width(),
                                            AlarmCellView::rowHeight));
            QCOMPARE(view->cell(index), row);
        }
    }

    // A row asked for out of view is made, and goes at the next scroll.
    void rowOutOfViewIsMadeOnRequestAndReleased()
    {
        auto view = shownView(100);
        AlarmCellView *far = view->cell(80);
        QVERIFY(far);
        QCOMPARE(far->alarmName()->text(), QStringLiteral("80"));
        QVERIFY(!view->cell(100));
        QVERIFY(!view->cell(-1));
        view->verticalScrollBar()->setValue(AlarmCellView::rowHeight);
        QVERIFY(!liveRows(*view).contains(far));
        QCOMPARE(view->cells().size(), 100);
    }

    // The selection is an index: it follows rows out of view and back, moves
    // with a removal above it and scrolls a selected row into view.
    void selectionOutlivesTheRowWidgets()
    {
        auto view = shownView(100);
        view->selectRow(60);
        QVERIFY(view->verticalScrollBar()->value() > 50 * AlarmCellView::rowHeight);
        QVERIFY(view->cell(60)->isSelected());
        view->verticalScrollBar()->setValue(0);
        QVERIFY(!view->cell(1)->isSelected());
        view->removeRow(10);
        QCOMPARE(view->count(), 99);
        QCOMPARE(view->selectedRow(), 59);
        QCOMPARE(view->cell(10)->alarmName()->text(), QStringLiteral("11"));
        view->verticalScrollBar()->setValue(57 * AlarmCellView::rowHeight);
        QCOMPARE(view->cell(59)->alarmName()->text(), QStringLiteral("60"));
        QVERIFY(view->cell(59)->isSelected());
        QVERIFY(!view->cell(58)->isSelected());
    }

    // A row switched off, scrolled away and back comes back off: the
    // released widget's stored change stays with the row.
    void releasedRowKeepsItsSwitch()
    {
        auto view = shownView(50, true);
        QTest::mouseClick(view->cell(1)->alarmStateButton(), Qt::LeftButton);
        QVERIFY(!m_fixture->stored(allAlarms.at(1).uuid)->isEnabled);
        view->verticalScrollBar()->setValue(40 * AlarmCellView::rowHeight);
        QVERIFY(rowNames(liveRows(*view)).indexOf(QStringLiteral("1")) < 0);
        view->verticalScrollBar()->setValue(0);
        AlarmCellView *back = view->cell(1);
        QVERIFY(!back->alarmStateButton()->isChecked());
        QVERIFY(!back->alarmObject()->isEnabled);
        QVERIFY(view->cell(2)->alarmStateButton()->isChecked());
    }

    // Rows of the same picture at the same size share one decoded image; a
    // picture goes when its last row does.
    void picturesAreDecodedOncePerFileAndSize()
    {
        const int before = AlarmPictureCache::decodeCount();
        QList<AlarmObject> alarms;
        for (int i = 0; i < 40; ++i) {
            AlarmObject alarm = AlarmsFixture::alarm(QString::number(i), 11, 0);
            alarm.imageName = QStringLiteral("alarm%1").arg(i % 2 + 1);
            alarms << alarm;
        }
        auto view = std::make_unique<AlarmRowsView>([] { return new PlainRow; });
        view->resize(300, 10 * AlarmCellView::rowHeight);
        view->reload(alarms);
        view->show();
        static_cast<void>(view->grab());
        const QImage *first = view->cell(0)->alarmImageDescription()->shownPicture();
        const QImage *second = view->cell(1)->alarmImageDescription()->shownPicture();
        QVERIFY(first && second && first != second);
        QVERIFY(!first->isNull());
        QCOMPARE(view->cell(2)->alarmImageDescription()->shownPicture(), first);
        QCOMPARE(view->cell(3)->alarmImageDescription()->shownPicture(), second);
        // Scaled for the cell: no more pixels than fill it.
        QVERIFY(std::min(first->width(), first->height()) <= 46);
        QCOMPARE(AlarmPictureCache::decodeCount() - before, 2);
        QCOMPARE(AlarmPictureCache::liveCount(), 2);

        // Scrolling on makes new rows but reads no picture again.
        view->verticalScrollBar()->setValue(25 * AlarmCellView::rowHeight);
        static_cast<void>(view->grab());
        QCOMPARE(AlarmPictureCache::decodeCount() - before, 2);

        // Another size is scaled apart.
        AlarmPictureView large;
        large.resize(92, 92);
        large.showFile(view->cell(25)->alarmImageDescription()->filePath(), Qt::white);
        static_cast<void>(large.grab());
        QVERIFY(large.shownPicture() != view->cell(25)->alarmImageDescription()->shownPicture());
        QCOMPARE(AlarmPictureCache::liveCount(), 3);

        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(AlarmPictureCache::liveCount(), 1);
    }
};

TEMPELO_TEST_MAIN(TestAlarmRowsView)

} // namespace tst_AlarmRowsView

#include "tst_AlarmRowsView.moc"
