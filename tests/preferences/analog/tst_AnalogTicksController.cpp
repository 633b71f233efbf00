/*
 * Works the controls of the analog ticks page and checks three results: the live setting, the
 * redraw notifications and what was saved. The three radio groups are named by strings in the
 * tables, and small helpers turn a name into the matching button group, getter, setter or page
 * action. Settings outlive a page, so they are reset before each test. Within a test the order
 * matters: prepare the settings, forget what was stored, start the log, then act, or the
 * preparation itself would be counted.
 */
#include "AnalogPageFixture.h"

#include "preferences/analog/AnalogTicksController.h"
#include "ui/buttons/RoundCheckBoxButton.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace tst_AnalogTicksController {

using namespace analog_page_test;

class TestAnalogTicksController : public QObject
{
    Q_OBJECT

    static QButtonGroup *groupOf(AnalogTicksController *page, const QString &name)
    {
        // Here and in the three helpers below, a name other than "style" or "count" is taken as
        // "animate", so a misspelt name in a table row would quietly test the animation group.
        if (name == "style")
            return page->styleGroup();
        if (name == "count")
            return page->countGroup();
        return page->animateGroup();
    }
    static int code(const QString &name)
    {
        if (name == "style")
            return P::ticksStyle();
        if (name == "count")
            return P::ticksCount();
        return P::ticksAnimate();
    }
    static void setCode(const QString &name, int value)
    {
        if (name == "style")
            P::setTicksStyle(value);
        else if (name == "count")
            P::setTicksCount(value);
        else
            P::setTicksAnimate(value);
    }
    // Calls the page's action directly instead of clicking a radio, so tags that belong to no
    // button, such as 5 or -1, can be tried too.
    static void act(AnalogTicksController *page, const QString &name, int tag)
    {
        if (name == "style")
            page->changeStyleAction(tag);
        else if (name == "count")
            page->changeCountTicks(tag);
        else
            page->changeAnimateState(tag);
    }

private slots:
    void initTestCase() { initProgram(); }
    void init() { resetSettings(); }

