#include "TestMain.h"
#include "ThemeResource.h"
#include "FocusMarks.h"
#include "TextContrast.h"

#include "alarms/AlarmsController.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "app/AppDelegate.h"
#include "app/BreakTimeServices.h"
#include "app/MainStoryboard.h"
#include "app/WorldClockServices.h"
#include "breaktime/settings/BreakTimeController.h"
#include "core/ColorHelpers.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/hybrid/HybridBackgroundController.h"
#include "preferences/hybrid/HybridDateController.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuItem.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/IconButton.h"
#include "ui/buttons/LightButtonBase.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/icons/CustomAppMenuIcon.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/CityTable.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/TableViewWithReturnKeyAction.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockViewController.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionButton>

#include <functional>
#include <memory>

namespace tst_ReadableScenes {

namespace {

using tempelo_test::commonestColour;
using tempelo_test::contrastIn;

// A text reads at 4.5 : 1, an icon or a focus ring at 3 : 1.
constexpr double textContrast = 4.5;
constexpr double markContrast = 3.0;

// What a scene's measures found: the lowest contrast and where, and every
// shortfall.
struct Findings
{
    double lowest = 100;
    QString lowestAt;
    QStringList faults;
    // Texts that showed nothing at all: not drawn yet, or drawn in the
    // colour of their ground.
    int blanks = 0;

    void add(const QString &what, double contrast, double needed)
    {
        if (contrast < lowest) {
            lowest = contrast;
            lowestAt = what;
        }
        if (contrast < needed)
            faults << QStringLiteral("%1 %2 : 1").arg(what).arg(contrast, 0, 'f', 2);
        if (contrast <= 1.0)
            ++blanks;
    }
    void add(const Findings &more)
    {
        if (more.lowest < lowest) {
            lowest = more.lowest;
            lowestAt = more.lowestAt;
        }
        faults += more.faults;
        blanks += more.blanks;
    }
};

QString nameOf(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *light = qobject_cast<const LightButtonBase *>(w))
        text = light->title();
    else if (auto *navigation = qobject_cast<const NavigationButton *>(w))
        text = navigation->title();
    else if (auto *row = qobject_cast<const PopButton *>(w))
        text = row->title();
    else if (auto *cell = qobject_cast<const SegmentedViewCell *>(w))
        text = cell->title();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(40));
    return name;
}

// Whether a plain one-line label shows its whole text, or ends what does not
// fit in "…" and holds the whole in its tool tip.
bool fitsOrSaysSo(const QLabel *label)
{
    if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
        || label->text().contains(QLatin1Char('\n')))
        return true;
    const int room = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(0, label->indent());
    if (label->fontMetrics().horizontalAdvance(label->text()) <= room + 1)
        return true;
    return label->text().endsWith(QChar(0x2026)) && !label->toolTip().isEmpty();
}

// Each text and icon of `root` that the user sees, measured on `picture`, a
// grab of `window`.
void measureTexts(QWidget *window, const QImage &picture, QWidget *root, Findings &found)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (!FocusMark::isSeen(w) || (w != window && !window->isAncestorOf(w)))
            continue;
        const QRect whole = tempelo_test::areaIn(window, w);
        QRect area;
        double needed = textContrast;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().trimmed().isEmpty())
                continue;
            area = label->contentsRect().translated(whole.topLeft());
            if (auto *elided = qobject_cast<ElidedLabel *>(w)) {
                if (elided->shownText() != elided->text()
                    && (!elided->shownText().endsWith(QChar(0x2026)) || elided->toolTip() != elided->text()))
                    found.faults << nameOf(w) + QStringLiteral(" is cut short without \"…\" or a tool tip");
            } else if (!fitsOrSaysSo(label))
                found.faults << nameOf(w) + QStringLiteral(" is cut short without \"…\" or a tool tip");
        } else if (auto *box = qobject_cast<RoundCheckBoxButton *>(w)) {
            if (box->text().isEmpty())
                continue;
            area = whole.adjusted(int(box->imageFrame().right()) + 5, 0, 0, 0);
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *button = static_cast<QAbstractButton *>(w);
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            area = button->style()
                       ->subElementRect(qobject_cast<QCheckBox *>(w) ? QStyle::SE_CheckBoxContents
                                                                      : QStyle::SE_RadioButtonContents,
                                        &option, button)
                       .translated(whole.topLeft());
        } else if (auto *light = qobject_cast<LightButtonBase *>(w)) {
            if (light->title().isEmpty())
                continue;
            area = light->currentTitleRect().toAlignedRect().translated(whole.topLeft());
        } else if (qobject_cast<PopButton *>(w) || qobject_cast<SegmentedViewCell *>(w)
                   || qobject_cast<NavigationButton *>(w) || qobject_cast<PopUpBorderedButton *>(w)) {
            area = whole;
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            area = whole;
        } else if (qobject_cast<DoubleSlider *>(w)) {
            // The two times beneath the bar.
            area = QRect(whole.left(), whole.bottom() - 19, whole.width(), 20);
        } else if (qobject_cast<CustomAppMenuIcon *>(w)) {
            area = whole;
            needed = markContrast;
        } else {
            continue;
        }
        if (area.isEmpty())
            continue;
        found.add(nameOf(w), contrastIn(picture, area), needed);
    }
}

