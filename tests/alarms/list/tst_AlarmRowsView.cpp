#include "TestMain.h"

#include "../AlarmsFixture.h"
#include "LargePicture.h"

#include "alarms/list/AlarmCellView.h"
#include "alarms/pictures/AlarmPictureCache.h"
#include "alarms/list/AlarmPictureView.h"
#include "alarms/list/AlarmRowsView.h"
#include "alarms/list/RoundCheckBoxAlarmButton.h"

#include "core/Globals.h"
#include "ui/buttons/FocusMark.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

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
    // The arrows, the page keys, Home and End move the selection, held at
    // the ends; from no selection Down takes the first row, Up the last.
    void keysMoveTheSelection_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("down from none") << -1 << int(Qt::Key_Down) << 0;
        QTest::newRow("up from none") << -1 << int(Qt::Key_Up) << 9;
        QTest::newRow("down") << 3 << int(Qt::Key_Down) << 4;
        QTest::newRow("up") << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("up at the top") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("down at the bottom") << 9 << int(Qt::Key_Down) << 9;
        // Five rows in view: a page keeps one of them in sight.
        QTest::newRow("page down") << 0 << int(Qt::Key_PageDown) << 4;
        QTest::newRow("page up") << 9 << int(Qt::Key_PageUp) << 5;
        QTest::newRow("page down past the end") << 8 << int(Qt::Key_PageDown) << 9;
        QTest::newRow("home") << 6 << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << 2 << int(Qt::Key_End) << 9;
    }
    void keysMoveTheSelection()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        const auto view = shownView(10);
        view->selectRow(from);
        QSignalSpy changed(view.get(), &AlarmRowsView::selectionChanged);
        const int scrolled = view->verticalScrollBar()->value();
        QTest::keyClick(view.get(), Qt::Key(key));
        QCOMPARE(view->selectedRow(), to);
        QCOMPARE(changed.size(), from == to ? 0 : 1);
        // The selected row is drawn so and in view; the list did not scroll
        // on its own beside it.
        QVERIFY(view->cell(to)->isSelected());
        const int top = view->verticalScrollBar()->value();
        QVERIFY(to * AlarmCellView::rowHeight >= top);
        QVERIFY((to + 1) * AlarmCellView::rowHeight <= top + view->viewport()->height());
        if (from == to)
            QCOMPARE(top, scrolled);
    }

    // Tab reaches the list and a ring round it shows the focus; a click on a
    // row selects it and leaves the focus where it was, so the mouse shows
    // no ring.
    void focusRingFromTheKeyboardOnly()
    {
        QWidget window;
        window.resize(320, 200);
        auto *view = new AlarmRowsView([] { return new PlainRow; }, &window);
        view->setGeometry(10, 10, 300, 3 * AlarmCellView::rowHeight);
        view->reload(
            {AlarmsFixture::alarm(QStringLiteral("0"), 7, 0), AlarmsFixture::alarm(QStringLiteral("1"), 8, 0)});
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(view->focusPolicy(), Qt::TabFocus);
        window.setFocus();

        QTest::mouseClick(view->cell(1), Qt::LeftButton, {}, QPoint(150, 30));
        QCOMPARE(view->selectedRow(), 1);
        QVERIFY(!view->hasFocus());
        const QImage clicked = view->grab().toImage();

        view->setFocus(Qt::TabFocusReason);
        const QImage focused = view->grab().toImage();
        QVERIFY(focused != clicked);
        // Along the list's left edge, beside the rows, in the mark's colour.
        QCOMPARE(focused.pixelColor(0, AlarmCellView::rowHeight / 2).rgb(), FocusMark::color().rgb());
        QCOMPARE(focused.pixelColor(0, AlarmCellView::rowHeight * 5 / 2).rgb(), FocusMark::color().rgb());
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(view->selectedRow(), 0);
    }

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

    // A row's picture is read off the interface thread: the first paint
    // shows an empty frame and returns at once, the picture follows. One
    // whose header gives it more pixels than the program decodes (a black
    // 20000 × 20000 PNG is 50 kB; decoding it held the list for seconds at
    // every start) is never decoded and stays an empty frame, as does one
    // that only claims that size.
    void storedPicturesAreReadOffTheInterface_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shows");
        QTest::newRow("picture of the user's") << "customSmall.png" << true;
        QTest::newRow("400 million pixels") << "customVast.png" << false;
        QTest::newRow("claims 400 million pixels") << "customClaims.png" << false;
    }
    void storedPicturesAreReadOffTheInterface()
    {
        QFETCH(QString, file);
        QFETCH(bool, shows);
        QVERIFY(QDir().mkpath(applicationSupportPath()));
        const QString path = applicationSupportPath() + QLatin1Char('/') + file;
        if (file == QLatin1String("customSmall.png"))
            QVERIFY(tempelo_test::writeVastPng(path, 300, 200));
        else
            QVERIFY(tempelo_test::writeVastPng(path, 20000, 20000, file == QLatin1String("customClaims.png")));
        AlarmObject alarm = AlarmsFixture::alarm(QStringLiteral("pictured"), 11, 0);
        alarm.imageName = file;
        auto view = std::make_unique<AlarmRowsView>([] { return new PlainRow; });
        view->resize(300, 5 * AlarmCellView::rowHeight);
        view->reload({alarm});
        view->show();
        static_cast<void>(view->grab());
        AlarmPictureView *picture = view->cell(0)->alarmImageDescription();
        QCOMPARE(picture->filePath(), path);
        QVERIFY(!picture->shownPicture());
        QTRY_VERIFY_WITH_TIMEOUT(picture->shownPicture(), 20000);
        QCOMPARE(!picture->shownPicture()->isNull(), shows);
        if (shows)
            QVERIFY(std::min(picture->shownPicture()->width(), picture->shownPicture()->height()) <= 46);
        // The frame stays, a picture or not.
        QVERIFY(picture->hasBorder());
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QFile::remove(path));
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
        const auto shown = [&view](int row) { return view->cell(row)->alarmImageDescription()->shownPicture(); };
        QTRY_VERIFY_WITH_TIMEOUT(shown(0) && shown(1) && shown(2) && shown(3), 20000);
        const QImage *first = shown(0);
        const QImage *second = shown(1);
        QVERIFY(first != second);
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
        QTRY_VERIFY_WITH_TIMEOUT(large.shownPicture(), 20000);
        QVERIFY(large.shownPicture() != shown(25));
        QCOMPARE(AlarmPictureCache::liveCount(), 3);

        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(AlarmPictureCache::liveCount(), 1);
    }
};

TEMPELO_TEST_MAIN(TestAlarmRowsView)

} // namespace tst_AlarmRowsView

#include "tst_AlarmRowsView.moc"
