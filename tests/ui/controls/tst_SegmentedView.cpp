/*
 * Drives a segmented control through its setters and through mouse and key events, then reads back
 * its items, its selection and its cells. Titles go in as one string split at the bars, and each
 * title gets a cell that the tests look up by name. A click changes the stored selection and emits
 * actionSent, which a signal spy counts. Selection and on/off state set from code are followed by
 * setupLayers where a test needs rebuilt cells to carry them. The last test works on pixels: it
 * grabs a themed page and measures contrast between fills and titles.
 */
#include "TestMain.h"
#include "TextContrast.h"

#include "core/ColorHelpers.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QSignalSpy>

namespace tst_SegmentedView {

namespace {

// A click on the segment, or, by the keyboard, Space on it: the same.
void click(SegmentedView &view, const QString &title, bool byKeyboard = false)
{
    // QVERIFY returns only from this helper, so after a missing cell the calling test runs on,
    // already marked as failed.
    SegmentedViewCell *cell = view.cell(title);
    QVERIFY(cell);
    if (byKeyboard) {
        // keyClick delivers the key straight to the cell whether or not it could ever gain focus,
        // so the policy that lets a user reach it by Tab is checked separately.
        QCOMPARE(cell->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(cell, Qt::Key_Space);
    } else {
        QTest::mouseClick(cell, Qt::LeftButton);
    }
}

// Shared rows for tests that run once by mouse and once by keyboard. The column's name and type
// must match their QFETCH(bool, byKeyboard).
void addWays()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without the suffix, which then runs once per row. Each test builds its own view,
// so selections don't carry over.
class TestSegmentedView : public QObject
{
    Q_OBJECT
private slots:
    void titlesSplit_data()
    {
        QTest::addColumn<QString>("titles");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("default") << "Default|Custom" << QStringList{"Default", "Custom"};
        // Empty parts are kept: two bars in a row give three items with an empty one in the
        // middle, and a bar at the end gives a second, empty item.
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
        // An empty title takes up a cell like the others, so the two counts agree for "A||B" as
        // well.
        QCOMPARE(view.cellsInOrder().size(), view.items().size());
    }

    void equalCells()
    {
        SegmentedView view;
        view.resize(300, 24);
        view.setButtonTitles(QStringLiteral("A|B|C"));
        const QList<SegmentedViewCell *> cells = view.cellsInOrder();
        QCOMPARE(cells.size(), 3);
        // 300 pixels over three titles is 100 each, so the cells start at 0, 100 and 200 and fill
        // the height. The view is never shown, so the layout must not wait for a show event.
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
        // A starts out chosen so that the click on B has something to deselect. The spy is made
        // after this, so it counts the clicks alone.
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
        // One action per click, the second included although it changed nothing. A handler
        // therefore can't take actionSent to mean that the selection is different.
        QCOMPARE(actions.count(), 2);
        QCOMPARE(view.indexOfSelectedItem(), 1);
    }

    void multipleSelectionAndJoinedString_data() { addWays(); }
    void multipleSelectionAndJoinedString()
    {
        QFETCH(bool, byKeyboard);
        // The mode is left at its default, which lets several segments be chosen at once; single
        // selection has to be asked for.
        SegmentedView view;
        view.resize(300, 24);
        view.setButtonTitles(QStringLiteral("A|B|C"));
        // Clears whatever the view chose by default. The rebuild after it brings the cells in
        // line, since setting the items alone leaves them as they were.
        view.setSelectedItems({});
        view.setupLayers();
        click(view, QStringLiteral("C"), byKeyboard);
        click(view, QStringLiteral("A"), byKeyboard);
        // Two orders are at work: selectedItems keeps the order of the clicks, C then A, while the
        // joined string follows the order of the titles, "A|C".
        QCOMPARE(view.selectedItems(), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
        QCOMPARE(view.selectedItemsAsString(), QStringLiteral("A|C"));
        // A second click on a chosen segment takes it out again here, unlike in single selection,
        // and leaves the others alone.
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
        // Setting the items only stores them. The cell keeps its old look until setupLayers builds
        // the cells again, so code that changes the selection this way must call it before the
        // change can be seen.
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
        // No titles are set, so the test leans on the view's own, where index 1 is "Custom". This
        // valid choice comes first so that a rejected index has something to leave in place; -1 is
        // ignored too and doesn't clear the selection.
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
        // Drawn switched off by its inks, not faded as a whole.
        QCOMPARE(view.alphaValue(), 1.0);
        // The click below looks its cell up after this rebuild, so what is tested is that newly
        // built cells obey the off state as well. In the keyboard row the helper also expects such
        // a cell to keep its Tab focus policy.
        view.setupLayers();
        QSignalSpy actions(&view, &SegmentedView::actionSent);
        click(view, QStringLiteral("A"), byKeyboard);
        QVERIFY(view.selectedItems().isEmpty());
        QCOMPARE(actions.count(), 0);
    }

    // On a page of each style, with the view's own colours (as the hybrid
    // gauges' RAM|CPU|DISK row has them), the chosen segment stands out from
    // one not chosen as a mark does (3 : 1) and each title reads on its fill;
    // an owner's chosen colour that already stands out is drawn as it is.
    void aChosenSegmentStandsOut_data()
    {
        QTest::addColumn<QString>("style");
        // An invalid colour means that the view keeps its own colours; the test asks isValid()
        // before it sets one.
        QTest::addColumn<QColor>("selection");
        QTest::addColumn<bool>("on");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style) << QColor() << true;
        // Beside a segment left clear on the dark page, the blue stands out.
        QTest::newRow("owner's colour, Midnight") << QStringLiteral("Midnight") << QColor(0, 178, 255) << true;
        // Switched off (the break's days while breaks come every day), the
        // row still shows which are chosen.
        for (const char *style : {"Daylight", "Midnight"})
            QTest::newRow(qPrintable(QStringLiteral("%1, switched off").arg(QLatin1String(style))))
                << QString::fromLatin1(style) << QColor() << false;
    }
    void aChosenSegmentStandsOut()
    {
        QFETCH(QString, style);
        QFETCH(QColor, selection);
        QFETCH(bool, on);
        // The colours are set through static calls and not on the view, so they would outlast this
        // row. restoreDefaults at the end puts them back.
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        QWidget page;
        QColor ground = InterfaceColors::preferencesCenterBackground();
        // A ground with some transparency would let something else show through and shift the
        // measured contrast. The same opaque colour then goes to Ink and to the palette, so the
        // ground that is announced is the one that is painted.
        ground.setAlpha(255);
        Ink::setGround(&page, ground);
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, ground);
        page.setPalette(palette);
        page.setAutoFillBackground(true);
        page.resize(300, 60);
        SegmentedView view(&page);
        // 240 pixels over three titles gives segments 80 wide, with page left free on all sides.
        view.setGeometry(30, 18, 240, 24);
        if (selection.isValid()) {
            view.setSelectionColor(selection);
            view.setBackgroundColor(Qt::transparent);
        }
        view.setSigleSlectionMode(true);
        view.setButtonTitles(QStringLiteral("RAM|CPU|DISK"));
        view.setSelectedItem(QStringLiteral("RAM"));
        view.setEnabled(on);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The picture is of the whole page, so a cell's rectangle has to be moved from its own
        // coordinates into the page's.
        const auto areaOf = [&](const QString &title) {
            SegmentedViewCell *cell = view.cell(title);
            return QRect(cell->mapTo(&page, QPoint(0, 0)), cell->size());
        };
        QImage picture;
        // The fade ends within 0.3 s; the picture is taken once it rests.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            // At rest means that two grabs 50 ms apart are identical. The second one stays in
            // picture, so the measurements below use the settled frame; while the fade runs the
            // two differ and the macro tries again, for up to 10 s.
            const QImage before = page.grab().toImage();
            QTest::qWait(50);
            picture = page.grab().toImage();
            return picture == before;
        }(), 10000);
        // The fill covers more of a segment than its letters do, so the commonest colour in the
        // rectangle is taken as the fill.
        const QColor chosen = tempelo_test::commonestColour(picture, areaOf(QStringLiteral("RAM")));
        const QColor notChosen = tempelo_test::commonestColour(picture, areaOf(QStringLiteral("CPU")));
        const QString where = chosen.name() + QStringLiteral(" beside ") + notChosen.name();
        QVERIFY2(contrastRatio(chosen, notChosen) >= 3.0, qPrintable(where));
        // Text needs the higher ratio of 4.5, and the rows that are switched off are held to it
        // too.
        for (const QString &title : view.items())
            QVERIFY2(tempelo_test::contrastIn(picture, areaOf(title)) >= 4.5, qPrintable(title));
        // name() leaves out alpha and gives "#00b2ff" for (0, 178, 255), so this compares the
        // colour as drawn with the one asked for.
        if (selection.isValid())
            QCOMPARE(chosen.name(), selection.name());
        InterfaceColors::restoreDefaults();
    }
};

TEMPELO_TEST_MAIN(TestSegmentedView)

} // namespace tst_SegmentedView

#include "tst_SegmentedView.moc"