// Each control of `controls` takes the focus in turn: its ring reads on
// what it covers.
void measureRings(QWidget *window, const QList<QWidget *> &controls, Findings &found)
{
    for (QWidget *control : controls) {
        if (!FocusMark::isSeen(control))
            continue;
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        const QImage before = window->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        const QImage after = window->grab().toImage();
        const tempelo_test::MarkMeasure mark = tempelo_test::measureMark(before, after, tempelo_test::areaIn(window, control));
        found.add(QStringLiteral("focus ring of ") + nameOf(control), mark.changed ? mark.contrast : 1.0, markContrast);
        control->clearFocus();
    }
}

// Opens the list of each pop-up button of `root` and lights a row that is
// not the choice, then the choice: each row reads, the lit one on its fill,
// and no scroll bar covers a row.
void measureLists(QWidget *root, Findings &found)
{
    for (PopUpBorderedButton *button : root->findChildren<PopUpBorderedButton *>()) {
        if (!FocusMark::isSeen(button) || !button->isEnabled())
            continue;
        CustomPopoverWithButtons *list = button->popupViewWithButtons();
        if (!list || list->rows().isEmpty())
            continue;
        list->move(button->mapToGlobal(QPoint(0, button->height())));
        list->show();
        const QList<PopButton *> rows = list->rows();
        const QString where = QStringLiteral("list of ") + nameOf(button) + QStringLiteral(": ");
        auto *scroller = list->findChild<QScrollArea *>();
        if (scroller && scroller->verticalScrollBar()->isVisible()
            && rows.first()->width() > scroller->viewport()->width())
            found.faults << where + QStringLiteral("the scroll bar covers the rows' right edge");
        PopButton *chosen = nullptr;
        PopButton *other = nullptr;
        for (PopButton *row : rows) {
            if (row->isSelected())
                chosen = row;
            else if (!other)
                other = row;
            const QFontMetricsF metrics(PopButton::rowFont(row->fullTitle()));
            const bool shortened = row->title().endsWith(QLatin1String("..."))
                                   || metrics.horizontalAdvance(row->title()) > row->width() - row->leftSpaceWidth();
            if (shortened && row->toolTip().isEmpty())
                found.faults << where + QStringLiteral("\"%1\" has no tool tip").arg(row->title());
        }
        for (PopButton *lit : {other, chosen}) {
            if (!lit)
                continue;
            lit->setFocus(Qt::PopupFocusReason);
            scroller->ensureWidgetVisible(lit, 0, 0);
            QCoreApplication::processEvents();
            const QImage picture = list->grab().toImage();
            for (PopButton *row : rows) {
                const QRect area(row->mapTo(list, QPoint(0, 0)), row->size());
                if (!area.intersects(list->rect()))
                    continue;
                // The row's ink on the fill it shows, clear of the focus ring:
                // a font's row draws in that face, whose thinnest strokes
                // never reach the ink's full strength.
                const QRect inner = area.adjusted(4, 4, -4, -4).intersected(list->rect());
                found.add(where + nameOf(row) + (row == lit ? QStringLiteral(" lit") : QString()),
                          contrastRatio(row->inkColor(), commonestColour(picture, inner)), textContrast);
            }
        }
        list->hide();
    }
}

