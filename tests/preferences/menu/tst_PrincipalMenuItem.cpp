/*
 * Checks single menu items and how the five of them keep one selection between them. A left press
 * makes an item post a deselect for each of its four peers and then its own page number, and the
 * peers react to those notifications, so the items need no pointers to each other. Other cases
 * send pointer events to test the hover area, or render an item and count pixels to see its
 * colours and shadow. The tracking inset is shared by all items, so init() sets it back to 9
 * before each case.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "MenuTestSupport.h"

#include "core/ColorHelpers.h"
#include "core/Notifications.h"
#include "preferences/menu/BreakTimeMenuItem.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuIcon.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

#include <memory>

namespace tst_PrincipalMenuItem {

using menu_test::PostRecorder;

namespace {
const QString kPage = notificationMenuItemsChangeSelection;
const QString kCustomize = notificationDeselectCustomizeIcons;
const QString kAlarms = notificationDeselectAlarmsIcons;
const QString kWorld = notificationDeselectWorldClockIcons;
const QString kBreak = notificationDeselectBreakTime;
const QString kSettings = notificationDeselectSettingsIcons;

// Selected states in menu order, so the index in the list is also the page number.
QList<bool> selection(const PrincipalMenuController &menu)
{
    QList<bool> states;
    for (PrincipalMenuItem *item : menu.items())
        states << item->isSelected();
    return states;
}

// The expected list with a single true in it; index has to lie between 0 and 4.
QList<bool> onlySelected(int index)
{
    QList<bool> states(5, false);
    states[index] = true;
    return states;
}

// These differ by far more than the tolerance of 12 in at least one channel, so a pixel counted
// for one is never counted for another. Only the shadow colour has blue as its strongest channel.
const QColor kNormal(255, 255, 255);
const QColor kHighlight(255, 85, 0);
const QColor kShadow(0, 120, 255);

// A break-time item on a dark ground with three colours that tell apart
// the glyph's normal look, its highlight and its shadow.
struct PaintedItem
{
    std::unique_ptr<BreakTimeMenuItem> item = std::make_unique<BreakTimeMenuItem>();

    PaintedItem()
    {
        // The item is never shown or laid out here, so it needs a size before it can be rendered.
        item->resize(PrincipalMenuItem::preferredSize);
        QPalette ground = item->palette();
        ground.setColor(QPalette::Window, QColor(30, 30, 30));
        item->setPalette(ground);
        item->setAutoFillBackground(true);
        item->setColor(kNormal);
        item->setSelectedColor(kHighlight);
        item->setShadowColor(kShadow);
    }

    // Counts pixels by hue, because a shadow blended into the ground seldom keeps its exact
    // colour. Half shadow and half ground is about (15, 75, 142) and counts, since 142 exceeds
    // both 15 + 25 and 75. The bare ground (30, 30, 30) does not, and neither do the white or
    // orange looks.
    int bluish() const
    {
        const QImage img = item->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.blue() > c.red() + 25 && c.blue() > c.green() ? 1 : 0;
            }
        return n;
    }
    // Renders the item afresh on each call, so it shows the state at that moment. For the
    // highlight (255, 85, 0) it accepts red from 243, green from 73 to 97 and blue up to 12.
    int near(const QColor &c) const { return menu_test::pixelsNear(item->grab().toImage(), c); }
};
} // namespace

class TestPrincipalMenuItem : public QObject
{
    Q_OBJECT
private slots:
    // insetIsReadAtEveryMove() lowers the shared value to 2, which would widen the hover area in
    // later cases.
    void init() { PrincipalMenuController::setInsetTrackingAreaValue(9.0); }

    void captionsTooltipsAndStart_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("customise") << 0 << "Customize" << "Customize";
        QTest::newRow("alarms") << 1 << "Alarms" << "Alarms";
        QTest::newRow("world clock") << 2 << "World clock" << "World clock";
        QTest::newRow("break time") << 3 << "Break time" << "Break time";
        QTest::newRow("settings") << 4 << "Settings" << "Settings";
    }
    void captionsTooltipsAndStart()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        PrincipalMenuController menu;
        PrincipalMenuItem *item = menu.items()[std::size_t(index)];
        // Ties the position in the menu to the number that the item posts when it is pressed.
        QCOMPARE(rawNumber(item->page()), index);
        QCOMPARE(item->label()->text(), caption);
        QCOMPARE(item->icon()->toolTip(), tooltip);
        // The menu opens on the customise page.
        QCOMPARE(selection(menu), onlySelected(0));
    }

    void clickPostsDeselectsThenPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("deselects");
        // In the first four rows the Settings deselect comes second, out of menu order, so the
        // lists are written out and not derived from the index.
        QTest::newRow("customise") << 0 << QStringList{kAlarms, kSettings, kWorld, kBreak};
        QTest::newRow("alarms") << 1 << QStringList{kCustomize, kSettings, kWorld, kBreak};
        QTest::newRow("world clock") << 2 << QStringList{kCustomize, kSettings, kAlarms, kBreak};
        QTest::newRow("break time") << 3 << QStringList{kCustomize, kSettings, kAlarms, kWorld};
        QTest::newRow("settings") << 4 << QStringList{kCustomize, kAlarms, kWorld, kBreak};
    }
    // Peers rely on the exact sequence: four deselects without object, then
    // the page number as an integer; an item never deselects itself.
    void clickPostsDeselectsThenPage()
    {
        QFETCH(int, index);
        QFETCH(QStringList, deselects);
        PrincipalMenuController menu;
        PrincipalMenuItem *item = menu.items()[std::size_t(index)];
        // The second round presses an item that is already selected; it has to post the same five
        // notifications again.
        for (int round = 0; round < 2; ++round) {
            // Records everything posted on the center, so a surplus notification fails the
            // comparison just as a missing one does. A new recorder starts each round empty.
            PostRecorder recorder;
            button_events::press(item);
            QCOMPARE(recorder.names(), deselects + QStringList{kPage});
            for (int i = 0; i < 4; ++i)
                QVERIFY(!recorder.posts[std::size_t(i)].object.isValid());
            const QVariant page = recorder.posts.back().object;
            // Checks the stored type itself, because toInt() would also succeed on a text or a
            // fraction.
            QCOMPARE(page.typeId(), int(QMetaType::Int));
            QCOMPARE(page.toInt(), index);
            QCOMPARE(selection(menu), onlySelected(index));
        }
    }

    // A page chosen from elsewhere (the tray's "Open Alarms…": the page,
    // then the other entries' deselects) shows its entry as chosen; a number
    // of no entry, or an object that is no whole number, chooses none.
    void pageChosenElsewhere_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<int>("selected");
        QTest::newRow("alarms") << QVariant(1) << 1;
        QTest::newRow("settings") << QVariant(4) << 4;
        // Rows that choose no entry expect 0, the entry selected when the menu opens.
        QTest::newRow("a theme page") << QVariant(7) << 0;
        QTest::newRow("text") << QVariant(QStringLiteral("1")) << 0;
    }
    void pageChosenElsewhere()
    {
        QFETCH(QVariant, object);
        QFETCH(int, selected);
        PrincipalMenuController menu;
        NotificationCenter &center = NotificationCenter::defaultCenter();
        center.post(kPage, object);
        const QStringList deselects{kCustomize, kAlarms, kWorld, kBreak, kSettings};
        // The position in `deselects` equals the page number, so skipping `selected` spares the
        // chosen entry. For page 1 the alarms entry is chosen first, and the deselect for entry 0
        // then clears the old selection. For page 7 entries 1 to 4 are deselected and entry 0
        // stays.
        for (int i = 0; i < deselects.size(); ++i)
            if (i != selected)
                center.post(deselects.at(i));
        QCOMPARE(selection(menu), onlySelected(selected));
    }

    void clickMovesTheSingleSelection_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Every ordered pair of different entries, 5 x 4 = 20 rows.
        for (int from = 0; from < 5; ++from)
            for (int to = 0; to < 5; ++to)
                if (from != to)
                    QTest::addRow("%d to %d", from, to) << from << to;
    }
    void clickMovesTheSingleSelection()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        PrincipalMenuController menu;
        button_events::press(menu.items()[std::size_t(from)]);
        QCOMPARE(selection(menu), onlySelected(from));
        button_events::press(menu.items()[std::size_t(to)]);
        QCOMPARE(selection(menu), onlySelected(to));
    }

    void otherButtonsSelectNothing()
    {
        PrincipalMenuController menu;
        // Created after the menu, so nothing posted during its construction is recorded.
        PostRecorder recorder;
        const QPointF centre(45, 35);
        QMouseEvent right(QEvent::MouseButtonPress, centre, menu.items()[4]->mapToGlobal(centre), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(menu.items()[4], &right);
        QVERIFY(recorder.posts.empty());
        QCOMPARE(selection(menu), onlySelected(0));
    }

    void hoversOnlyInsideTheInset_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("hover");
        // An inset of 9 on a 90 x 70 item leaves x from 9 to 81 and y from 9 to 61. So (10, 35)
        // and (80, 60) hover, while (8, 35), (82, 35), (45, 3) and (45, 62) do not.
        QTest::newRow("centre") << QSize(90, 70) << QPointF(45, 35) << true;
        QTest::newRow("just inside left") << QSize(90, 70) << QPointF(10, 35) << true;
        QTest::newRow("just inside bottom right") << QSize(90, 70) << QPointF(80, 60) << true;
        QTest::newRow("left margin") << QSize(90, 70) << QPointF(8, 35) << false;
        QTest::newRow("top margin") << QSize(90, 70) << QPointF(45, 3) << false;
        QTest::newRow("right margin") << QSize(90, 70) << QPointF(82, 35) << false;
        QTest::newRow("bottom margin") << QSize(90, 70) << QPointF(45, 62) << false;
        // Two insets of 9 need 18 pixels, more than the 16 there are, so no hover area is left and
        // even the middle stays outside.
        QTest::newRow("16 wide never") << QSize(16, 70) << QPointF(8, 35) << false;
        QTest::newRow("16 high never") << QSize(90, 16) << QPointF(45, 8) << false;
        QTest::newRow("16 square never") << QSize(16, 16) << QPointF(8, 8) << false;
    }
    void hoversOnlyInsideTheInset()
    {
        QFETCH(QSize, size);
        QFETCH(QPointF, at);
        QFETCH(bool, hover);
        BreakTimeMenuItem item;
        item.resize(size);
        menu_test::enterAt(&item, at);
        QCOMPARE(item.isHover(), hover);
        // y = 0 lies in the top margin at every tested size, so hover has to end although the
        // pointer is still over the item.
        menu_test::moveTo(&item, QPointF(size.width() / 2.0, 0));
        QVERIFY(!item.isHover());
        // Hover has to begin again on a plain move, without a new enter event.
        menu_test::moveTo(&item, at);
        QCOMPARE(item.isHover(), hover);
        button_events::leave(&item);
        QVERIFY(!item.isHover());
    }

    void insetIsReadAtEveryMove()
    {
        BreakTimeMenuItem item;
        item.resize(16, 16);
        // Changed after the item was built, so a value remembered from construction would fail.
        // With 2 the area of a 16 x 16 item runs from 2 to 14: (8, 8) lies inside and (1, 8)
        // outside. With 9 there would be no area at all.
        PrincipalMenuController::setInsetTrackingAreaValue(2.0);
        menu_test::moveTo(&item, QPointF(8, 8));
        QVERIFY(item.isHover());
        menu_test::moveTo(&item, QPointF(1, 8));
        QVERIFY(!item.isHover());
    }

    void iconShowsTheState_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hover");
        QTest::newRow("plain") << false << false;
        QTest::newRow("hovered") << false << true;
        QTest::newRow("selected") << true << false;
        QTest::newRow("selected and hovered") << true << true;
    }
    // Highlight while selected or hovered; the shadow only while selected.
    void iconShowsTheState()
    {
        QFETCH(bool, selected);
        QFETCH(bool, hover);
        PaintedItem painted;
        painted.item->setIsSelected(selected);
        painted.item->setIsHover(hover);
        const bool lit = selected || hover;
        const QColor expected = lit ? kHighlight : kNormal;

        // Asked before the first rendering, so the icon has to report the state without having
        // been painted.
        PrincipalMenuIcon *icon = painted.item->icon();
        QCOMPARE(icon->fillColor(), expected);
        QCOMPARE(icon->hasShadow(), selected);
        // The shadow colour stays set even while no shadow is shown.
        QCOMPARE(icon->shadowColor(), kShadow);
        // The caption in the same colour, as far as it reads on the side panel.
        const QColor caption = Ink::on(InterfaceColors::preferencesLeftBackground(), expected);
        QCOMPARE(painted.item->label()->palette().color(QPalette::WindowText), caption);

        // Glyph and caption share one colour unless the caption was adjusted to read on the panel.
        // Its pixels are added only in that case; with equal colours the first count already holds
        // them.
        QVERIFY(painted.near(expected) + (caption != expected ? painted.near(caption) : 0) > 40);
        // The colour of the opposite state must not appear anywhere in the item, neither in the
        // glyph nor in the caption.
        QCOMPARE(painted.near(lit ? kNormal : kHighlight), 0);
        if (selected)
            QVERIFY(painted.bluish() > 20);
        else
            QCOMPARE(painted.bluish(), 0);
    }

    void labelFadesOutAndBackIn()
    {
        BreakTimeMenuItem item;
        item.resize(PrincipalMenuItem::preferredSize);
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        QLabel *label = item.label();

        item.setShowLabel(false);
        QVERIFY(!label->isHidden()); // fading, not snapping
        QTRY_VERIFY(label->isHidden());

        item.setShowLabel(true);
        QVERIFY(!label->isHidden());
        // The same effect is read again at the end of the case, so the item has to keep one effect
        // across its fades.
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(label->graphicsEffect());
        QVERIFY(effect);
        // The fade in has to start from a low opacity; a label that snapped back would already be
        // at 1.
        QVERIFY(effect->opacity() < 0.5);
        QTRY_COMPARE(effect->opacity(), 1.0);

        // Switched back while fading out: ends shown.
        item.setShowLabel(false);
        // Long enough for the fade out to be under way when it is reversed.
        QTest::qWait(60);
        item.setShowLabel(true);
        // Waits for the end of both fades. If the first one were still to finish and hide the
        // label, it would show in the checks below.
        QTest::qWait(400);
        QVERIFY(!label->isHidden());
        QCOMPARE(effect->opacity(), 1.0);
    }
};

TEMPELO_TEST_MAIN(TestPrincipalMenuItem)

} // namespace tst_PrincipalMenuItem

#include "tst_PrincipalMenuItem.moc"
