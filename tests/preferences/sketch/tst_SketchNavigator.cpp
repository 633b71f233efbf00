/*
 * Drives a SketchNavigator, a clickable drawing made of numbered parts, with synthetic mouse, key
 * and leave events and checks what comes out: the highlighted part, the selected part, the label
 * text and the posted notifications. Before each test, init builds a small three-part sketch under
 * a fresh host widget, with a label and a listener that collects the posts. Points are written in
 * canvas units and mapped through the sketch's own transform, so the tests don't depend on pixel
 * positions. Selection and hover are separate states, and the tests also cover how they reach the
 * paint callback.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "core/ColorHelpers.h"
#include "platform/NotificationCenter.h"
#include "preferences/sketch/SketchDrawing.h"
#include "preferences/sketch/SketchNavigator.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QLabel>
#include <QPainter>
#include <QScopeGuard>

#include <memory>

namespace tst_SketchNavigator {

namespace {

const QString kPosted = QStringLiteral("testSketchChangeSelection");

// The canvas has y pointing up, so x and y name the lower-left corner: rect(50, 0, 50, 50) spans x
// 50 to 100 and y 0 to 50, the lower-right quarter of the fixture.
QPainterPath rect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

// A 100 x 100 canvas (y up): part 0 the lower-left square, part 1 the
// lower-right square, part 2 a small square listed first that overlaps part 0,
// and a gap above y 50 that belongs to no part.
SketchDescriptor fixtureDescriptor(int *paints, SketchPaintState *lastPaint)
{
    SketchDescriptor d;
    // The order here is the hit-test order and differs from the number order. The point (15, 15)
    // lies in both 2 and 0 and must give 2 because that part comes first, while the arrow keys
    // walk 0, 1, 2.
    d.parts = {
        {2, rect(10, 10, 10, 10), "Small"},
        {0, rect(0, 0, 50, 50), "Left"},
        {1, rect(50, 0, 50, 50), "Right"},
    };
    d.canvasSize = QSizeF(100, 100);
    // The callback writes through the two raw pointers at each paint, so both targets must outlive
    // every sketch made from this descriptor.
    d.paint = [paints, lastPaint](QPainter &, const SketchPaintState &s) {
        ++*paints;
        *lastPaint = s;
    };
    d.notificationName = kPosted;
    d.initialPart = 0;
    return d;
}

// On the 200 x 200 widget of init the scale is 2 and y is flipped, so kLeft (30, 30) lands on
// pixel (60, 140) and kGap (50, 80) on (100, 40).
const QPointF kLeft(30, 30), kRight(75, 25), kSmall(15, 15), kGap(50, 80);

} // namespace

// All tests share these members; init rebuilds the widgets and cleanup drops them, so no hover or
// selection carries over from one test or data row to the next.
class TestSketchNavigator : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_host;
    // The sketch, label and listener are children of m_host, which deletes them; these pointers
    // are stale once m_host is reset.
    SketchNavigator *m_sketch = nullptr;
    QLabel *m_label = nullptr;
    QObject *m_listener = nullptr;
    // The object of each notification received under kPosted, in order of arrival; for a selection
    // it is the part number.
    QList<QVariant> m_posts;
    int m_paints = 0;
    // Copy of the state handed to the latest paint. init does not reset it, so a test must cause a
    // paint before reading it.
    SketchPaintState m_lastPaint;

    // The transform is asked for at each call, so the point stays right after a resize.
    void moveTo(QPointF canvas)
    {
        button_events::mouse(m_sketch, QEvent::MouseMove, m_sketch->canvasToWidget().map(canvas));
    }
    // Sends no move first, so a click changes the selection without touching the highlight. Tests
    // that need both call moveTo as well.
    void clickAt(QPointF canvas)
    {
        button_events::mouse(m_sketch, QEvent::MouseButtonPress, m_sketch->canvasToWidget().map(canvas));
        button_events::mouse(m_sketch, QEvent::MouseButtonRelease, m_sketch->canvasToWidget().map(canvas));
    }

private slots:
    // The counters are cleared before the sketch exists, and the listener is registered last. A
    // test therefore begins with no posts, with part 0 selected and with nothing highlighted.
    void init()
    {
        m_paints = 0;
        m_posts.clear();
        m_host = std::make_unique<QWidget>();
        m_sketch = new SketchNavigator(fixtureDescriptor(&m_paints, &m_lastPaint), m_host.get());
        m_sketch->setGeometry(0, 0, 200, 200);
        m_label = new QLabel(m_host.get());
        m_sketch->setLabelInfo(m_label);
        m_listener = new QObject(m_host.get());
        // The host itself is never shown here. Tests that need real paints, window focus or
        // exposure call show themselves.
        NotificationCenter::defaultCenter().addObserver(m_listener, kPosted,
                                                        [this](const Notification &n) { m_posts << n.object; });
    }
    // The host goes first, taking sketch and listener with it, so the colour resets that follow
    // find no sketch left to repaint. The interface colours are global and would otherwise leak
    // into the next test.
    void cleanup()
    {
        m_host.reset();
        InterfaceColors::setSketchLabelInfoColor(Qt::white);
        InterfaceColors::setSketchSelectionColor(QColor::fromRgbF(0.001f, 0.699f, 1.0f, 1.0f));
        InterfaceColors::restoreDefaults();
    }

    // The scale is the smaller of the two side ratios and the spare room is split evenly. At 300 x
    // 100 the scale is 1 and 200 pixels are spare, so canvas (0, 0) lands at x 100; at 100 x 300
    // the top of the canvas lies 100 pixels down.
    void canvasMapsYUpAndFitsCentred_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QPointF>("canvas");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("square, lower-left corner") << QSize(200, 200) << QPointF(0, 0) << QPointF(0, 200);
        QTest::newRow("square, upper-right corner") << QSize(200, 200) << QPointF(100, 100) << QPointF(200, 0);
        QTest::newRow("wide, centred horizontally") << QSize(300, 100) << QPointF(0, 0) << QPointF(100, 100);
        QTest::newRow("tall, centred vertically") << QSize(100, 300) << QPointF(50, 100) << QPointF(50, 100);
    }
    void canvasMapsYUpAndFitsCentred()
    {
        QFETCH(QSize, widget);
        QFETCH(QPointF, canvas);
        QFETCH(QPointF, expected);
        m_sketch->resize(widget);
        const QPointF mapped = m_sketch->canvasToWidget().map(canvas);
        QCOMPARE(mapped, expected);
        const QPointF back = m_sketch->toCanvas(mapped);
        // toCanvas must undo canvasToWidget. The small tolerance absorbs floating-point rounding
        // from the division by the scale.
        QVERIFY(qAbs(back.x() - canvas.x()) < 1e-9 && qAbs(back.y() - canvas.y()) < 1e-9);
    }

    // A canvas rectangle away from the origin, as the digital artwork's strip
    // at y 120-261: its corners reach the fitted area's, its centre the widget's.
    void canvasRectangleMapsToTheWidget_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QPointF>("canvas");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("exact fit, upper left") << QSize(380, 141) << QPointF(0, 261) << QPointF(0, 0);
        QTest::newRow("exact fit, lower right") << QSize(380, 141) << QPointF(380, 120) << QPointF(380, 141);
        QTest::newRow("square widget, centre") << QSize(260, 260) << QPointF(190, 190.5) << QPointF(130, 130);
        // The width limits the scale to 260 / 380, so the strip is 141 * 260 / 380 high, about
        // 96.5. Half of that below the centre at 130 puts the lower edge near 178.2.
        QTest::newRow("square widget, lower left")
            << QSize(260, 260) << QPointF(0, 120) << QPointF(0, 130 + 141 * 130.0 / 380);
    }
    void canvasRectangleMapsToTheWidget()
    {
        QFETCH(QSize, widget);
        QFETCH(QPointF, canvas);
        QFETCH(QPointF, expected);
        SketchDescriptor d;
        d.parts = {{0, rect(170, 170, 40, 40), "Centre"}, {1, rect(0, 120, 50, 50), "Corner"}};
        d.canvasOrigin = QPointF(0, 120);
        d.canvasSize = QSizeF(380, 141);
        d.notificationName = kPosted;
        QCOMPARE(d.canvasRect(), QRectF(0, 120, 380, 141));
        // A second sketch beside the one from init, posting under the same name, so the listener
        // hears it too. It sits on the stack and is destroyed before cleanup resets its parent,
        // which means it is not deleted twice.
        SketchNavigator strip(d, m_host.get());
        strip.resize(widget);
        const QPointF mapped = strip.canvasToWidget().map(canvas);
        QVERIFY2(qAbs(mapped.x() - expected.x()) < 1e-9 && qAbs(mapped.y() - expected.y()) < 1e-9,
                 qPrintable(QStringLiteral("(%1, %2)").arg(mapped.x()).arg(mapped.y())));
        // Clicks land on the parts drawn there.
        button_events::mouse(&strip, QEvent::MouseButtonPress, strip.canvasToWidget().map(QPointF(20, 130)));
        // A press without a release is enough to select. Canvas (20, 130) lies in the corner part,
        // which spans x 0 to 50 and y 120 to 170.
        QCOMPARE(m_posts, QList<QVariant>{QVariant(1)});
        QCOMPARE(strip.toCanvas(QPointF(widget.width() / 2.0, widget.height() / 2.0)), QPointF(190, 190.5));
    }

    void hitTestTakesFirstPartInOrder_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("part");
        QTest::newRow("left") << kLeft << 0;
        QTest::newRow("right") << kRight << 1;
        QTest::newRow("overlap: listed first wins") << kSmall << 2;
        QTest::newRow("gap") << kGap << -1;
        QTest::newRow("outside canvas") << QPointF(-5, -5) << -1;
    }
    void hitTestTakesFirstPartInOrder()
    {
        QFETCH(QPointF, point);
        QFETCH(int, part);
        // An empty result becomes -1, which no part of the fixture uses as its number.
        QCOMPARE(m_sketch->partAt(point).value_or(-1), part);
    }

    // Hover reacts to a change against the last active part, not against the current highlight.
    // Since the initial part counts as last active, the pointer has to visit another part before
    // part 0 can light up.
    void initialPartIsSelectedAndLastHoveredButNotHighlighted()
    {
        QCOMPARE(m_sketch->lastSelectedItem(), 0);
        QCOMPARE(m_sketch->lastActiveItem(), 0);
        QVERIFY(!m_sketch->hoveredItem());
        QVERIFY(m_sketch->isSketchEnabled());
        QVERIFY(m_posts.isEmpty());

        // Onto the initial part right after creation: nothing, it counts as hovered already.
        moveTo(kLeft);
        QVERIFY(!m_sketch->hoveredItem());
        QCOMPARE(m_label->text(), QString());

        moveTo(kRight);
        moveTo(kLeft);
        QCOMPARE(m_sketch->hoveredItem(), std::optional<int>(0));
        QCOMPARE(m_label->text(), QStringLiteral("Left"));
    }

    // A hover change writes both the text and the colour of the label, taking the colour that is
    // current at that moment.
    void hoverNamesPartInLabelColour()
    {
        InterfaceColors::setSketchLabelInfoColor(QColor(10, 200, 30));
        moveTo(kRight);
        QCOMPARE(m_sketch->hoveredItem(), std::optional<int>(1));
        QCOMPARE(m_sketch->lastActiveItem(), 1);
        QCOMPARE(m_label->text(), QStringLiteral("Right"));
        QCOMPARE(m_label->palette().color(QPalette::WindowText), QColor(10, 200, 30));

        // The label colour follows a colour change only at the next hover change.
        InterfaceColors::setSketchLabelInfoColor(QColor(200, 0, 0));
        QCOMPARE(m_label->palette().color(QPalette::WindowText), QColor(10, 200, 30));
        moveTo(kSmall);
        QCOMPARE(m_label->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    }

    // Entering a gap, or a point beyond the canvas, is not a hover change: part 1 stays lit and
    // named until another part is entered or the pointer leaves the widget.
    void gapKeepsHighlightAndLabel()
    {
        moveTo(kRight);
        moveTo(kGap);
        moveTo(QPointF(-20, 50));
        QCOMPARE(m_sketch->hoveredItem(), std::optional<int>(1));
        QCOMPARE(m_sketch->lastActiveItem(), 1);
        QCOMPARE(m_label->text(), QStringLiteral("Right"));
    }

    // Leaving empties the highlight and sets the label to two spaces but keeps lastActiveItem,
    // which is why coming straight back to the same part lights nothing. The label keeps the
    // colour of the last hover, even though the interface colour has changed since.
    void leaveClearsHoverButRemembersLastPart()
    {
        InterfaceColors::setSketchLabelInfoColor(QColor(10, 200, 30));
        moveTo(kRight);
        InterfaceColors::setSketchLabelInfoColor(QColor(200, 0, 0));
        button_events::leave(m_sketch);
        QVERIFY(!m_sketch->hoveredItem());
        QCOMPARE(m_label->text(), QStringLiteral("  "));
        QCOMPARE(m_sketch->lastActiveItem(), 1);
        QCOMPARE(m_label->palette().color(QPalette::WindowText), QColor(10, 200, 30));

        // Back onto the part hovered last: no highlight, label stays blank.
        moveTo(kRight);
        QVERIFY(!m_sketch->hoveredItem());
        QCOMPARE(m_label->text(), QStringLiteral("  "));

        // Crossing another part brings it back.
        moveTo(kLeft);
        moveTo(kRight);
        QCOMPARE(m_sketch->hoveredItem(), std::optional<int>(1));
        QCOMPARE(m_label->text(), QStringLiteral("Right"));
    }

    void clickOnAnotherPartSelectsAndPosts()
    {
        clickAt(kRight);
        QCOMPARE(m_posts, QList<QVariant>{QVariant(1)});
        // QVariant comparison can convert between number types, so the stored type is checked on
        // its own: observers receive an int.
        QCOMPARE(m_posts.first().typeId(), QMetaType::Int);
        QCOMPARE(m_sketch->lastSelectedItem(), 1);
        QVERIFY(m_sketch->shouldRedraw());

        clickAt(kSmall);
        QCOMPARE(m_posts, (QList<QVariant>{QVariant(1), QVariant(2)}));
        QCOMPARE(m_sketch->lastSelectedItem(), 2);
    }

    // The post goes out before the sketch stores the new selection. An observer that asks the
    // sketch during the call still gets part 0, so it must take the new number from the
    // notification's object.
    void observerSeesSelectionBeforeSketchChanges()
    {
        int selectedWhenPosted = -1;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(
            &observer, kPosted, [&](const Notification &) { selectedWhenPosted = m_sketch->lastSelectedItem(); });
        clickAt(kRight);
        QCOMPARE(selectedWhenPosted, 0);
    }

    void clickOnSelectedPartOrGapDoesNothing_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::newRow("selected part") << kLeft;
        QTest::newRow("gap") << kGap;
    }
    void clickOnSelectedPartOrGapDoesNothing()
    {
        QFETCH(QPointF, point);
        clickAt(kRight);
        clickAt(kRight);
        QCOMPARE(m_posts.size(), 1);
        // The second click on part 1 found it selected already, so it posted nothing and left
        // shouldRedraw false.
        QVERIFY(!m_sketch->shouldRedraw());
        clickAt(point);
        // Part 1 is selected by now. The left point therefore counts as a new selection, giving a
        // second post and part 0, while the gap leaves one post and part 1.
        const bool gap = !m_sketch->partAt(point);
        QCOMPARE(m_posts.size(), gap ? 1 : 2);
        QCOMPARE(m_sketch->lastSelectedItem(), gap ? 1 : 0);
    }

    void clickingInitialPartFirstPostsNothing()
    {
        clickAt(kLeft);
        QVERIFY(m_posts.isEmpty());
        QVERIFY(!m_sketch->shouldRedraw());
    }

    // The keyboard walks the parts in number order from the selected one,
    // naming each as hover does, and Space or Return selects the one
    // highlighted as a click would. Keys: ">" right, "<" left, "v" down,
    // "^" up, " " Space, "R" Return.
    void keysStepThroughAndSelect_data()
    {
        QTest::addColumn<QString>("keys");
        // -1: no part highlighted.
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<QVariant>>("posts");
        // Each row starts with part 0 selected and nothing highlighted. In "vv" the steps go 0, 1,
        // 2; in ">>>>" the last two have nowhere to go; in "<^" the walk can't go below 0 but
        // still lights and names it.
        QTest::newRow("right names the next part") << ">" << 1 << "Right" << QList<QVariant>{};
        QTest::newRow("down as right") << "vv" << 2 << "Small" << QList<QVariant>{};
        QTest::newRow("the last end stays") << ">>>>" << 2 << "Small" << QList<QVariant>{};
        QTest::newRow("the first end stays") << "<^" << 0 << "Left" << QList<QVariant>{};
        QTest::newRow("space selects") << "> " << 1 << "Right" << QList<QVariant>{1};
        QTest::newRow("return selects") << ">>R" << 2 << "Small" << QList<QVariant>{2};
        // Space with nothing highlighted posts nothing and leaves the label as it was, still empty
        // because no part has been named.
        QTest::newRow("selected part again") << " " << -1 << "" << QList<QVariant>{};
        // Steps to 2, selects it with Space, then goes back one to 1. The highlight moves on while
        // the post and the selection stay at 2.
        QTest::newRow("on from the new selection") << ">> <" << 1 << "Right"
                                                   << QList<QVariant>{2};
    }
    void keysStepThroughAndSelect()
    {
        QFETCH(QString, keys);
        QFETCH(int, highlighted);
        QFETCH(QString, label);
        QFETCH(QList<QVariant>, posts);
        QCOMPARE(m_sketch->focusPolicy(), Qt::TabFocus);
        // The position of a character here is its index into codes, so the two lists must keep the
        // same order and each character used in a row must occur here.
        const QString names = QStringLiteral("><v^ R");
        const Qt::Key codes[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return};
        for (const QChar key : keys)
            QTest::keyClick(m_sketch, codes[names.indexOf(key)]);
        QCOMPARE(m_sketch->hoveredItem().value_or(-1), highlighted);
        QCOMPARE(m_label->text(), label);
        QCOMPARE(m_posts, posts);
        if (!posts.isEmpty())
            QCOMPARE(m_sketch->lastSelectedItem(), posts.last().toInt());
    }

    // A switched-off sketch takes no key; the focus shows as a mark, and
    // leaving by Tab clears the highlight.
    void keysFollowTheSketchFlagAndTheFocus()
    {
        m_sketch->setSketchEnabled(false);
        QTest::keyClick(m_sketch, Qt::Key_Right);
        QTest::keyClick(m_sketch, Qt::Key_Space);
        QVERIFY(!m_sketch->hoveredItem());
        QVERIFY(m_posts.isEmpty());
        m_sketch->setSketchEnabled(true);

        auto *after = new QLabel(QStringLiteral("after"), m_host.get());
        after->setFocusPolicy(Qt::TabFocus);
        after->setGeometry(0, 210, 40, 20);
        m_host->resize(220, 240);
        m_host->show();
        m_host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        // Activating the window gave the first Tab stop the focus.
        m_sketch->clearFocus();
        // Taken before any key is pressed, so that focus is the one thing that differs between
        // this picture and the next.
        const QImage unfocused = m_sketch->grab().toImage();
        m_sketch->setFocus(Qt::TabFocusReason);
        QVERIFY(m_sketch->grab().toImage() != unfocused);
        QTest::keyClick(m_sketch, Qt::Key_Right);
        QCOMPARE(m_sketch->hoveredItem(), std::optional<int>(1));
        // Tab needs a second focusable widget to go to. Losing the focus clears the highlight just
        // as a leave event does, two-space label included.
        QTest::keyClick(m_sketch, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QVERIFY(!m_sketch->hoveredItem());
        QCOMPARE(m_label->text(), QStringLiteral("  "));
    }

    // Switching the sketch off freezes the highlight where it was, on part 1, and blocks
    // selection. A leave still clears it, so a disabled sketch doesn't stay lit after the pointer
    // has gone.
    void disabledSketchIgnoresMovesAndClicksButLeaveClears()
    {
        moveTo(kRight);
        m_sketch->setSketchEnabled(false);
        moveTo(kSmall);
        clickAt(kSmall);
        QCOMPARE(m_sketch->hoveredItem(), std::optional<int>(1));
        QCOMPARE(m_sketch->lastSelectedItem(), 0);
        QVERIFY(m_posts.isEmpty());

        button_events::leave(m_sketch);
        QVERIFY(!m_sketch->hoveredItem());
        QCOMPARE(m_label->text(), QStringLiteral("  "));

        m_sketch->setSketchEnabled(true);
        clickAt(kSmall);
        QCOMPARE(m_posts, QList<QVariant>{QVariant(2)});
    }

    // The label is optional: with a null one, hover and leave must still update the sketch's own
    // state.
    void worksWithoutLabel()
    {
        m_sketch->setLabelInfo(nullptr);
        moveTo(kRight);
        button_events::leave(m_sketch);
        QCOMPARE(m_sketch->lastActiveItem(), 1);
    }

    void paintGetsStateAndCurrentColours()
    {
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        moveTo(kRight);
        clickAt(kSmall);
        // Colours that read on the page are painted as they are.
        InterfaceColors::setSketchSelectionColor(QColor(250, 200, 10));
        InterfaceColors::setSketchLinesColor(QColor(200, 220, 240));
        // Drops the paints caused by showing and hovering; grab then paints at once, without
        // waiting for the event loop.
        m_paints = 0;
        m_sketch->grab();
        QVERIFY(m_paints > 0);
        QCOMPARE(m_lastPaint.selected, 2);
        QCOMPARE(m_lastPaint.hovered, std::optional<int>(1));
        QCOMPARE(m_lastPaint.colors.selection, QColor(250, 200, 10));
        QCOMPARE(m_lastPaint.colors.lines, QColor(200, 220, 240));
        // The hovered part takes the selection colour and a part neither hovered nor selected
        // takes the lines colour.
        QCOMPARE(m_lastPaint.colorFor(1), QColor(250, 200, 10));
        QCOMPARE(m_lastPaint.colorFor(0), QColor(200, 220, 240));

        // One that would vanish into the page is taken as far as it reads.
        InterfaceColors::setSketchSelectionColor(QColor(1, 2, 3));
        m_sketch->grab();
        // The painted colour depends on the ground under the widget, so the test checks the
        // contrast against that ground and not a fixed result.
        const QColor ground = ButtonSupport::groundUnder(m_sketch);
        QVERIFY(m_lastPaint.colors.selection != QColor(1, 2, 3));
        QVERIFY(contrastRatio(m_lastPaint.colors.selection, ground) >= readableContrast);
    }

    void sketchColourNotificationRepaints()
    {
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        // Lets the paints from showing the window finish first. Otherwise one of them could raise
        // the count and the check would pass without the notification having done anything.
        QCoreApplication::processEvents();
        m_paints = 0;
        NotificationCenter::defaultCenter().post(QString::fromUtf8(InterfaceColorNotification::sketches));
        QTRY_VERIFY(m_paints > 0);
    }

    void destroyedSketchLeavesNoObserver()
    {
        const QString name = QString::fromUtf8(InterfaceColorNotification::sketches);
        // The count includes the sketch from init, so it must fall by exactly one. The post
        // afterwards would call into a deleted sketch if its registration had survived.
        const int before = NotificationCenter::defaultCenter().observerCount(name);
        m_host.reset();
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(name), before - 1);
        NotificationCenter::defaultCenter().post(name);
    }
    // A chosen background lays its wash over its glow under the whole dial;
    // the numerals and date, in the lines colour, read on what shows there.
    void linesReadOnTheChosenBackground_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void linesReadOnTheChosenBackground()
    {
        QFETCH(QString, style);
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        const auto restore = qScopeGuard([] { InterfaceColors::restoreDefaults(); });
        SketchDescriptor d;
        d.parts = {{0, rect(0, 0, 100, 100), "Background"}};
        d.canvasSize = QSizeF(100, 100);
        d.paint = [](QPainter &p, const SketchPaintState &s) {
            SketchDrawing::fillBackground(p, rect(0, 0, 100, 100), s.colors.backgroundFill(),
                                          s.colors.backgroundShade(), false, s.selected == 0);
            // A patch in the lines colour at the canvas centre. At scale 2 it covers widget pixels
            // 80 to 120 both ways, which is where the picture is sampled below.
            p.fillRect(QRectF(40, 40, 20, 20), s.colors.lines);
        };
        QWidget host;
        // Ink and the palette get the same opaque colour, so the ground on record and the ground
        // painted agree.
        QColor page = InterfaceColors::preferencesCenterBackground();
        page.setAlpha(255);
        Ink::setGround(&host, page);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, page);
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        auto *sketch = new SketchNavigator(d, &host);
        sketch->setGeometry(0, 0, 200, 200);
        host.resize(200, 200);
        const QImage picture = host.grab().toImage();
        // At a pixel ratio of 1, (100, 100) lies inside the patch, and (100, 40), canvas (50, 80),
        // lies on the bare background. Both points must move if the patch or the sizes change.
        const QColor lines = picture.pixelColor(100, 100);
        const QColor wash = picture.pixelColor(100, 40);
        const double ratio = contrastRatio(lines, wash);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                              .arg(lines.name(), wash.name())
                                              .arg(ratio, 0, 'f', 2)));
    }
};

TEMPELO_TEST_MAIN(TestSketchNavigator)

} // namespace tst_SketchNavigator

#include "tst_SketchNavigator.moc"