// Every stack of pages of `root` on each of its pages in turn, `measure`
// called on each; the stacks are left as they were.
void onEveryPage(const QList<QStackedWidget *> &stacks, const std::function<void(const QString &)> &measure)
{
    measure(QString());
    for (QStackedWidget *stack : stacks) {
        const int was = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == was)
                continue;
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            measure(stack->currentWidget()->objectName());
        }
        stack->setCurrentIndex(was);
    }
}

void measureAll(QWidget *window, QWidget *root, Findings &found, const QList<QStackedWidget *> &stacks = {})
{
    onEveryPage(stacks, [&](const QString &) {
        // A page just shown may not have drawn its texts yet: measured again
        // while some text shows nothing, for a while.
        Findings texts;
        QElapsedTimer waited;
        waited.start();
        do {
            if (texts.blanks > 0)
                QTest::qWait(100);
            texts = {};
            measureTexts(window, window->grab().toImage(), root, texts);
        } while (texts.blanks > 0 && waited.elapsed() < 5000);
        found.add(texts);
        measureLists(root, found);
    });
}

// Waits until the window draws the same twice running: what slides or
// fades in has come to rest.
bool atRest(QWidget *window)
{
    QImage last = window->grab().toImage();
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(60);
        const QImage now = window->grab().toImage();
        if (now == last)
            return true;
        last = now;
    }
    return false;
}

// A widget on the colour its window paints under it.
std::unique_ptr<QWidget> hostOn(const QColor &under, const QSize &size)
{
    auto host = std::make_unique<QWidget>();
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, composedOver(under, Qt::black));
    host->setPalette(palette);
    host->setAutoFillBackground(true);
    host->resize(size);
    return host;
}

} // namespace

// Every page, sheet, pop-up list (a row lit), ringing window and selector
// of the program in each interface style: each text reads at 4.5 : 1 on
// what lies under it, each icon and focus ring at 3 : 1, disabled-looking
// and lit ones too; a text that does not fit says so. The log gives the
// lowest contrast of each.
class TestReadableScenes : public QObject
{
    Q_OBJECT

    AppDelegate m_delegate;

private slots:
    void initTestCase()
    {
        initThemeResource();
        m_delegate.configurePopovers();
        installBreakTimeServices();
        installWorldClockServices();
    }

    void cleanup()
    {
        InterfaceColors::restoreDefaults();
        allAlarms.clear();
    }

