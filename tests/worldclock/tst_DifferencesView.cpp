/*
 * Tests the table that compares pairs of cities: the distance and its caption, the cells made from
 * stored pairs, the alignment and colours of labels, and the drawing of rows. A fake clock fixed
 * at one winter instant makes the time texts predictable. Pairs are saved to the defaults store
 * and read from there into one list in memory that is shared by the whole process; asking the view
 * for its number of rows refreshes that list. The tests therefore save first, then ask for the
 * count or reload, and only then look at cells.
 */
#include "TestMain.h"

#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/theme/InterfaceColors.h"
#include "worldclock/CityTableCellView.h"
#include "worldclock/UnifiedDifferenceLabelsInfo.h"
#include "worldclock/WorldClockConverterInfo.h"
#include "worldclock/WorldClockConverterTableRow.h"
#include "worldclock/WorldClockDifferencesView.h"

#include <QLabel>
#include <QTableWidget>
#include <QTimeZone>

#include <cmath>

namespace tst_DifferencesView {

namespace {

// Takes latitude first, as coordinates are usually written, and turns the two round for ClockInfo,
// which wants longitude first. Each city gets the same id, 1, so the id does not tell them apart.
ClockInfo clock(const char *city, const char *zone, double lat, double lon)
{
    return ClockInfo(QString::fromUtf8(city), QString::fromUtf8(city), QLatin1String(zone), 0, 1, lon, lat);
}

// These are built during static initialisation, before the test's main creates an application
// object, so the ClockInfo constructor must be able to do without one.
const ClockInfo london = clock("London", "Europe/London", 51.51, -0.13);
const ClockInfo tokyo = clock("Tokyo", "Asia/Tokyo", 35.69, 139.69);
const ClockInfo paris = clock("Paris", "Europe/Paris", 48.85, 2.35);
const ClockInfo parma = clock("Parma", "Europe/Rome", 44.80, 10.33);

// The row alone over nothing, so what it leaves undrawn stays transparent.
QImage render(QWidget &w)
{
    // A new QImage has undefined pixels, hence the fill. DrawChildren alone leaves out
    // DrawWindowBackground, which would put the palette's ground under the row and hide what the
    // alpha checks look for.
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Each channel may be off by up to 11, which leaves room for rounding and blending: 200 against
// 211 passes, 200 against 212 does not.
bool looksLike(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
}

} // namespace

// The converter's table: the rows it builds from the stored pairs, the
// distance and the look of its rows and captions.
class tst_DifferencesView : public QObject
{
    Q_OBJECT

    // 15 January 2025, 12:00 UTC: London on UTC, Tokyo at 21:00.
    FakeClock m_clock{QDateTime(QDate(2025, 1, 15), QTime(12, 0), QTimeZone::utc())};

private slots:
    // The store and the list in memory are cleared separately: the list follows the store only
    // when it is next read, so removing the key alone could leave pairs from the previous test in
    // it.
    void init()
    {
        Clock::setCurrent(&m_clock);
        UserDefaults::standard().removeObject(WorldClockConverterInfo::converterKey());
        WorldClockConverterInfo::converterPairs().clear();
    }
    // Clock keeps a pointer to m_clock, a member of this object, so it is taken back after each
    // test.
    void cleanup() { Clock::setCurrent(nullptr); }

    void distance_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<QString>("text");
        QTest::newRow("London-Tokyo") << 51.51 << -0.13 << 35.69 << 139.69 << "9558 Km distance ";
        QTest::newRow("Paris-Parma, 755.27 not rounded up") << 48.85 << 2.35 << 44.80 << 10.33 << "755 Km distance ";
        QTest::newRow("same place") << 35.69 << 139.69 << 35.69 << 139.69 << "0 Km distance ";
        // Half way round a sphere of radius 6371 km is pi * 6371 = 20015.09, which the text cuts
        // to 20015.
        QTest::newRow("antipodes on the equator") << 0.0 << 0.0 << 0.0 << 180.0 << "20015 Km distance ";
        // Rounding carries the haversine term past 1 here.
        QTest::newRow("antipodes near a pole") << -89.58 << 0.0 << 89.58 << 180.0 << "20015 Km distance ";
        // From -180 to 0 is half a turn, as from 0 to 180 in the row above, so the distance must
        // be the same.
        QTest::newRow("antipodes across the date line") << -89.58 << -180.0 << 89.58 << 0.0 << "20015 Km distance ";
    }
    void distance()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(QString, text);
        const double km = WorldClockDifferencesView::distanceInKmWithLat1(lat1, lon1, lat2, lon2);
        // A haversine term above 1 would put the arc sine or the square root outside its range and
        // give NaN, which is caught here before it is turned into text.
        QVERIFY(std::isfinite(km));
        QCOMPARE(WorldClockDifferencesView::distanceText(km), text);
        // Cutting and rounding agree on 755.27, so this value tells them apart: 343.9 has to give
        // 343, not 344.
        QCOMPARE(WorldClockDifferencesView::distanceText(343.9), QStringLiteral("343 Km distance "));
    }

