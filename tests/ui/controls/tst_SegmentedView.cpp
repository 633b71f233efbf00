#include "TestMain.h"

#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"

#include <QSignalSpy>

namespace tst_SegmentedView {

namespace {

// A click on the segment, or, by the keyboard, Space on it: the same.
void click(SegmentedView &view, const QString &title, bool byKeyboard = false)
{
    SegmentedViewCell *cell = view.cell(title);
    QVERIFY(cell);
    if (byKeyboard) {
        QCOMPARE(cell->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(cell, Qt::Key_Space);
    } else {
        QTest::mouseClick(cell, Qt::LeftButton);
    }
}

void addWays()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

} // namespace

class TestSegmentedView : public QObject
{
    Q_OBJECT
private slots:
    void titlesSplit_data()
    {
        QTest::addColumn<QString>("titles");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("default") << "Default|Custom" << QStringList{"Default", "Custom"};
        QTest::newRow("empty middle") << "A||B" << QStringList{"A", "", "B"};
        QTest::newRow("trailing bar") << "A|" << QStringList{"A", ""};
        QTest::newRow("no bar") << "Solo" << QStringList{"Solo"};
        QTest::newRow("empty string") << "" << QStringList{""};
    }
    void titlesSplit()
    {
        QFETCH(QString, titles);
        SegmentedView view;
        view.resize(300, 24);
        view.setButtonTitles(titles);
        QTEST(view.items(), "items");
        QCOMPARE(view.cellsInOrder().size(), view.items().size());
    }

    void equalCells()
    {
        SegmentedView view;
        view.resize(300, 24);
        view.setButtonTitles(QStringLiteral("A|B|C"));
        const QList<SegmentedViewCell *> cells = view.cellsInOrder();
        QCOMPARE(cells.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(cells[i]->geometry(), QRect(100 * i, 0, 100, 24));
        // The defaults select no title.
        SegmentedView fresh;
        fresh.resize(200, 24);
        QCOMPARE(fresh.indexOfSelectedItem(), -1);
        for (SegmentedViewCell *c : fresh.cellsInOrder())
            QVERIFY(!c->isSelected());
    }

    void singleSelection_data() { addWays(); }
    void singleSelection()
    {
        QFETCH(bool, byKeyboard);
        SegmentedView view;
        view.resize(200, 24);
        view.setSigleSlectionMode(true);
        view.setButtonTitles(QStringLiteral("A|B"));
        view.setIndexOfSelectedItem(0);
        QSignalSpy actions(&view, &SegmentedView::actionSent);
        click(view, QStringLiteral("B"), byKeyboard);
        QCOMPARE(view.selectedItem(), QStringLiteral("B"));
        QCOMPARE(view.selectedItems(), QStringList{QStringLiteral("B")});
        QVERIFY(!view.cell(QStringLiteral("A"))->isSelected());
        QVERIFY(view.cell(QStringLiteral("B"))->isSelected());
        // Clicking the selected one keeps it selected and reports again.
        click(view, QStringLiteral("B"), byKeyboard);
        QVERIFY(view.cell(QStringLiteral("B"))->isSelected());
        QCOMPARE(actions.count(), 2);
        QCOMPARE(view.indexOfSelectedItem(), 1);
    }

    void multipleSelectionAndJoinedString_data() { addWays(); }
    void multipleSelectionAndJoinedString()
    {
        QFETCH(bool, byKeyboard);
        SegmentedView view;
        view.resize(300, 24);
        view.setButtonTitles(QStringLiteral("A|B|C"));
        view.setSelectedItems({});
        view.setupLayers();
        click(view, QStringLiteral("C"), byKeyboard);
        click(view, QStringLiteral("A"), byKeyboard);
        QCOMPARE(view.selectedItems(), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
        QCOMPARE(view.selectedItemsAsString(), QStringLiteral("A|C"));
        click(view, QStringLiteral("C"), byKeyboard);
        QCOMPARE(view.selectedItems(), QStringList{QStringLiteral("A")});
        // Titles that are not segments never appear; an empty selection joins to "".
        view.setSelectedItems({QStringLiteral("Z"), QStringLiteral("B")});
        QCOMPARE(view.selectedItemsAsString(), QStringLiteral("B"));
        view.setSelectedItems({});
        QCOMPARE(view.selectedItemsAsString(), QString());
    }

    void storedSelectionShowsAfterRebuild()
    {
        SegmentedView view;
        view.resize(300, 24);
        view.setButtonTitles(QStringLiteral("Mo|Tu|We"));
        view.setSelectedItems({QStringLiteral("Tu")});
        QVERIFY(!view.cell(QStringLiteral("Tu"))->isSelected());
        view.setupLayers();
        QVERIFY(view.cell(QStringLiteral("Tu"))->isSelected());
    }

    void indexesOutsideTheTitles_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        QTest::newRow("past the end") << 2;
    }
    void indexesOutsideTheTitles()
    {
        QFETCH(int, index);
        SegmentedView view;
        view.resize(200, 24);
        view.setIndexOfSelectedItem(1);
        view.setIndexOfSelectedItem(index);
        QCOMPARE(view.selectedItem(), QStringLiteral("Custom"));
        QCOMPARE(view.indexOfSelectedItem(), 1);
    }

    void disabledIgnoresClicksAfterRebuild_data() { addWays(); }
    void disabledIgnoresClicksAfterRebuild()
    {
        QFETCH(bool, byKeyboard);
        SegmentedView view;
        view.resize(200, 24);
        view.setButtonTitles(QStringLiteral("A|B"));
        view.setSelectedItems({});
        view.setOn(false);
        QCOMPARE(view.alphaValue(), 0.3);
        view.setupLayers();
        QSignalSpy actions(&view, &SegmentedView::actionSent);
        click(view, QStringLiteral("A"), byKeyboard);
        QVERIFY(view.selectedItems().isEmpty());
        QCOMPARE(actions.count(), 0);
    }
};

TEMPELO_TEST_MAIN(TestSegmentedView)

} // namespace tst_SegmentedView

#include "tst_SegmentedView.moc"