    // A radio's tag gives its code; a stray tag gives what the page makes of it.
    void tagStoresItsCode_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("after"); // -1: nothing written
        // In each row that expects a write, "before" differs from "after", so a page that does
        // nothing cannot pass.
        QTest::newRow("lines") << "style" << 1 << 0 << 0;
        QTest::newRow("dots") << "style" << 0 << 1 << 1;
        QTest::newRow("style stray tag is lines") << "style" << 1 << 5 << 0;
        QTest::newRow("12") << "count" << 1 << 0 << 0;
        QTest::newRow("60") << "count" << 0 << 1 << 1;
        QTest::newRow("360") << "count" << 1 << 2 << 2;
        // The groups treat stray tags differently: style and count fall back to code 0, while
        // animate writes nothing at all.
        QTest::newRow("count stray tag is 12") << "count" << 2 << 3 << 0;
        QTest::newRow("seconds") << "animate" << 3 << 0 << 0;
        QTest::newRow("minutes") << "animate" << 3 << 1 << 1;
        QTest::newRow("hours") << "animate" << 3 << 2 << 2;
        QTest::newRow("none") << "animate" << 0 << 3 << 3;
        QTest::newRow("animate tag 4 ignored") << "animate" << 1 << 4 << -1;
        QTest::newRow("animate tag -1 ignored") << "animate" << 2 << -1 << -1;
    }
    void tagStoresItsCode()
    {
        QFETCH(QString, group);
        QFETCH(int, before);
        QFETCH(int, tag);
        QFETCH(int, after);
        AnalogTicksController page;
        setCode(group, before);
        // Drops what setCode just saved, and the log starts only after it. The page is never shown
        // here, because appearing would store all three codes and add redraws of its own.
        forgetStored();
        RedrawLog log;
        act(&page, group, tag);
        if (after < 0) {
            QCOMPARE(code(group), before);
            QVERIFY(log.names.isEmpty());
            QVERIFY(stored().isEmpty());
        } else {
            QCOMPARE(code(group), after);
            QCOMPARE(log.names, QStringList{ticks});
            QCOMPARE(stored().value(group == "style" ? "ticksStyle" : group == "count" ? "ticksCount" : "ticksAnimate"),
                     QVariant(after));
        }
    }

    // The stored code shows its radio on; a stray code shows what the face
    // draws for it, and the appearance stores that.
    void codeShowsItsRadio_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shownTag");
        for (int c = 0; c <= 1; ++c)
            QTest::addRow("style %d", c) << "style" << c << c;
        for (int c = 0; c <= 2; ++c)
            QTest::addRow("count %d", c) << "count" << c << c;
        for (int c = 0; c <= 3; ++c)
            QTest::addRow("animate %d", c) << "animate" << c << c;
        // A stray stored code is not read like a stray tag. Stored count 9 shows 60 (tag 1), while
        // count tag 3 stores 12 (code 0); stored animate 7 shows none (tag 3), while animate tag 4
        // is ignored.
        QTest::newRow("stray count 9 shows 60") << "count" << 9 << 1;
        QTest::newRow("stray animate 7 shows none") << "animate" << 7 << 3;
        QTest::newRow("stray style 4 shows lines") << "style" << 4 << 0;
    }
    void codeShowsItsRadio()
    {
        QFETCH(QString, group);
        QFETCH(int, stored);
        QFETCH(int, shownTag);
        // Must come before the page is shown, since the page reads the codes as it appears.
        setCode(group, stored);
        Shown<AnalogTicksController> shown;
        QButtonGroup *g = groupOf(shown.page, group);
        QCOMPARE(g->checkedId(), shownTag);
        int on = 0;
        for (QAbstractButton *b : g->buttons())
            on += b->isChecked() ? 1 : 0;
        // checkedId names a single button, so the count is what proves that no second radio is
        // left on.
        QCOMPARE(on, 1);
        // The stray code has been replaced by now: a stored count of 9 reads back as 1.
        QCOMPARE(code(group), shownTag);
    }

    // Each control, worked as the user does, writes its setting, which posts
    // the face's redraw and saves.
    void controlWritesItsSetting_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("posts");
        // Switching the ring posts a redraw for the numbers as well as the ticks; the other rows
        // post ticks alone.
        QTest::newRow("ring off") << "show" << "ticksIsEnabled" << QVariant(false) << QStringList{ticks, numbers};
        QTest::newRow("tick colour") << "colour" << "ticksColor" << QVariant(QColor(Qt::green)) << QStringList{ticks};
        QTest::newRow("animation colour")
            << "animationColour" << "ticksAnimationsColor" << QVariant(QColor(Qt::blue)) << QStringList{ticks};
        QTest::newRow("dots radio") << "style:1" << "ticksStyle" << QVariant(1) << QStringList{ticks};
        QTest::newRow("360 radio") << "count:2" << "ticksCount" << QVariant(2) << QStringList{ticks};
        QTest::newRow("12 radio") << "count:0" << "ticksCount" << QVariant(0) << QStringList{ticks};
        QTest::newRow("hours radio") << "animate:2" << "ticksAnimate" << QVariant(2) << QStringList{ticks};
        QTest::newRow("seconds radio") << "animate:0" << "ticksAnimate" << QVariant(0) << QStringList{ticks};
    }
    void controlWritesItsSetting()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QStringList, posts);
        Shown<AnalogTicksController> shown;
        AnalogTicksController *page = shown.page;
        // Showing the page has already saved the radio codes and posted redraws, so both records
        // must start empty from here.
        forgetStored();
        RedrawLog log;
        if (control == "show") {
            page->showButton()->click();
        } else if (control == "colour") {
            pickColour(page->colorbutton(), value.value<QColor>());
        } else if (control == "animationColour") {
            pickColour(page->animationColorButton(), value.value<QColor>());
        } else {
            // A radio is written as group and button id: "count:2" clicks button 2 of the count
            // group.
            const QStringList parts = control.split(':');
            groupOf(page, parts[0])->button(parts[1].toInt())->click();
        }
        QCOMPARE(log.names, posts);
        QCOMPARE(liveValue(key), value);
        QVERIFY(savedAsLive(key));
    }

    // Showing the page stores the three radio codes again: three tick
    // redraws and a save, no value changed.
    void appearanceStoresTheRadioCodesAgain()
    {
        P::setTicksStyle(1);
        P::setTicksCount(2);
        P::setTicksAnimate(0);
        forgetStored();
        // Started before the page exists, unlike in the tests above, because here the posts made
        // on appearing are the subject.
        RedrawLog log;
        Shown<AnalogTicksController> shown;
        QCOMPARE(log.names, QStringList(3, ticks));
        QCOMPARE(P::ticksStyle(), 1);
        QCOMPARE(P::ticksCount(), 2);
        QCOMPARE(P::ticksAnimate(), 0);
        QCOMPARE(stored().value("ticksCount"), QVariant(2));
        log.names.clear();
        shown.showAgain();
        QCOMPARE(log.names, QStringList(3, ticks));
    }

    void whileLoadingWritesPostButDoNotSave()
    {
        Shown<AnalogTicksController> shown;
        forgetStored();
        P::setIsLoaded(false);
        RedrawLog log;
        shown.page->countGroup()->button(0)->click();
        shown.page->showButton()->click();
        // Set back before the checks, since a failing QCOMPARE leaves the test at once and would
        // skip it. Setting it back must not save the pending changes either, as the empty store
        // shows.
        P::setIsLoaded(true);
        QCOMPARE(P::ticksCount(), 0);
        QCOMPARE(P::ticksIsEnabled(), false);
        // The count radio gives the first redraw, the switch gives the other two.
        QCOMPARE(log.names, (QStringList{ticks, ticks, numbers}));
        QVERIFY(stored().isEmpty());
    }

    // With the ring off every control but the switch greys, still showing the
    // stored values; on again, all come back.
    void ringOffGreysTheOtherControls()
    {
        P::setTicksColor(Qt::yellow);
        Shown<AnalogTicksController> shown;
        AnalogTicksController *page = shown.page;
        const QList<QWidget *> dependent = page->dependentControls();
        // The fixed number has to change along with the page whenever a control that depends on
        // the switch is added or removed.
        QCOMPARE(dependent.size(), 25);
        QVERIFY(!dependent.contains(page->showButton()));
        for (QAbstractButton *b : page->styleGroup()->buttons() + page->countGroup()->buttons()
                 + page->animateGroup()->buttons())
            QVERIFY(dependent.contains(b));
        // Makes sure the controls start enabled, so the loop after the click proves a change.
        // isEnabled() also reports false for a widget whose parent is disabled.
        for (QWidget *w : dependent)
            QVERIFY(w->isEnabled());

        page->showButton()->click();
        for (QWidget *w : dependent)
            QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
        QVERIFY(page->showButton()->isEnabled());
        QCOMPARE(page->colorbutton()->color(), QColor(Qt::yellow));

        // Appearing again must apply the stored switch too, and not bring the controls back
        // enabled.
        shown.showAgain();
        for (QWidget *w : dependent)
            QVERIFY(!w->isEnabled());
        page->showButton()->click();
        QVERIFY(P::ticksIsEnabled());
        for (QWidget *w : dependent)
            QVERIFY(w->isEnabled());
    }

    // Settings changed while the page was away (a theme applied, a load) show
    // when it comes back.
    void rereadsOnEveryAppearance()
    {
        Shown<AnalogTicksController> shown;
        AnalogTicksController *page = shown.page;
        page->hide();
        P::setTicksIsEnabled(false);
        P::setTicksColor(Qt::cyan);
        P::setTicksAnimationsColor(Qt::magenta);
        P::setTicksStyle(1);
        P::setTicksCount(0);
        P::setTicksAnimate(1);
        page->show();
        QVERIFY(!page->showButton()->isChecked());
        QVERIFY(!page->colorbutton()->isEnabled());
        QCOMPARE(page->colorbutton()->color(), QColor(Qt::cyan));
        QCOMPARE(page->animationColorButton()->color(), QColor(Qt::magenta));
        // Appearing also stores the radio codes, so the page has to read the settings first.
        // Stored the other way round, the old radios would overwrite the 1, 0 and 1 set while it
        // was hidden.
        QCOMPARE(page->styleGroup()->checkedId(), 1);
        QCOMPARE(page->countGroup()->checkedId(), 0);
        QCOMPARE(page->animateGroup()->checkedId(), 1);
    }
};

TEMPELO_TEST_MAIN(TestAnalogTicksController)

} // namespace tst_AnalogTicksController

#include "tst_AnalogTicksController.moc"