    // Each stored pair is a row: names, zones and times of both cities, the
    // difference read from the first city, the distance; one column only.
    void rowContents()
    {
        // Three kinds of pair: two different zones, one city twice, and a pair whose second city
        // has not been chosen.
        WorldClockConverterInfo::save({{london, tokyo}, {paris, paris}, {tokyo, std::nullopt}});
        WorldClockDifferencesView view;
        // Asking for the count also loads the stored pairs into the shared list, as the next line
        // confirms, so it comes before the cells.
        QCOMPARE(view.numberOfRowsInTableView(), 3);
        QCOMPARE(WorldClockConverterInfo::converterPairs().size(), 3);

        // The caller owns the returned cell. In the resets below the new cell is built first, and
        // then the previous one is deleted.
        std::unique_ptr<CityTableCellView> cell(view.viewForTableColumn(QStringLiteral("firstCity"), 0));
        QVERIFY(cell);
        QCOMPARE(cell->city()->text(), QStringLiteral("London"));
        QCOMPARE(cell->country()->text(), QStringLiteral("Europe/London"));
        QCOMPARE(cell->time()->text(), QStringLiteral("12:00"));
        QCOMPARE(cell->secondCity()->text(), QStringLiteral("Tokyo"));
        QCOMPARE(cell->secondCountry()->text(), QStringLiteral("Asia/Tokyo"));
        QCOMPARE(cell->secondTime()->text(), QStringLiteral("21:00"));
        // London at 12:00 and Tokyo at 21:00 are nine hours apart; the words are meant to stand
        // between the two names, so the first city is the one behind.
        QCOMPARE(cell->difference()->text(), QStringLiteral("is 09:00 hours behind of"));
        QCOMPARE(cell->distance()->text(), QStringLiteral("9558 Km distance "));

        cell.reset(view.viewForTableColumn(QStringLiteral("firstCity"), 1));
        QCOMPARE(cell->difference()->text(), QStringLiteral("00:00 difference"));
        QCOMPARE(cell->distance()->text(), QStringLiteral("0 Km distance "));

        cell.reset(view.viewForTableColumn(QStringLiteral("firstCity"), 2));
        QCOMPARE(cell->city()->text(), QStringLiteral("Tokyo"));
        QCOMPARE(cell->secondCity()->text(), QString());
        // Without a second city the difference says so in words, while the distance stays blank.
        QCOMPARE(cell->difference()->text(), QStringLiteral("no result"));
        QCOMPARE(cell->distance()->text(), QString());

        // Only the firstCity column has cells, and row 3 is one past the last of the three pairs;
        // both requests give null.
        QCOMPARE(view.viewForTableColumn(QStringLiteral("secondCity"), 0), nullptr);
        QCOMPARE(view.viewForTableColumn(QStringLiteral("firstCity"), 3), nullptr);
    }

    // The count always follows what is stored, whatever the shared list held.
    void rowCountReadsTheStore()
    {
        WorldClockDifferencesView view;
        // Changes the list in memory without saving. The store is empty after init, so the count
        // must be 0 and this pair must be gone afterwards.
        WorldClockConverterInfo::converterPairs() = {{london, tokyo}};
        QCOMPARE(view.numberOfRowsInTableView(), 0);
        QVERIFY(WorldClockConverterInfo::converterPairs().isEmpty());

        WorldClockConverterInfo::save({{london, tokyo}, {tokyo, london}});
        view.reloadData();
        QCOMPARE(view.tableView()->rowCount(), 2);
        QCOMPARE(view.rowView(1)->cellView()->city()->text(), QStringLiteral("Tokyo"));

        // A value that is no archive counts as no pairs, and the two rows of the previous load
        // have to go.
        UserDefaults::standard().setObject(WorldClockConverterInfo::converterKey(), QStringLiteral("garbage"));
        view.reloadData();
        QCOMPARE(view.tableView()->rowCount(), 0);
    }