    void everyTextAndMarkReads_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("scene");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (const char *scene : {"customise", "alarms", "world clock", "add clock", "time converter",
                                      "break time", "settings", "alarm editor", "ringing window",
                                      "Hybrid date and gauges", "background off"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(style), QLatin1String(scene))))
                    << QString::fromLatin1(style) << QString::fromLatin1(scene);
    }
    void everyTextAndMarkReads()
    {
        QFETCH(QString, style);
        QFETCH(QString, scene);
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        Findings found;
        const QStringList pages{"customise", "alarms", "world clock", "break time", "settings"};
        const QStringList worldClockSheets{"add clock", "time converter"};
        if (pages.contains(scene) || worldClockSheets.contains(scene)) {
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            std::unique_ptr<QWidget> window(MainStoryboard::instantiate(QStringLiteral("preferencesWindow")));
            QVERIFY(window);
            auto *content = window->findChild<PreferencesWindowContent *>();
            QVERIFY(content);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            const int page = worldClockSheets.contains(scene) ? 2 : int(pages.indexOf(scene));
            content->principalMenu()->items()[std::size_t(page)]->select();
            QCoreApplication::processEvents();
            QList<QStackedWidget *> stacks;
            if (auto *settings = window->findChild<SettingsViewController *>(); settings && page == 4)
                stacks << settings->settingsTabs();
            if (auto *breakTime = window->findChild<BreakTimeController *>(); breakTime && page == 3)
                stacks << breakTime->optionsTabView();
            QWidget *root = content;
            if (scene == QLatin1String("add clock")) {
                auto *worldClocks = window->findChild<WorldClockViewController *>();
                QVERIFY(worldClocks);
                // Long rows: cities whose names and zones run past the time.
                QList<city_timezone> cities;
                for (const char *name : {"Indianapolis", "Indian Springs Village"}) {
                    city_timezone record;
                    record.city = QString::fromUtf8(name);
                    record.country = QStringLiteral("United States of America");
                    record.timezone = QStringLiteral("America/Indiana/Indianapolis");
                    cities << record;
                }
                CityTable::setAllCitiesList(cities);
                worldClocks->addNewClockAction();
                auto *search = worldClocks->findChild<AddNewClockController *>();
                QVERIFY(search);
                QTRY_VERIFY(search->citiesLoaded());
                QTest::keyClicks(search->searchTextField(), QStringLiteral("Indian"));
                QTRY_VERIFY(search->table()->rowCount() > 0);
                QTRY_VERIFY(FocusMark::isSeen(search->cancelButton()));
                root = search;
                measureRings(window.get(), {search->addButton(), search->cancelButton()}, found);
            } else if (scene == QLatin1String("time converter")) {
                auto *worldClocks = window->findChild<WorldClockViewController *>();
                QVERIFY(worldClocks);
                worldClocks->showWorldClockDifferencesAction();
                auto *converter = worldClocks->findChild<WorldClockConverterController *>();
                QVERIFY(converter);
                QTRY_COMPARE(converter->pos(), QPoint(0, 0));
                root = converter;
            }
            if (root != content)
                QVERIFY(atRest(window.get()));
            measureAll(window.get(), root, found, stacks);
        } else if (scene == QLatin1String("alarm editor")) {
            isEditingAlarm = false;
            std::unique_ptr<AlarmWindowController> editor(new AlarmWindowController(nullptr));
            editor->show();
            QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
            for (int tab = 0; tab < 3; ++tab) {
                if (tab > 0) {
                    editor->selectNextTab();
                    QTRY_VERIFY(!editor->isSliding());
                }
                QVERIFY(atRest(editor.get()));
                measureAll(editor.get(), editor.get(), found);
                measureRings(editor.get(), {editor->previousButton(), editor->nextButton()}, found);
            }
        } else if (scene == QLatin1String("ringing window")) {
            RingingAlarmWindow window(nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            measureAll(&window, &window, found);
            measureRings(&window, {window.snoozeButton(), window.stopButton()}, found);
            // Under the pointer.
            for (LightButtonBase *button : {static_cast<LightButtonBase *>(window.snoozeButton()),
                                            static_cast<LightButtonBase *>(window.stopButton())}) {
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QCoreApplication::sendEvent(button, &enter);
            }
            measureAll(&window, &window, found);
        } else {
            // The settings panels of a clock, on the customise page's right panel.
            const QColor under =
                composedOver(InterfaceColors::preferencesRightPanelsBackground(),
                             composedOver(InterfaceColors::preferencesCenterBackground(), Qt::black));
            auto host = hostOn(under, QSize(560, 620));
            QList<QStackedWidget *> stacks;
            // Asked for once laid out: the segments are made anew at each size.
            std::function<QList<QWidget *>()> rings = [] { return QList<QWidget *>(); };
            if (scene == QLatin1String("background off")) {
                auto *panel = new HybridBackgroundController(host.get());
                panel->resize(host->size());
                panel->backgroundType()->setTitle(QStringLiteral("Gradient"));
                if (panel->enabledCheckBox()->isChecked())
                    panel->enabledCheckBox()->click();
                QVERIFY(!panel->enabledCheckBox()->isChecked());
            } else {
                auto *panel = new HybridDateController(host.get());
                panel->resize(host->size());
                stacks << panel->tabView();
                rings = [panel] {
                    QList<QWidget *> controls{panel->lockAllColorsButton()};
                    for (SegmentedViewCell *cell : panel->segmentedView()->findChildren<SegmentedViewCell *>())
                        controls << cell;
                    return controls;
                };
                panel->tabView()->setCurrentIndex(1);
            }
            host->show();
            QVERIFY(QTest::qWaitForWindowExposed(host.get()));
            measureAll(host.get(), host.get(), found, stacks);
            measureRings(host.get(), rings(), found);
        }
        qInfo("%s, %s: lowest %.2f : 1 (%s)", qPrintable(style), qPrintable(scene), found.lowest,
              qPrintable(found.lowestAt));
        QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join(QStringLiteral("; "))));
    }
};

TEMPELO_TEST_MAIN(TestReadableScenes)

} // namespace tst_ReadableScenes

#include "tst_ReadableScenes.moc"