    void labelAlignment_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("alignment");
        QTest::newRow("3 right") << 3 << int(Qt::AlignRight);
        QTest::newRow("2 centre") << 2 << int(Qt::AlignHCenter);
        QTest::newRow("1 left") << 1 << int(Qt::AlignLeft);
        QTest::newRow("0 left") << 0 << int(Qt::AlignLeft);
    }
    void labelAlignment()
    {
        QFETCH(int, type);
        QFETCH(int, alignment);
        UnifiedDifferenceLabelsInfo label(QStringLiteral("Difference"));
        // Type 3 is what a new label starts with, so only the rows for 2, 1 and 0 change anything.
        QCOMPARE(label.alignType(), 3);
        QCOMPARE(label.align(), Qt::AlignRight);
        label.setAlignType(type);
        QCOMPARE(int(label.align()), alignment);
        // align() is the label's own answer, alignment() what QLabel draws with. The latter also
        // carries a vertical flag, which the mask removes.
        QCOMPARE(int(label.alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label.palette().color(QPalette::WindowText), InterfaceColors::worldClockDifferencesLabelsColor());
    }

    // The cell's texts take the values colour, where it reads on their ground.
    void cellColours()
    {
        CityTableCellView cell;
        const QColor values = InterfaceColors::worldClockDifferencesLabelsValuesFromTableColor();
        cell.updateColors();
        QCOMPARE(cell.distance()->palette().color(QPalette::WindowText), values);
        QCOMPARE(cell.secondCountry()->palette().color(QPalette::WindowText), values);
    }

    // A selected row fills with the selection colour; every row shows its
    // hairlines in the middle of its edges and nothing at their ends.
    void rowDrawing()
    {
        WorldClockConverterTableRow row;
        row.resize(400, 64);
        QCOMPARE(row.col(), QColor::fromRgbF(0.086f, 0.196f, 0.337f, 1.0f));
        QImage plain = render(row);
        // An unselected row does not fill its middle, so whatever lies behind it shows through.
        QCOMPARE(plain.pixelColor(200, 32).alpha(), 0);
        // The top hairline is looked for at half the width of 400; at x = 395, five pixels from
        // the right end, there must be none.
        QVERIFY(plain.pixelColor(200, 0).alpha() > 0);
        QCOMPARE(plain.pixelColor(395, 0).alpha(), 0);

        // An opaque selection colour, so the shadow beneath does not tint it.
        const QColor fill(200, 40, 90);
        // The setter changes the colour for the whole process, so the theme's own is kept and put
        // back at the end.
        const QColor themed = InterfaceColors::worldClockDifferencesSelectionColor();
        InterfaceColors::setWorldClockDifferencesSelectionColor(fill);
        row.setSelected(true);
        QImage selected = render(row);
        QVERIFY2(looksLike(selected.pixelColor(200, 32), fill), qPrintable(selected.pixelColor(200, 32).name()));
        InterfaceColors::setWorldClockDifferencesSelectionColor(themed);
    }

    void renderTable()
    {
        WorldClockConverterInfo::save({{london, tokyo}, {paris, parma}, {tokyo, tokyo}});
        QWidget page;
        page.resize(860, 300);
        page.setAutoFillBackground(true);
        QPalette dark = page.palette();
        dark.setColor(QPalette::Window, QColor(0x2b, 0x2f, 0x38));
        page.setPalette(dark);
        // Declared after page and therefore destroyed before it: the view takes itself off its
        // parent's list of children, so page does not try to delete an object on the stack.
        WorldClockDifferencesView view(&page);
        view.setGeometry(page.rect());
        view.reloadData();
        // Selecting comes after reloadData, which is what creates the rows.
        view.selectRow(1);
        QVERIFY(view.rowView(1)->isSelected());
        QVERIFY(!view.rowView(0)->isSelected());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The picture is for looking at; the test itself only requires that it can be written to
        // the temporary folder.
        QVERIFY(page.grab().save(QDir::temp().filePath(QStringLiteral("tempelo-differences-view.png"))));
    }
};

TEMPELO_TEST_MAIN(tst_DifferencesView)

} // namespace tst_DifferencesView

#include "tst_DifferencesView.moc"
