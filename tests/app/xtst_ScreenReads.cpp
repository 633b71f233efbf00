#include "DesktopApplications.h"
#include "ScreenReading.h"
#include "TestMain.h"
#include "ThemeResource.h"
#include "X11Process.h"

#include "alarms/AlarmsController.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/list/AlarmRowsView.h"
#include "alarms/editor/FirstAlarmView.h"
#include "alarms/editor/SecondAlarmView.h"
#include "alarms/editor/ThirdAlarmView.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/pictures/AddImageRoundControl.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "alarms/sounds/AlarmSoundsCell.h"
#include "alarms/sounds/CustomSound.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "app/AppDelegate.h"
#include "app/Application.h"
#include "app/MainStoryboard.h"
#include "app/StatusPopovers.h"
#include "app/WhatsNewPresenter.h"
#include "app/TipPresenter.h"
#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeGradient.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "breaktime/YogaPoseFigure.h"
#include "breaktime/settings/BreakTimeController.h"
#include "breaktime/settings/BreakTimeExceptionsSection.h"
#include "breaktime/settings/BreakTimeMenuView.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"
#include "breaktime/settings/InstalledAppsTableView.h"
#include "breaktime/settings/InstalledApplicationTableCellView.h"
#include "breaktime/settings/RemovableInstalledAppTableCellView.h"
#include "clocks/ClockFaces.h"
#include "clocks/face/AlarmIndicator.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockWindow.h"
#include "core/ClockTypes.h"
#include "core/Globals.h"
#include "platform/DesktopEntries.h"
#include "platform/StripStatusItemHost.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/customize/CustomizeController.h"
#include "preferences/customize/PageSlideTransition.h"
#include "preferences/clocksettings/PartTabView.h"
#include "preferences/settings/SettingsViewController.h"
#include "worldclock/WorldClockPreferencesController.h"
#include "preferences/hybrid/HybridDateController.h"
#include "preferences/sketch/SketchNavigator.h"
#include "settings/HybridClockPreferences.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/analog/AnalogNumbersController.h"
#include "preferences/clocksettings/ClockSettingsPage.h"
#include "preferences/help/HelpWindow.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/panels/BackgroundPanel.h"
#include "preferences/interface/CustomInterfaceEditor.h"
#include "preferences/interface/CustomInterfaceWindow.h"
#include "preferences/interface/InterfaceColorsPage.h"
#include "preferences/interface/SaveANewColorInterfaceTheme.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuItem.h"
#include "preferences/menu/PrincipalMenuLogoController.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "preferences/onboarding/WhatsNewController.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "preferences/settings/SettingsViewController.h"
#include "preferences/panels/ThemesPage.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/GlyphButton.h"
#include "ui/buttons/IconButton.h"
#include "ui/buttons/ListButton.h"
#include "ui/buttons/PlayButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SettingsMenuTableRowView.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/sliders/CustomKnob.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "ui/controls/navigation/SettingsMenuView.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/windows/WindowCloseButton.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/controls/text/TextField.h"
#include "ui/controls/text/WrappedTextView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/theme/ToolTips.h"
#include "ui/windows/AppWindows.h"
#include "ui/Popover.h"
#include "ui/windows/NoticeWindow.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/Storyboard.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/AddNewWorldClockController.h"
#include "worldclock/CityTable.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/DesktopWorldClockMoreInfoButton.h"
#include "worldclock/DesktopWorldClockPopoverInfoController.h"
#include "worldclock/TransparentWorldClockWindow.h"
#include "worldclock/ClockFace.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/TableViewWithReturnKeyAction.h"
#include "worldclock/UnifiedDifferenceLabelsInfo.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockConverterInfo.h"
#include "worldclock/WorldClockDifferencesView.h"
#include "worldclock/WorldClockViewController.h"

#include <QCursor>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace xtst_ScreenReads {

using tempelo_test::ScreenReading;

namespace {

// Places that still read below the mark, each "<place>, <style>, <scale>"
// with the fault known there: the test expects them to fail, and
// fails when one reads (then its line goes). Empty once every place reads.
QHash<QString, QString> stillExpectedToFail()
{
    QHash<QString, QString> places;
    const QStringList every{"Daylight", "Default", "Midnight"};
    const QStringList both{QStringLiteral("1×"), QStringLiteral("2×")};
    [[maybe_unused]] const auto add = [&](const char *place, const QStringList &styles, const QStringList &scales,
                                          const char *what) {
        for (const QString &style : styles)
            for (const QString &scale : scales)
                places.insert(QStringLiteral("%1, %2, %3").arg(QLatin1String(place), style, scale), QLatin1String(what));
    };
    const QStringList one{QStringLiteral("1×")};
    return places;
}

// Texts as long as a user gives them: an alarm's name of sixty letters, the
// longest city name, a saved interface style's name.
const QString longAlarmName = QStringLiteral("Take the blue pills before breakfast, then walk the dog home");
const QString longCityName = QStringLiteral("Dolores Hidalgo Cuna de la Independencia Nacional");
const QString longStyleName = QStringLiteral("Evening reading by the garden lamp, warmer");

AlarmObject alarmNamed(const QString &name, int hour, bool on = true)
{
    AlarmObject alarm;
    alarm.uuid = AlarmObject::newUuid();
    alarm.name = name;
    alarm.alarmTimeHour = hour;
    alarm.alarmTimeMinute = 30;
    alarm.isEnabled = on;
    return alarm;
}

// The style a window is opened in before a switch to the style of the run.
QString styleBefore(const QString &style)
{
    if (style == QLatin1String("Daylight"))
        return QStringLiteral("Default");
    if (style == QLatin1String("Default"))
        return QStringLiteral("Midnight");
    return QStringLiteral("Daylight");
}

void useStyle(const QString &style)
{
    UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), style);
    QVERIFY(applySelectedInterfaceTheme());
    QCoreApplication::processEvents();
}

// A scene of the storyboard, shown as the program shows it, and deleted
// with the reading.
std::unique_ptr<QWidget> openScene(const QString &scene, const QPoint &at = QPoint(60, 60))
{
    std::unique_ptr<QWidget> window(Storyboard::instantiate(scene));
    if (!window)
        return window;
    if (scene != QLatin1String(BreakTimeWindow::sceneIdentifier) && scene != QLatin1String(NoticeWindow::sceneIdentifier))
        window->move(at);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), tempelo_test::stretched(10000)))
        window.reset();
    return window;
}

// What a switch of style while a scene is open leaves: the scene opened in
// the style before, the style switched, then read. Null if it did not open.
QString switchedLabel(const QString &style)
{
    return QStringLiteral("opened in %1, then %2").arg(styleBefore(style), style);
}

std::unique_ptr<QWidget> readAfterASwitch(ScreenReading &r, const char *scene, const QString &style)
{
    useStyle(styleBefore(style));
    std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(scene));
    if (!window)
        return window;
    useStyle(style);
    r.everything(window.get());
    r.read(switchedLabel(style));
    return window;
}

// Moves the real pointer over a widget and waits until the server has
// told the program.
void pointAt(QWidget *w, const QPoint &local = {})
{
    const QPoint at = w->mapToGlobal(local.isNull() ? w->rect().center() : local);
    QCursor::setPos(at);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), at, tempelo_test::stretched(5000));
}

QWidget *shownToolTip()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTipLabel"))
            return w;
    return nullptr;
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QCoreApplication::processEvents();
}

// Each row of a city list as the table paints it, lit or not.
void readRows(ScreenReading &r, QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        QRect area;
        for (int column = 0; column < table->columnCount(); ++column)
            area |= table->visualRect(table->model()->index(row, column));
        r.text(table->viewport(), QStringLiteral("row %1%2").arg(row + 1).arg(row == table->currentRow() ? QStringLiteral(" (lit)") : QString()),
               area);
    }
}

QList<city_timezone> sampleCities()
{
    QList<city_timezone> cities;
    const auto city = [&](const char *name, const char *country, const char *zone, double lat, double lon) {
        city_timezone record;
        record.city = QString::fromUtf8(name);
        record.country = QString::fromUtf8(country);
        record.timezone = QString::fromUtf8(zone);
        record.latitude = lat;
        record.longitude = lon;
        record.population = 100000;
        cities << record;
    };
    city("San Fernando del Valle de Catamarca", "Argentina", "America/Argentina/Catamarca", -28.47, -65.78);
    city("San Francisco", "United States of America", "America/Los_Angeles", 37.77, -122.42);
    city("San Salvador", "El Salvador", "America/El_Salvador", 13.69, -89.19);
    city("Paris", "France", "Europe/Paris", 48.85, 2.35);
    city("Tokyo", "Japan", "Asia/Tokyo", 35.69, 139.69);
    return cities;
}

// The preferences window on one of its pages, chosen by a click on the
// page's item in its left column.
std::unique_ptr<QWidget> preferencesOn(int page)
{
    std::unique_ptr<QWidget> window = openScene(QStringLiteral("preferencesWindow"), QPoint(20, 20));
    if (!window)
        return window;
    auto *content = window->findChild<PreferencesWindowContent *>();
    if (!content)
        return {};
    click(content->principalMenu()->items()[std::size_t(page)]);
    return window;
}

// A text of a clock's settings sketch, where it lies on the sketch's canvas
// (y up): a numeral, a word of the date, the time.
struct SketchText
{
    QString name;
    QRectF box;
    // Room round the box, when not the sketch's usual: a text whose glow,
    // while its part is chosen, joins it to the rings and lines round it is
    // read tight, so that its glow fills its room and is its ground.
    qreal room = -1;
    // The part whose glow, while it is chosen, lies in and beside the
    // text's strokes: the text is read on that glow then.
    int glowsWith = -1;
};

QRectF around(QPointF centre, qreal halfWidth, qreal halfHeight)
{
    return {centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

// The texts each sketch shows, one box a word or a numeral (a date circle
// whole, its thin ring no rival to its text).
QList<SketchText> sketchTexts(ClockType type)
{
    QList<SketchText> texts;
    switch (type) {
    case ClockType::Hybrid: {
        const int time = rawNumber(HybridItems::time), date = rawNumber(HybridItems::date);
        texts = {{"time", {76, 171, 179, 66}, -1, time},
                 {"seconds", {252, 174, 52, 42}, -1, time},
                 {"next alarm", {34, 262, 313, 17}, 0},
                 {"month", around({101.2, 77.6}, 34, 34), -1, date},
                 {"year", around({279.4, 77.6}, 34, 34), -1, date},
                 {"day", around({190.4, 46.4}, 34, 34), -1, date}};
        for (int k = 0; k < 7; ++k)
            texts.append({QStringLiteral("week day %1").arg(k + 1), QRectF(28 + k * 47, 136, 47, 24), -1, time});
        break;
    }
    case ClockType::Digital: {
        const int time = rawNumber(DigitalItems::time), date = rawNumber(DigitalItems::date);
        texts = {{"time", {106, 188, 159, 52}, -1, time},
                 {"seconds", {274, 188, 38, 28}, -1, time},
                 {"month", {60, 212, 38, 19}, -1, date},
                 {"day", {70, 189, 14, 19}, -1, date}};
        for (int k = 0; k < 7; ++k)
            texts.append({QStringLiteral("week day %1").arg(k + 1), QRectF(47 + k * 42.07, 150, 34, 18), -1, date});
        break;
    }
    case ClockType::Bend: {
        const QPointF numbers[] = {{174, 344}, {256, 322}, {316.5, 261}, {339.5, 178}, {317.5, 95},  {256.5, 34.5},
                                   {173.5, 12}, {90, 34.5}, {29.5, 95.5}, {7.5, 178},  {30, 261.5}, {90.5, 322}};
        for (int k = 0; k < 12; ++k)
            texts.append({QStringLiteral("minute %1").arg(k * 5, 2, 10, QLatin1Char('0')),
                          QRectF(numbers[k], QSizeF(23, 14)).adjusted(-2, -2, 2, 2)});
        texts.append({"week day and day", {247, 175, 61, 21}});
        texts.append({"month", {147.5, 118, 75, 15}});
        texts.append({"year", {156, 98, 58, 12}});
        break;
    }
    case ClockType::FantasySeconds:
    case ClockType::FantasyMinutes:
        // The hours dial's figures and the ring of day numbers.
        for (int hour = 1; hour <= 12; ++hour) {
            const qreal a = hour * 30.0 * M_PI / 180;
            texts.append({QStringLiteral("hour %1").arg(hour),
                          around({159 + 73.5 * std::sin(a), 147.9 + 73.5 * std::cos(a)}, 6, 5), 1});
        }
        for (int day = 1; day <= 31; ++day) {
            const qreal a = (day - 1) * 11.61 * M_PI / 180;
            texts.append({QStringLiteral("day %1").arg(day),
                          around({190 + 166.4 * std::sin(a), 190.8 - 166.4 * std::cos(a)}, 6.5, 6.5)});
        }
        break;
    case ClockType::Analog: {
        // Laid out on the artwork's 300-unit canvas, shown at 380.
        const struct
        {
            const char *name;
            qreal left, right, bottom, top;
        } artwork[] = {{"week day and day", 205, 248.2, 145.2, 155.3}, {"year", 144.2, 164.5, 117.8, 124.8},
                       {"month", 142, 164.6, 97.3, 109.8},             {"1", 202.4, 206.1, 241.5, 251.1},
                       {"2", 243.1, 249.4, 201, 210.9},                {"4", 242.2, 249.4, 92.3, 101.9},
                       {"5", 202.5, 209.1, 50, 59.9},                  {"6", 146.1, 153.1, 34.3, 44.4}};
        const qreal scale = 380.0 / 300;
        for (const auto &text : artwork)
            texts.append({QLatin1String(text.name),
                          QRectF(text.left * scale, text.bottom * scale, (text.right - text.left) * scale,
                                 (text.top - text.bottom) * scale)
                              .adjusted(-2, -2, 2, 2)});
        break;
    }
    }
    return texts;
}

// The preferences window on its customise page showing the sketch and the
// panels of a clock type, as for a user whose clock is of that type.
std::unique_ptr<QWidget> customiseFor(ClockType type)
{
    UserDefaults::standard().setString(QStringLiteral("kTPCurrentClockWindow"),
                                       QString(clockTypeRow(type).windowIdentifier));
    currentClockType = clockTypeIndex(type);
    std::unique_ptr<QWidget> window = preferencesOn(0);
    if (!window)
        return window;
    auto *page = window->findChild<CustomizeController *>();
    if (!page || !QTest::qWaitFor([&] { return page->isVisible(); }, tempelo_test::stretched(5000)))
        return {};
    return window;
}

SketchNavigator *shownSketch(QWidget *window)
{
    for (SketchNavigator *sketch : window->findChildren<SketchNavigator *>())
        if (sketch->isVisible())
            return sketch;
    return nullptr;
}

// Every text of the sketch shown, each a text of its own, with room round
// it for the ground beside it: past the glow of a chosen part, where the
// figures are small, unless the text names its own; a text whose part is
// chosen, on the glow in and beside its strokes.
void readSketchTexts(ScreenReading &r, SketchNavigator *sketch, ClockType type)
{
    const QTransform toWidget = sketch->canvasToWidget();
    const qreal usual = type == ClockType::FantasySeconds || type == ClockType::FantasyMinutes ? 12 : 4;
    for (const SketchText &text : sketchTexts(type)) {
        const qreal room = text.room >= 0 ? text.room : usual;
        const QString what = QStringLiteral("sketch's %1").arg(text.name);
        const QRect area = toWidget.mapRect(text.box.adjusted(-room, -room, room, room)).toAlignedRect();
        if (text.glowsWith == sketch->lastSelectedItem())
            r.textInItsGlow(sketch, what, area);
        else
            r.textOnGlow(sketch, what, area);
    }
}

// Chooses a part of the sketch by its keys: the arrows light the part, Space
// chooses it.
void choosePart(SketchNavigator *sketch, int part)
{
    // The window manager gives a window just shown the keyboard in its own
    // time, or not at all: the sketch has the focus only in an active window.
    QWidget *window = sketch->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, tempelo_test::stretched(5000)));
    }
    sketch->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(sketch->hasFocus(), tempelo_test::stretched(5000));
    for (int steps = 0; steps < 20 && sketch->hoveredItem().value_or(sketch->lastSelectedItem()) != part; ++steps)
        QTest::keyClick(sketch, sketch->hoveredItem().value_or(sketch->lastSelectedItem()) < part ? Qt::Key_Right
                                                                                                 : Qt::Key_Left);
    QTest::keyClick(sketch, Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(sketch->lastSelectedItem(), part, tempelo_test::stretched(5000));
}

// The row after the chosen one of a pop-up button's list, chosen by the
// keys: Space opens the list, Down lights the row, Return chooses it.
void chooseNextRow(PopUpBorderedButton *choice)
{
    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Space);
    CustomPopoverWithButtons *list = choice->popupViewWithButtons();
    QTRY_VERIFY_WITH_TIMEOUT(list && list->isVisible(), tempelo_test::stretched(5000));
    const auto rowWithTheKeys = [list] {
        QWidget *row = QApplication::focusWidget();
        return row && list->isAncestorOf(row) ? row : nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(rowWithTheKeys(), tempelo_test::stretched(5000));
    QTest::keyClick(rowWithTheKeys(), Qt::Key_Down);
    QTest::keyClick(rowWithTheKeys(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), tempelo_test::stretched(5000));
}

// The first row of a pop-up button's list, chosen by the keys: Space opens
// the list, Home lights its first row, Return chooses it.
void chooseFirstRow(PopUpBorderedButton *choice)
{
    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Space);
    CustomPopoverWithButtons *list = choice->popupViewWithButtons();
    QTRY_VERIFY_WITH_TIMEOUT(list && list->isVisible(), tempelo_test::stretched(5000));
    const auto rowWithTheKeys = [list] {
        QWidget *row = QApplication::focusWidget();
        return row && list->isAncestorOf(row) ? row : nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(rowWithTheKeys(), tempelo_test::stretched(5000));
    QTest::keyClick(rowWithTheKeys(), Qt::Key_Home);
    QTest::keyClick(rowWithTheKeys(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), tempelo_test::stretched(5000));
}

// The hybrid's date panel turned to its gauges by its pop-up button, by the
// keys.
void showGauges(HybridDateController *date)
{
    chooseNextRow(date->currentSelectionItem());
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(date->segmentedView()->isVisible(), tempelo_test::stretched(5000));
}

} // namespace

// What the X server shows of every window in its states, read from a grab
// of the screen: the table below is the one place a window or a state
// joins. Each place opens its window through the storyboard and drives it
// by its own controls (clicks, keys, the pointer), reading the screen at
// each state; the run's interface style and scale come from the
// environment (CTest runs each style at 1× and 2×). The log names every
// place that reads below the mark with its figure.
class TestScreenReads : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    using Walk = std::function<void(ScreenReading &, const QString &style)>;
    struct Place
    {
        QString name;
        Walk walk;
    };
    QList<Place> m_places;

    static QStringList styles()
    {
        const QString one = qEnvironmentVariable("TEMPELO_READ_STYLE");
        return one.isEmpty() ? QStringList{"Daylight", "Default", "Midnight"} : QStringList{one};
    }

    // The table: one row a window or a state of one.
    void fillPlaces()
    {
        m_places = {
            {QStringLiteral("main menu"), [](ScreenReading &r, const QString &) { mainMenu(r); }},
            {QStringLiteral("notice window"), [](ScreenReading &r, const QString &style) { noticeWindow(r, style); }},
            {QStringLiteral("break screen"), [](ScreenReading &r, const QString &) { breakScreen(r); }},
            {QStringLiteral("alarm editor"), [](ScreenReading &r, const QString &style) { alarmEditor(r, style); }},
            {QStringLiteral("alarm editor's summary, a long name"),
             [](ScreenReading &r, const QString &) { alarmEditorLongName(r); }},
            {QStringLiteral("interface colours"),
             [](ScreenReading &r, const QString &style) { interfaceColours(r, style); }},
            {QStringLiteral("add-clock sheet"), [](ScreenReading &r, const QString &) { addClockSheet(r); }},
            {QStringLiteral("time converter"), [](ScreenReading &r, const QString &) { timeConverter(r); }},
            {QStringLiteral("alarms page"), [](ScreenReading &r, const QString &) { alarmsPage(r); }},
            {QStringLiteral("desktop world clock"), [](ScreenReading &r, const QString &) { desktopClock(r); }},
            {QStringLiteral("world clocks, a long city name"),
             [](ScreenReading &r, const QString &) { worldClocksLongName(r); }},
            {QStringLiteral("break time page"), [](ScreenReading &r, const QString &) { breakTimePage(r); }},
            {QStringLiteral("glyph buttons under the pointer"),
             [](ScreenReading &r, const QString &) { pointerOnGlyphButtons(r); }},
            {QStringLiteral("tip panel"), [](ScreenReading &r, const QString &style) { tipPanel(r, style); }},
            {QStringLiteral("tip over the alarms page"), [](ScreenReading &r, const QString &) { tipOverAlarms(r); }},
            {QStringLiteral("save-theme sheet"), [](ScreenReading &r, const QString &style) { saveThemeSheet(r, style); }},
            {QStringLiteral("break wizard"), [](ScreenReading &r, const QString &style) { breakWizard(r, style); }},
            {QStringLiteral("colour wells after a switch"),
             [](ScreenReading &r, const QString &style) { colourWellsAfterASwitch(r, style); }},
            {QStringLiteral("window close dot"), [](ScreenReading &r, const QString &) { windowCloseDot(r); }},
            {QStringLiteral("about window"), [](ScreenReading &r, const QString &style) { aboutWindow(r, style); }},
            {QStringLiteral("help window"), [](ScreenReading &r, const QString &style) { helpWindow(r, style); }},
            {QStringLiteral("grounds after a switch"),
             [](ScreenReading &r, const QString &style) { groundsAfterASwitch(r, style); }},
            {QStringLiteral("Analog sketch"),
             [](ScreenReading &r, const QString &style) { clockSketch(r, ClockType::Analog, style); }},
            {QStringLiteral("Hybrid sketch"),
             [](ScreenReading &r, const QString &style) { clockSketch(r, ClockType::Hybrid, style); }},
            {QStringLiteral("Hybrid gauges"), [](ScreenReading &r, const QString &style) { hybridGauges(r, style); }},
            {QStringLiteral("Bend sketch"),
             [](ScreenReading &r, const QString &style) { clockSketch(r, ClockType::Bend, style); }},
            {QStringLiteral("Digital sketch"),
             [](ScreenReading &r, const QString &style) { clockSketch(r, ClockType::Digital, style); }},
            {QStringLiteral("Fantasy Minutes sketch"),
             [](ScreenReading &r, const QString &style) { clockSketch(r, ClockType::FantasyMinutes, style); }},
            {QStringLiteral("Fantasy Seconds sketch"),
             [](ScreenReading &r, const QString &style) { clockSketch(r, ClockType::FantasySeconds, style); }},
            {QStringLiteral("ringing alarm window"),
             [](ScreenReading &r, const QString &style) { ringingWindow(r, style); }},
            {QStringLiteral("ringing alarm window, a long name"),
             [](ScreenReading &r, const QString &) { ringingWindowLongName(r); }},
            {QStringLiteral("tray's alarms popover"),
             [](ScreenReading &r, const QString &style) { alarmsPopoverOfTheTray(r, style); }},
            {QStringLiteral("tray's alarms popover, a long name"),
             [](ScreenReading &r, const QString &) { alarmsPopoverLongName(r); }},
            {QStringLiteral("tray's world-clock popover"),
             [](ScreenReading &r, const QString &style) { worldClockPopoverOfTheTray(r, style); }},
            {QStringLiteral("what's new window"),
             [](ScreenReading &r, const QString &style) { whatsNewWindowPages(r, style); }},
            {QStringLiteral("image editor sheet"),
             [](ScreenReading &r, const QString &style) { imageEditorSheet(r, style); }},
            {QStringLiteral("tool tips"), [](ScreenReading &r, const QString &style) { toolTips(r, style); }},
            {QStringLiteral("clock windows"), [](ScreenReading &r, const QString &) { clockWindows(r); }},
            {QStringLiteral("customise panels"),
             [](ScreenReading &r, const QString &style) { customisePanels(r, style); }},
            {QStringLiteral("settings page"), [](ScreenReading &r, const QString &style) { settingsPage(r, style); }},
            {QStringLiteral("settings page, a saved style of a long name"),
             [](ScreenReading &r, const QString &style) { settingsPageLongStyleName(r, style); }},
            {QStringLiteral("world clock options"),
             [](ScreenReading &r, const QString &style) { worldClockOptions(r, style); }},
            {QStringLiteral("alarm editor's refusal"),
             [](ScreenReading &r, const QString &style) { alarmEditorRefusal(r, style); }},
            {QStringLiteral("add-clock sheet's refusal"),
             [](ScreenReading &r, const QString &style) { addClockRefusal(r, style); }},
            {QStringLiteral("item strip's tool tips"), [](ScreenReading &r, const QString &) { itemStripToolTips(r); }},
            {QStringLiteral("alarm editor's picture frame"),
             [](ScreenReading &r, const QString &style) { alarmEditorPictureFrame(r, style); }},
            {QStringLiteral("time converter's pairs"),
             [](ScreenReading &r, const QString &style) { timeConverterPairs(r, style); }},
            {QStringLiteral("custom-sound list"), [](ScreenReading &r, const QString &) { customSoundList(r); }},
            {QStringLiteral("custom-sound list's refusal"),
             [](ScreenReading &r, const QString &style) { customSoundRefusal(r, style); }},
        };
        // Long names and long words in the lists and the ringing window, the
        // fields' hints, the range slider's knobs, key-lit rows and focused
        // fields.
        m_places += QList<Place>{
            {QStringLiteral("custom-sound list, a long file name"),
             [](ScreenReading &r, const QString &) { customSoundListLongName(r); }},
            {QStringLiteral("break exceptions and wizard, a long application name"),
             [](ScreenReading &r, const QString &) { longApplicationName(r); }},
            {QStringLiteral("tray's world-clock popover, a long city name"),
             [](ScreenReading &r, const QString &) { worldClockPopoverLongCity(r); }},
            {QStringLiteral("ringing alarm window, a long word"),
             [](ScreenReading &r, const QString &) { ringingWindowLongWord(r); }},
            {QStringLiteral("city searches' hints and key-lit rows"),
             [](ScreenReading &r, const QString &) { citySearchHintsAndLitRows(r); }},
            {QStringLiteral("custom sound's range slider"),
             [](ScreenReading &r, const QString &) { customSoundRangeSlider(r); }},
            {QStringLiteral("alarm editor's focused fields"),
             [](ScreenReading &r, const QString &) { alarmEditorFocusedFields(r); }},
        };
        // On any screen, down to a small laptop's at a large scale.
        m_places << Place{QStringLiteral("preferences on the screen"),
                          [](ScreenReading &r, const QString &) { preferencesOnTheScreen(r); }}
                 << Place{QStringLiteral("tip over a full alarms page"),
                          [](ScreenReading &r, const QString &) { tipOverAFullAlarmsPage(r); }};
    }

    // The main menu as opened, a row lit by the keys and one by the
    // pointer; the desktop clocks' row keeps its keys apart from its title.
    static void mainMenu(ScreenReading &r)
    {
        std::unique_ptr<QWidget> menu = openScene(QString::fromLatin1(MainStoryboard::statusMenuScene));
        QVERIFY(menu);
        r.everything(menu.get());
        r.read(QStringLiteral("as opened"));
        QWidget *row = menu->findChild<QWidget *>(QStringLiteral("desktopClocksRow"));
        QVERIFY(row);
        auto *keys = row->findChild<QLabel *>(QStringLiteral("keys"));
        QLabel *title = nullptr;
        for (QLabel *label : row->findChildren<QLabel *>())
            if (label != keys)
                title = label;
        QVERIFY(keys && title);
        r.apart(title, keys, QStringLiteral("desktop world clock row"));
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu.get(), tempelo_test::stretched(5000)));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : menu.get(), Qt::Key_Down);
        r.everything(menu.get());
        r.read(QStringLiteral("a row lit by Down"));
        QWidget *preferences = menu->findChild<QWidget *>(QStringLiteral("preferencesRow"));
        QVERIFY(preferences);
        pointAt(preferences);
        r.everything(menu.get());
        r.read(QStringLiteral("a row lit by the pointer"));
        r.apart(title, keys, QStringLiteral("desktop world clock row, another lit"));
    }

    // The notice window as opened, its Close reached by the keys its hint
    // names (the focus ring), and after a switch of style while it shows.
    static void noticeWindow(ScreenReading &r, const QString &style)
    {
        // The keys reach it from another window of the program.
        std::unique_ptr<QWidget> about = openScene(QStringLiteral("aboutWindow"), QPoint(40, 40));
        QVERIFY(about);
        const auto reachByKeys = [&](NoticeWindow *window, const QString &state) {
            about->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(about.get(), tempelo_test::stretched(5000)));
            const QRect around = ScreenReading::onScreen(window->closeButton()).adjusted(-6, -6, 6, 6);
            const QImage unfocused = tempelo_test::settledScreenGrab(around);
            QTest::keyClick(about.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
            QTRY_VERIFY_WITH_TIMEOUT(window->closeButton()->hasFocus(), tempelo_test::stretched(5000));
            r.ring(unfocused, tempelo_test::settledScreenGrab(around), QStringLiteral("focus ring of Close"), state);
            r.everything(window);
            r.read(state);
        };

        std::unique_ptr<QWidget> before = readAfterASwitch(r, NoticeWindow::sceneIdentifier, style);
        QVERIFY(before);
        reachByKeys(static_cast<NoticeWindow *>(before.get()),
                    switchedLabel(style) + QStringLiteral(", Close reached by its keys"));
        if (QTest::currentTestFailed())
            return;
        before.reset();

        std::unique_ptr<QWidget> notice = openScene(QString::fromLatin1(NoticeWindow::sceneIdentifier));
        QVERIFY(notice);
        r.everything(notice.get());
        r.read(QStringLiteral("as opened"));
        reachByKeys(static_cast<NoticeWindow *>(notice.get()), QStringLiteral("Close reached by its keys"));
    }

    // Each content of a break, and the exercise (its pose figure a mark)
    // on every gradient.
    static void breakScreen(ScreenReading &r)
    {
        BreakTimeOptions::useRandomBackground = false;
        struct Content
        {
            BreakContentType type;
            const char *name;
        };
        for (const Content content : {Content{BreakContentType::quote, "Quote"},
                                      Content{BreakContentType::healthAdvice, "Exercise"},
                                      Content{BreakContentType::joke, "Joke"}}) {
            const int gradients = content.type == BreakContentType::healthAdvice ? BreakTimeGradient::count : 1;
            for (int g = 0; g < gradients; ++g) {
                BreakTimeOptions::infoContent = int(content.type);
                BreakTimeOptions::currentBackground = g;
                std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(BreakTimeWindow::sceneIdentifier));
                QVERIFY(window);
                r.everything(window.get());
                if (auto *pose = window->findChild<YogaPoseFigure *>(); pose && pose->isVisible())
                    r.mark(pose, QStringLiteral("pose figure"));
                r.read(QStringLiteral("%1 on %2")
                           .arg(QLatin1String(content.name),
                                BreakTimeGradient::gradientName(BreakTimeOptions::currentBackground)));
                // Over, as a skip ends it.
                static_cast<BreakTimeWindow *>(window.get())->content()->CloseBreak();
            }
        }
        BreakTimeOptions::infoContent = 0;
        BreakTimeOptions::currentBackground = 0;
    }

    // The alarm editor's three pages reached by Next, and the first after a
    // switch of style while it is open.
    static void alarmEditor(ScreenReading &r, const QString &style)
    {
        isEditingAlarm = false;
        QVERIFY(readAfterASwitch(r, AlarmWindowController::sceneIdentifier, style));

        std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
        QVERIFY(window);
        auto *editor = static_cast<AlarmWindowController *>(window.get());
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) {
                click(editor->nextButton());
                QTRY_COMPARE_WITH_TIMEOUT(editor->currentPage(), page - 1, tempelo_test::stretched(5000));
                QTRY_VERIFY_WITH_TIMEOUT(!editor->isSliding(), tempelo_test::stretched(5000));
            }
            r.everything(editor);
            // The time's digits inside the dials.
            for (QWidget *dial : {static_cast<QWidget *>(editor->alarmTimeHourStepper()),
                                  static_cast<QWidget *>(editor->alarmTimeMinuteStepper())})
                r.everyGlyph(dial, ScreenReading::nameOf(dial) + QStringLiteral("'s digits"),
                       dial->rect().adjusted(dial->width() / 4, dial->height() / 4, -dial->width() / 4,
                                             -dial->height() / 4));
            if (page == 2) {
                for (Slider *slider : editor->findChildren<Slider *>())
                    r.mark(slider, QStringLiteral("slider's track and knob"));
            }
            r.read(QStringLiteral("page %1").arg(page));
            if (page == 2) {
                // A pop-up list of the page opened by its button: the rows, one
                // lit by Down, and the button's open mark.
                PopUpBorderedButton *sound = nullptr;
                for (PopUpBorderedButton *button : editor->view2()->findChildren<PopUpBorderedButton *>())
                    if (!sound && button->isVisible() && button->isEnabled())
                        sound = button;
                QVERIFY(sound);
                sound->setFocus(Qt::TabFocusReason);
                QTest::keyClick(sound, Qt::Key_Space);
                CustomPopoverWithButtons *list = sound->popupViewWithButtons();
                QTRY_VERIFY_WITH_TIMEOUT(list && list->isVisible(), tempelo_test::stretched(5000));
                QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Down);
                r.everything(list);
                r.mark(sound, QStringLiteral("open pop-up button's mark"),
                       QRect(sound->width() - std::min(24, sound->width() / 3), 0, std::min(24, sound->width() / 3),
                             sound->height()));
                r.read(QStringLiteral("page 2, %1's list open, a row lit by Down").arg(sound->text()));
                QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Escape);
                QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), tempelo_test::stretched(5000));
            }
        }
    }

    // The break time page's four sections by its menu, the schedule's days
    // again while "every day, at any hour" greys them.
    static void breakTimePage(ScreenReading &r)
    {
        UserDefaults::standard().setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
        UserDefaults::standard().setBool(QStringLiteral("BTenableBreakTimeAlways"), false);
        std::unique_ptr<QWidget> window = preferencesOn(3);
        QVERIFY(window);
        auto *page = window->findChild<BreakTimeController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        const QStringList sections = page->verticalMenu()->tableItemTitles();
        for (int i = 0; i < sections.size(); ++i) {
            click(page->verticalMenu()->rowViewForRow(i));
            QTRY_COMPARE_WITH_TIMEOUT(page->optionsTabView()->currentIndex(), i, tempelo_test::stretched(5000));
            r.everything(page);
            r.read(sections.at(i));
            if (i == BreakTimeController::schedule) {
                click(page->keepBreakTimeEnabledAlwaysButton());
                r.everything(page);
                r.read(sections.at(i) + QStringLiteral(", every day at any hour"));
                click(page->keepBreakTimeEnabledAlwaysButton());
            }
        }
    }

    // A clock on the desktop and its info popover opened by a right click,
    // for a long name and then a short one.
    static void desktopClock(ScreenReading &r)
    {
        TransparentWorldClockWindow window;
        window.setClockInfo(DesktopWorldClockInfo(ClockInfo(QStringLiteral("Petropavlovsk-Kamchatsky"),
                                                            QStringLiteral("Petropavlovsk-Kamchatsky"),
                                                            QStringLiteral("Asia/Kamchatka"), 0, 2122311, 158.65, 53.04)));
        window.move(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, tempelo_test::stretched(10000)));
        QTest::mouseClick(window.overlay(), Qt::RightButton, Qt::NoModifier, window.overlay()->rect().center());
        QWidget *popover = DesktopWorldClockPopoverInfoController::shared().window();
        QTRY_VERIFY_WITH_TIMEOUT(popover->isVisible(), tempelo_test::stretched(5000));
        r.everything(popover);
        r.read(QStringLiteral("info popover"));
        DesktopWorldClockPopoverInfoController::closeShared();
    }

    // The interface colours window after a switch of style while it is
    // open, and its Save page refusing a name taken already.
    static void interfaceColours(ScreenReading &r, const QString &style)
    {
        QVERIFY(readAfterASwitch(r, CustomInterfaceWindow::sceneIdentifier, style));

        std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(CustomInterfaceWindow::sceneIdentifier));
        QVERIFY(window);
        auto *colours = static_cast<CustomInterfaceWindow *>(window.get());
        r.everything(window.get());
        r.read(QStringLiteral("as opened"));
        SettingsMenuView *menu = colours->editor()->elementsTable();
        const int save = int(menu->numberOfRowsInTableView()) - 1;
        QVERIFY(save > 0);
        click(menu->rowViewForRow(save));
        SaveANewColorInterfaceTheme *page = colours->editor()->savePage();
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        page->themeName()->setFocus();
        QTest::keyClicks(page->themeName(), style);
        click(page->saveButton());
        QTRY_VERIFY_WITH_TIMEOUT(page->errorLable()->isVisible(), tempelo_test::stretched(5000));
        r.everything(page);
        r.read(QStringLiteral("Save, a name taken already"));
    }

    // The add-clock sheet opened by the page's plus: the list found by
    // typing, a row lit by Down, and the tool tip of a shortened city row.
    static void addClockSheet(ScreenReading &r)
    {
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        CityTable::setAllCitiesList(sampleCities());
        std::unique_ptr<QWidget> window = preferencesOn(2);
        QVERIFY(window);
        auto *page = window->findChild<WorldClockViewController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        r.everything(page);
        r.read(QStringLiteral("world clock page"));
        click(page->addButton());
        AddNewClockController *sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = page->findChild<AddNewClockController *>()), tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(sheet->citiesLoaded(), tempelo_test::stretched(20000));
        QTest::keyClicks(sheet->searchTextField(), QStringLiteral("San"));
        QTRY_VERIFY_WITH_TIMEOUT(sheet->table()->rowCount() > 0, tempelo_test::stretched(5000));
        r.everything(sheet);
        r.read(QStringLiteral("cities found"));
        sheet->table()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sheet->table(), Qt::Key_Down);
        QTRY_VERIFY_WITH_TIMEOUT(sheet->table()->currentRow() >= 0, tempelo_test::stretched(5000));
        r.everything(sheet);
        readRows(r, sheet->table());
        r.read(QStringLiteral("a row lit by Down"));
        ElidedLabel *shortened = nullptr;
        for (ElidedLabel *label : sheet->table()->findChildren<ElidedLabel *>())
            if (label->isVisible() && !label->toolTip().isEmpty())
                shortened = label;
        QVERIFY2(shortened, "no city row is shortened");
        pointAt(shortened);
        QWidget *tip = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tip = shownToolTip()), tempelo_test::stretched(10000));
        r.everything(tip);
        r.read(QStringLiteral("tool tip of a shortened city row"));
        QCursor::setPos(0, 0);
    }

    // The time converter, its pair picker opened by its plus, a row lit by
    // Down, its Next, and nothing of the converter showing through it.
    static void timeConverter(ScreenReading &r)
    {
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        CityTable::setAllCitiesList(sampleCities());
        std::unique_ptr<QWidget> window = preferencesOn(2);
        QVERIFY(window);
        auto *page = window->findChild<WorldClockViewController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        click(page->worldClockDifferencesButton());
        WorldClockConverterController *converter = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((converter = page->findChild<WorldClockConverterController *>()),
                                 tempelo_test::stretched(5000));
        QTRY_COMPARE_WITH_TIMEOUT(converter->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
        r.everything(converter);
        r.read(QStringLiteral("converter"));
        click(converter->addButton());
        AddNewWorldClockController *picker = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((picker = converter->findChild<AddNewWorldClockController *>()),
                                 tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(picker->citiesLoaded(), tempelo_test::stretched(20000));
        QTRY_COMPARE_WITH_TIMEOUT(picker->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
        QTest::keyClicks(picker->searchTextField(), QStringLiteral("San"));
        QTRY_VERIFY_WITH_TIMEOUT(picker->table()->rowCount() > 0, tempelo_test::stretched(5000));
        // The row lights only while the list holds the keyboard of the
        // active window, as when the user walks it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), tempelo_test::stretched(5000)));
        picker->table()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(picker->table()->hasFocus(), tempelo_test::stretched(5000));
        QTest::keyClick(picker->table(), Qt::Key_Down);
        QTRY_VERIFY_WITH_TIMEOUT(picker->table()->currentRow() >= 0, tempelo_test::stretched(5000));
        r.everything(picker);
        readRows(r, picker->table());
        r.read(QStringLiteral("pair picker, a row lit by Down"));
        QVERIFY2(picker->table()->hasFocus(), "the list let go of the keyboard before the screen was read");
        // What the converter shows of its own where the picker lies over
        // it: nothing, or nothing faint.
        const QRect over = ScreenReading::onScreen(picker);
        for (QWidget *w : converter->findChildren<QWidget *>()) {
            if (w == picker || picker->isAncestorOf(w) || !w->isVisible() || !w->findChildren<QWidget *>().isEmpty())
                continue;
            if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w) && !qobject_cast<SampleTextButton *>(w)
                && !qobject_cast<AddButton *>(w) && !qobject_cast<RemoveButton *>(w))
                continue;
            r.nothingShowsThrough(ScreenReading::onScreen(w) & over,
                                  ScreenReading::nameOf(w) + QStringLiteral(" of the converter, beneath the picker"),
                                  QStringLiteral("pair picker"));
        }
    }

    // The alarms page: its plus and minus, the rows.
    static void alarmsPage(ScreenReading &r)
    {
        std::unique_ptr<QWidget> window = preferencesOn(1);
        QVERIFY(window);
        auto *page = window->findChild<AlarmTableViewController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        r.everything(page);
        r.read(QStringLiteral("as opened"));
    }

    // Each glyph button a page shows, with the real pointer resting on it:
    // a button that dims under the pointer still reads.
    static void readUnderThePointer(ScreenReading &r, QWidget *root, const QString &state)
    {
        QList<QWidget *> buttons;
        for (QWidget *w : root->findChildren<QWidget *>())
            if ((qobject_cast<GlyphButton *>(w) || qobject_cast<PlayButton *>(w))
                && !ScreenReading::shownArea(w).isEmpty())
                buttons << w;
        QVERIFY2(!buttons.isEmpty(), qPrintable(state + QStringLiteral(": no glyph button shows")));
        for (QWidget *button : std::as_const(buttons)) {
            pointAt(button);
            QTRY_VERIFY_WITH_TIMEOUT(button->underMouse(), tempelo_test::stretched(5000));
            if (qobject_cast<PlayButton *>(button))
                r.everything(button);
            else
                r.mark(button);
            r.read(QStringLiteral("%1, the pointer on %2").arg(state, ScreenReading::nameOf(button)));
        }
        QCursor::setPos(0, 0);
    }

    // The glyph buttons of the alarms, world clock and break exceptions
    // pages and of the time converter under the pointer, and the alarm
    // editor's Play under it and playing.
    static void pointerOnGlyphButtons(ScreenReading &r)
    {
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        UserDefaults::standard().setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
        CityTable::setAllCitiesList(sampleCities());
        {
            std::unique_ptr<QWidget> window = preferencesOn(1);
            QVERIFY(window);
            auto *alarms = window->findChild<AlarmTableViewController *>();
            QVERIFY(alarms);
            QTRY_VERIFY_WITH_TIMEOUT(alarms->isVisible(), tempelo_test::stretched(5000));
            readUnderThePointer(r, alarms, QStringLiteral("alarms page"));

            auto *content = window->findChild<PreferencesWindowContent *>();
            click(content->principalMenu()->items()[2]);
            auto *clocks = window->findChild<WorldClockViewController *>();
            QVERIFY(clocks);
            QTRY_VERIFY_WITH_TIMEOUT(clocks->isVisible(), tempelo_test::stretched(5000));
            readUnderThePointer(r, clocks, QStringLiteral("world clock page"));
            click(clocks->worldClockDifferencesButton());
            WorldClockConverterController *converter = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((converter = clocks->findChild<WorldClockConverterController *>()),
                                     tempelo_test::stretched(5000));
            QTRY_COMPARE_WITH_TIMEOUT(converter->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
            readUnderThePointer(r, converter, QStringLiteral("time converter"));

            click(content->principalMenu()->items()[3]);
            auto *breaks = window->findChild<BreakTimeController *>();
            QVERIFY(breaks);
            QTRY_VERIFY_WITH_TIMEOUT(breaks->isVisible(), tempelo_test::stretched(5000));
            click(breaks->verticalMenu()->rowViewForRow(BreakTimeController::exceptions));
            QTRY_COMPARE_WITH_TIMEOUT(breaks->optionsTabView()->currentIndex(), int(BreakTimeController::exceptions),
                                      tempelo_test::stretched(5000));
            readUnderThePointer(r, breaks->exceptionsSection(), QStringLiteral("break exceptions"));
        }

        isEditingAlarm = false;
        std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
        QVERIFY(window);
        auto *editor = static_cast<AlarmWindowController *>(window.get());
        click(editor->nextButton());
        QTRY_COMPARE_WITH_TIMEOUT(editor->currentPage(), 1, tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!editor->isSliding(), tempelo_test::stretched(5000));
        readUnderThePointer(r, editor->view2(), QStringLiteral("alarm editor, sound page"));
        PlayButton *play = editor->view2()->playSoundButton();
        pointAt(play);
        click(play);
        QTRY_COMPARE_WITH_TIMEOUT(play->type(), MediaButtonType::stop, tempelo_test::stretched(5000));
        r.everything(play);
        r.read(QStringLiteral("alarm editor, sound page, the preview playing"));
        if (play->type() == MediaButtonType::stop)
            click(play);
        QTRY_COMPARE_WITH_TIMEOUT(play->type(), MediaButtonType::play, tempelo_test::stretched(5000));
    }

    // What a widget shows on the screen once it has come to rest.
    static QImage shownOf(QWidget *w) { return tempelo_test::settledScreenGrab(ScreenReading::onScreen(w)); }

    // The preferences window on a page, known to the program as its
    // preferences window (what slides a sheet or a tip into it), and active.
    static std::unique_ptr<QWidget> preferencesInFront(int page)
    {
        std::unique_ptr<QWidget> window = preferencesOn(page);
        if (!window)
            return window;
        preferencesWindowController() = window.get();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get(), tempelo_test::stretched(5000)))
            window.reset();
        return window;
    }

    // The keys go to what has them in the window, else to the window.
    static QWidget *keysOf(QWidget *window)
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && window->isAncestorOf(focus) ? focus : window;
    }

    // The window in front with the keyboard, as a user's click on it leaves it.
    static void activate(QWidget *window)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, tempelo_test::stretched(5000)));
    }

    // Tab from control to control of a window until `target` has the keys.
    static void tabTo(QWidget *window, QWidget *target)
    {
        for (int steps = 0; steps < 80 && !target->hasFocus(); ++steps)
            QTest::keyClick(keysOf(window), Qt::Key_Tab);
        QVERIFY2(target->hasFocus(), qPrintable(QStringLiteral("Tab did not reach %1").arg(target->objectName())));
    }

    // Esc closes a window of the program, as its close control does; the
    // window has the keyboard as the user left it.
    static void closeByEsc(QWidget *window)
    {
        QPointer<QWidget> shown(window);
        QVERIFY2(QTest::qWaitForWindowActive(window, tempelo_test::stretched(5000)), "the window has not the keyboard");
        QTest::keyClick(keysOf(window), Qt::Key_Escape);
        QTRY_VERIFY2_WITH_TIMEOUT(!shown || !shown->isVisible(), "Esc left the window open", tempelo_test::stretched(5000));
    }

    // The preferences window as a user opens it: the main menu's
    // Preferences row lit by Down and chosen by Return.
    static void preferencesFromTheMenu(QPointer<QWidget> &window)
    {
        std::unique_ptr<QWidget> menu = openScene(QString::fromLatin1(MainStoryboard::statusMenuScene));
        QVERIFY(menu);
        activate(menu.get());
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(keysOf(menu.get()), Qt::Key_Down);
        auto *row = menu->findChild<CustomMenuItem *>(QStringLiteral("preferencesRow"));
        QVERIFY(row);
        QVERIFY2(row->isHighlighted(), "Down did not light the Preferences row");
        QTest::keyClick(keysOf(menu.get()), Qt::Key_Return);
        menu.reset();
        QTRY_VERIFY2_WITH_TIMEOUT(preferencesWindowController() && preferencesWindowController()->isVisible(),
                                  "Return on Preferences opened no window", tempelo_test::stretched(10000));
        window = preferencesWindowController();
        QVERIFY2(QTest::qWaitForWindowActive(window, tempelo_test::stretched(10000)),
                 "the preferences window did not come to the front");
    }

    // The tip panel as it slides into the preferences window opened from the
    // main menu: after a switch of style while it shows, then the next tip,
    // which the window offers again in a later session of the user's.
    static void tipPanel(ScreenReading &r, const QString &style)
    {
        // The panel's texts and marks, its OK among them.
        const auto readTip = [&r](InfoTipsViewController *tip, const QString &state) {
            for (QWidget *w : tip->backgroundView()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                r.everything(w);
            r.read(state);
        };
        // Offered a while after the window opens; at rest once its slide is over.
        const auto tipOf = [](QWidget *window, InfoTipsViewController *&tip) {
            tip = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT((tip = shownChild<InfoTipsViewController>(window)),
                                      "the preferences window offered no tip", tempelo_test::stretched(15000));
            const auto sliding = [&tip] {
                for (QPropertyAnimation *animation : tip->findChildren<QPropertyAnimation *>())
                    if (animation->propertyName() == "pos" && animation->state() == QAbstractAnimation::Running)
                        return true;
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(!sliding(), tempelo_test::stretched(5000));
        };
        // Put away by its OK; it takes the window's keys until it is gone.
        const auto putAway = [](InfoTipsViewController *tip) {
            QPointer<InfoTipsViewController> gone(tip);
            click(tip->okButton());
            QTRY_VERIFY_WITH_TIMEOUT(!gone, tempelo_test::stretched(5000));
        };
        AppDelegate delegate;
        QPointer<QWidget> window;
        const auto closed = qScopeGuard([&window] {
            delete window.data();
            TipPresenter::forgetShownTip();
        });
        UserDefaults::standard().setBool(QStringLiteral("DisplayInfoTipsInApplication"), true);
        TipPresenter::forgetShownTip();
        useStyle(styleBefore(style));
        preferencesFromTheMenu(window);
        if (QTest::currentTestFailed())
            return;
        InfoTipsViewController *first = nullptr;
        tipOf(window, first);
        if (QTest::currentTestFailed())
            return;
        useStyle(style);
        readTip(first, switchedLabel(style));
        const QImage switched = shownOf(first);
        putAway(first);
        // A later session: the window closed, opened again from the menu.
        closeByEsc(window);
        QTRY_VERIFY_WITH_TIMEOUT(!window, tempelo_test::stretched(5000));
        TipPresenter::forgetShownTip();
        preferencesFromTheMenu(window);
        if (QTest::currentTestFailed())
            return;
        InfoTipsViewController *next = nullptr;
        tipOf(window, next);
        if (QTest::currentTestFailed())
            return;
        readTip(next, QStringLiteral("the next tip"));
        r.alike(switched, shownOf(next), QStringLiteral("the tip's ground"), switchedLabel(style));
        putAway(next);
        closeByEsc(window);
    }

    // The save-theme sheet opened by a clock's Save theme: its name field
    // focused, an empty name refused; once after a switch of style while
    // it is open and once opened in the style.
    static void saveThemeSheet(ScreenReading &r, const QString &style)
    {
        const auto openSheet = [](QWidget *window, QPointer<SaveThemeSheet> &sheet) {
            ClockSettingsPage *page = nullptr;
            for (ClockSettingsPage *shown : window->findChildren<ClockSettingsPage *>())
                if (shown->isVisible())
                    page = shown;
            QVERIFY(page);
            click(page->saveThemeButton());
            QTRY_VERIFY_WITH_TIMEOUT((sheet = window->findChild<SaveThemeSheet *>()), tempelo_test::stretched(5000));
            QTRY_VERIFY_WITH_TIMEOUT(sheet->themeNameTextField()->hasFocus(), tempelo_test::stretched(5000));
        };
        const auto readSheet = [&r](SaveThemeSheet *sheet, const QString &state) {
            r.everything(sheet);
            r.read(state + QStringLiteral(", name field focused"));
            click(sheet->panelSaveThemeButton());
            QTRY_VERIFY_WITH_TIMEOUT(sheet->errorNameField()->isVisible(), tempelo_test::stretched(5000));
            r.everything(sheet);
            r.read(state + QStringLiteral(", an empty name refused"));
        };

        useStyle(styleBefore(style));
        std::unique_ptr<QWidget> window = preferencesInFront(0);
        QVERIFY(window);
        QPointer<SaveThemeSheet> sheet;
        openSheet(window.get(), sheet);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(sheet);
        useStyle(style);
        const QImage switched = shownOf(sheet);
        readSheet(sheet, switchedLabel(style));
        click(sheet->panelCanceButton());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet, tempelo_test::stretched(5000));

        openSheet(window.get(), sheet);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(sheet);
        r.alike(switched, shownOf(sheet), QStringLiteral("the sheet's ground"), switchedLabel(style));
        readSheet(sheet, QStringLiteral("as opened"));
        click(sheet->panelCanceButton());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet, tempelo_test::stretched(5000));
        preferencesWindowController() = nullptr;
    }

    // The break set-up wizard opened by the page's Set-up assistant: the
    // first and the schedule step after a switch of style while it is open;
    // then every step in the style reached by Next, the schedule again with
    // breaks at every hour, the applications' list.
    static void breakWizard(ScreenReading &r, const QString &style)
    {
        UserDefaults::standard().setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
        const auto openWizard = [](QWidget *window, BreakTimeStepByStepSettingsController *&wizard) {
            wizard = nullptr;
            auto *page = window->findChild<BreakTimeController *>();
            QVERIFY(page);
            QTRY_VERIFY_WITH_TIMEOUT(page->wizardButton()->isVisible(), tempelo_test::stretched(5000));
            click(page->wizardButton());
            QTRY_VERIFY_WITH_TIMEOUT(
                (wizard = qobject_cast<BreakTimeStepByStepSettingsController *>(page->stepByStepController())),
                tempelo_test::stretched(5000));
            QTRY_COMPARE_WITH_TIMEOUT(wizard->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
        };
        const auto next = [](BreakTimeStepByStepSettingsController *wizard) {
            const int step = wizard->stepTabView()->currentIndex();
            click(wizard->nextButton(step));
            QTRY_COMPARE_WITH_TIMEOUT(wizard->stepTabView()->currentIndex(), step + 1, tempelo_test::stretched(5000));
        };
        const auto stepName = [](BreakTimeStepByStepSettingsController *wizard) {
            return QStringLiteral("step %1").arg(wizard->stepTabView()->currentIndex() + 1);
        };
        const auto leave = [](BreakTimeStepByStepSettingsController *wizard) {
            QPointer<BreakTimeStepByStepSettingsController> going(wizard);
            click(wizard->skipButton());
            QTRY_VERIFY_WITH_TIMEOUT(!going, tempelo_test::stretched(5000));
        };

        useStyle(styleBefore(style));
        std::unique_ptr<QWidget> window = preferencesInFront(3);
        QVERIFY(window);
        BreakTimeStepByStepSettingsController *wizard = nullptr;
        openWizard(window.get(), wizard);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(wizard);
        useStyle(style);
        // Each step read after the switch, and its picture kept to compare
        // with the same step of a wizard opened in the style.
        QHash<int, QImage> switched;
        for (const int step : {0, 2}) {
            while (wizard->stepTabView()->currentIndex() < step)
                next(wizard);
            r.everything(wizard);
            r.read(switchedLabel(style) + QStringLiteral(", ") + stepName(wizard));
            switched.insert(step, shownOf(wizard));
        }
        leave(wizard);

        openWizard(window.get(), wizard);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(wizard);
        for (;;) {
            r.everything(wizard);
            if (wizard->stepTabView()->currentWidget()->isAncestorOf(wizard->userInstalledAppsTable()))
                QVERIFY2(wizard->userInstalledAppsTable()->count() > 0, "no application is listed");
            r.read(stepName(wizard));
            if (switched.contains(wizard->stepTabView()->currentIndex()))
                r.alike(switched.value(wizard->stepTabView()->currentIndex()), shownOf(wizard),
                        QStringLiteral("the wizard's ground, ") + stepName(wizard), switchedLabel(style));
            if (wizard->stepTabView()->currentIndex() == 2) {
                click(wizard->keepEnabledBreakTimeAlwaysButton());
                r.everything(wizard);
                r.read(stepName(wizard) + QStringLiteral(", breaks at every hour"));
                click(wizard->keepEnabledBreakTimeAlwaysButton());
            }
            if (wizard->stepTabView()->currentIndex() + 1 == BreakTimeStepByStepSettingsController::stepCount)
                break;
            next(wizard);
        }
        leave(wizard);
        preferencesWindowController() = nullptr;
    }

    // Each colour well of the interface colours window after a switch of
    // style while it is open shows what the same window opened in that
    // style shows.
    static void colourWellsAfterASwitch(ScreenReading &r, const QString &style)
    {
        // Each well of the first page as the screen shows it.
        const auto wellsOf = [](QWidget *window) {
            auto *colours = static_cast<CustomInterfaceWindow *>(window);
            QList<QImage> pictures;
            InterfaceColorsPage *page = colours->editor()->colorsPage(0);
            if (!page)
                return pictures;
            const QRect all = ScreenReading::onScreen(page);
            const QImage picture = tempelo_test::settledScreenGrab(all);
            const qreal ratio = picture.devicePixelRatio();
            for (RoundColorWell *well : page->wells()) {
                const QRect at = ScreenReading::onScreen(well).translated(-all.topLeft());
                pictures << picture.copy(QRectF(at.x() * ratio, at.y() * ratio, at.width() * ratio, at.height() * ratio)
                                             .toAlignedRect());
            }
            return pictures;
        };
        const QString scene = QString::fromLatin1(CustomInterfaceWindow::sceneIdentifier);
        useStyle(styleBefore(style));
        std::unique_ptr<QWidget> window = openScene(scene);
        QVERIFY(window);
        const QList<QImage> before = wellsOf(window.get());
        useStyle(style);
        const QList<QImage> switched = wellsOf(window.get());
        window.reset();
        window = openScene(scene);
        QVERIFY(window);
        const QList<QImage> fresh = wellsOf(window.get());
        QVERIFY(!fresh.isEmpty());
        QCOMPARE(switched.size(), fresh.size());
        // A well the two styles colour alike tells nothing of a switch.
        int changing = 0;
        for (qsizetype i = 0; i < fresh.size(); ++i)
            changing += ScreenReading::sameColour(ScreenReading::middleOf(before[i]), ScreenReading::middleOf(fresh[i]))
                            ? 0
                            : 1;
        QVERIFY2(changing > 0, "no well of the page differs between the two styles");
        const QList<RoundColorWell *> wells =
            static_cast<CustomInterfaceWindow *>(window.get())->editor()->colorsPage(0)->wells();
        for (qsizetype i = 0; i < fresh.size(); ++i)
            r.alike(switched[i], fresh[i], QStringLiteral("the well ") + wells[i]->objectName(), switchedLabel(style));
    }

    // The close dot of the windows drawn without the desktop's frame.
    static void windowCloseDot(ScreenReading &r)
    {
        for (const char *scene : {"preferencesWindow", "aboutWindow", CustomInterfaceWindow::sceneIdentifier}) {
            std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(scene));
            QVERIFY(window);
            WindowCloseButton *dot = nullptr;
            for (WindowCloseButton *shown : window->findChildren<WindowCloseButton *>())
                if (shown->isVisible())
                    dot = shown;
            QVERIFY2(dot, scene);
            // With the ground round it.
            r.mark(dot, QStringLiteral("close dot"), dot->rect().adjusted(-6, -6, 6, 6));
            r.read(QString::fromLatin1(scene));
        }
    }

    // The about window or the user guide's window: all it shows, the guide's
    // pages a document of the window.
    static void readSideWindow(ScreenReading &r, QWidget *window, const QString &state)
    {
        r.everything(window);
        for (QTextBrowser *page : window->findChildren<QTextBrowser *>())
            r.text(page->viewport(), QStringLiteral("the guide's text"));
        r.read(state);
    }

    // The about window opened by the keys on the preferences window's logo
    // (Tab to it, Space): after a switch of style while it is open, then as
    // opened again, its ground the one it showed after the switch.
    static void aboutWindow(ScreenReading &r, const QString &style)
    {
        useStyle(styleBefore(style));
        std::unique_ptr<QWidget> preferences = preferencesInFront(0);
        const auto closed = qScopeGuard([] {
            delete aboutWindowController().data();
            preferencesWindowController() = nullptr;
        });
        QVERIFY(preferences);
        auto *logo = shownChild<PrincipalMenuLogoController>(preferences.get());
        QVERIFY(logo);
        QPointer<QWidget> about;
        // The keyboard back on the preferences window once the about window
        // is put away.
        const auto openByTheLogo = [&] {
            QVERIFY2(QTest::qWaitForWindowActive(preferences.get(), tempelo_test::stretched(5000)),
                     "the preferences window has not the keyboard");
            tabTo(preferences.get(), logo);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(logo, Qt::Key_Space);
            QTRY_VERIFY2_WITH_TIMEOUT(aboutWindowController() && aboutWindowController()->isVisible(),
                                      "Space on the logo opened no about window", tempelo_test::stretched(5000));
            about = aboutWindowController();
            QVERIFY2(QTest::qWaitForWindowActive(about, tempelo_test::stretched(5000)),
                     "the about window did not come to the front");
        };
        openByTheLogo();
        if (QTest::currentTestFailed())
            return;
        useStyle(style);
        readSideWindow(r, about, switchedLabel(style));
        const QImage switched = shownOf(about);
        closeByEsc(about);
        QTRY_VERIFY_WITH_TIMEOUT(!about, tempelo_test::stretched(5000));
        openByTheLogo();
        if (QTest::currentTestFailed())
            return;
        r.alike(switched, shownOf(about), QStringLiteral("the window's ground"), switchedLabel(style));
        readSideWindow(r, about, QStringLiteral("as opened"));
        closeByEsc(about);
    }

    // The user guide's window opened by the Settings page's help button: by
    // the keys (Tab to it, Space) before a switch of style while it is open,
    // then by a click, its ground the one it showed after the switch. The
    // program keeps the window: Esc puts it away between the two.
    static void helpWindow(ScreenReading &r, const QString &style)
    {
        AppDelegate delegate;
        useStyle(styleBefore(style));
        std::unique_ptr<QWidget> preferences = preferencesInFront(4);
        const auto closed = qScopeGuard([] {
            if (QWidget *help = helpWindowController())
                help->hide();
            preferencesWindowController() = nullptr;
        });
        QVERIFY(preferences);
        const auto shownButton = [&preferences]() -> QWidget * {
            for (QWidget *w : preferences->findChildren<QWidget *>(QStringLiteral("helpButton")))
                if (w->isVisible())
                    return w;
            return nullptr;
        };
        QWidget *button = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((button = shownButton()), tempelo_test::stretched(5000));
        const auto opened = [] {
            QTRY_VERIFY2_WITH_TIMEOUT(helpWindowController() && helpWindowController()->isVisible(),
                                      "the help button opened no window", tempelo_test::stretched(10000));
            QVERIFY2(QTest::qWaitForWindowActive(helpWindowController(), tempelo_test::stretched(5000)),
                     "the help window did not come to the front");
        };
        activate(preferences.get());
        if (QTest::currentTestFailed())
            return;
        tabTo(preferences.get(), button);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(button, Qt::Key_Space);
        opened();
        if (QTest::currentTestFailed())
            return;
        useStyle(style);
        readSideWindow(r, helpWindowController(), switchedLabel(style) + QStringLiteral(", opened by its keys"));
        const QImage switched = shownOf(helpWindowController());
        closeByEsc(helpWindowController());
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(QTest::qWaitForWindowActive(preferences.get(), tempelo_test::stretched(5000)),
                 "the keyboard did not come back to the preferences window");
        pointAt(button);
        click(button);
        opened();
        if (QTest::currentTestFailed())
            return;
        r.alike(switched, shownOf(helpWindowController()), QStringLiteral("the window's ground"), switchedLabel(style));
        readSideWindow(r, helpWindowController(), QStringLiteral("as opened by a click"));
        closeByEsc(helpWindowController());
    }

    // Each window the program opens through its storyboard, switched to a
    // style while open, shows the ground it shows opened in that style.
    static void groundsAfterASwitch(ScreenReading &r, const QString &style)
    {
        isEditingAlarm = false;
        for (const char *scene : {AlarmWindowController::sceneIdentifier, NoticeWindow::sceneIdentifier,
                                  CustomInterfaceWindow::sceneIdentifier, "preferencesWindow"}) {
            useStyle(styleBefore(style));
            std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(scene));
            QVERIFY2(window, scene);
            useStyle(style);
            const QImage switched = shownOf(window.get());
            window.reset();
            window = openScene(QString::fromLatin1(scene));
            QVERIFY2(window, scene);
            r.alike(switched, shownOf(window.get()), QString::fromLatin1(scene) + QStringLiteral("'s ground"),
                    switchedLabel(style));
        }
    }

    // A clock's customise page: its sketch with each part chosen in turn by
    // the keys (a chosen part glows, a chosen background washes the dial),
    // each text of the sketch read on what lies under it; first the page
    // opened in another style and switched while it shows.
    static void clockSketch(ScreenReading &r, ClockType type, const QString &style)
    {
        const auto restore = qScopeGuard([] {
            UserDefaults::standard().removeObject(QStringLiteral("kTPCurrentClockWindow"));
            currentClockType = clockTypeNone;
        });
        useStyle(styleBefore(style));
        std::unique_ptr<QWidget> window = customiseFor(type);
        QVERIFY(window);
        useStyle(style);
        SketchNavigator *sketch = shownSketch(window.get());
        QVERIFY(sketch);
        r.everything(window->findChild<CustomizeController *>());
        readSketchTexts(r, sketch, type);
        r.read(switchedLabel(style));
        window.reset();

        window = customiseFor(type);
        QVERIFY(window);
        sketch = shownSketch(window.get());
        QVERIFY(sketch);
        r.everything(window->findChild<CustomizeController *>());
        readSketchTexts(r, sketch, type);
        r.read(QStringLiteral("as opened"));
        QList<const SketchDescriptor::Part *> parts;
        for (const SketchDescriptor::Part &part : sketch->descriptor().parts)
            parts << &part;
        std::sort(parts.begin(), parts.end(), [](auto *a, auto *b) { return a->number < b->number; });
        for (const SketchDescriptor::Part *part : std::as_const(parts)) {
            choosePart(sketch, part->number);
            if (QTest::currentTestFailed())
                return;
            readSketchTexts(r, sketch, type);
            r.read(QStringLiteral("%1 chosen").arg(QLatin1String(part->labelKey)));
        }
    }

    // The hybrid's date panel on its gauges: each title, and the chosen
    // gauge told from one not chosen; first opened in another style and
    // switched while it shows.
    static void hybridGauges(ScreenReading &r, const QString &style)
    {
        const auto restore = qScopeGuard([] {
            UserDefaults::standard().removeObject(QStringLiteral("kTPCurrentClockWindow"));
            currentClockType = clockTypeNone;
            HybridClockPreferences::setCustomInfoContent(0);
        });
        for (const bool switched : {true, false}) {
            useStyle(switched ? styleBefore(style) : style);
            HybridClockPreferences::setCustomInfoContent(0);
            std::unique_ptr<QWidget> window = customiseFor(ClockType::Hybrid);
            QVERIFY(window);
            SketchNavigator *sketch = shownSketch(window.get());
            QVERIFY(sketch);
            choosePart(sketch, rawNumber(HybridItems::date));
            auto *date = window->findChild<HybridDateController *>();
            QVERIFY(date);
            QTRY_VERIFY_WITH_TIMEOUT(date->isVisible(), tempelo_test::stretched(5000));
            showGauges(date);
            if (QTest::currentTestFailed())
                return;
            if (switched)
                useStyle(style);
            const QString state = switched ? switchedLabel(style) : QStringLiteral("date panel on its gauges");
            SegmentedView *gauges = date->segmentedView();
            QCOMPARE(gauges->selectedItem(), QStringLiteral("RAM"));
            r.everything(date);
            r.read(state);
            for (const QString &other : {QStringLiteral("CPU"), QStringLiteral("DISK")})
                r.fillsApart(gauges->cell(QStringLiteral("RAM")), gauges->cell(other),
                             QStringLiteral("chosen RAM beside %1 not chosen").arg(other), state);
        }
    }

    // The window of a ringing alarm as it opens, its buttons reached by the
    // keys, and after a switch of style while it rings.
    static void ringingWindow(ScreenReading &r, const QString &style)
    {
        QVERIFY(readAfterASwitch(r, "ringingAlarmWindow", style));
        std::unique_ptr<QWidget> window = openScene(QStringLiteral("ringingAlarmWindow"));
        QVERIFY(window);
        r.everything(window.get());
        for (WindowCloseButton *dot : window->findChildren<WindowCloseButton *>())
            if (dot->isVisible())
                r.mark(dot, QStringLiteral("close dot"), dot->rect().adjusted(-6, -6, 6, 6));
        r.read(QStringLiteral("as opened"));
        auto *ringing = static_cast<RingingAlarmWindow *>(window.get());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), tempelo_test::stretched(5000)));
        for (QWidget *button : {static_cast<QWidget *>(ringing->snoozeButton()),
                                static_cast<QWidget *>(ringing->stopButton())}) {
            if (!button->isVisible() || button->focusPolicy() == Qt::NoFocus)
                continue;
            for (int tabs = 0; tabs < 6 && !button->hasFocus(); ++tabs)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Tab);
            QTRY_VERIFY_WITH_TIMEOUT(button->hasFocus(), tempelo_test::stretched(5000));
            r.everything(window.get());
            r.read(ScreenReading::nameOf(button) + QStringLiteral(" reached by Tab"));
        }
    }

    // A popover of the tray's items, shown as its item shows it: opened in
    // another style and switched while it shows, then opened again.
    static void trayPopover(ScreenReading &r, Popover &popover, void (StatusPopovers::*show)(const QRect &),
                            const QString &style)
    {
        StatusPopovers popovers;
        const QRect item(500, 0, 24, 24);
        const auto closed = qScopeGuard([&popover] { popover.close(); });
        useStyle(styleBefore(style));
        popovers.configurePopovers();
        (popovers.*show)(item);
        QVERIFY(QTest::qWaitForWindowExposed(&popover, tempelo_test::stretched(10000)));
        useStyle(style);
        r.everything(&popover);
        r.read(switchedLabel(style));
        popover.close();
        QTRY_VERIFY_WITH_TIMEOUT(!popover.isVisible(), tempelo_test::stretched(5000));
        (popovers.*show)(item);
        QVERIFY(QTest::qWaitForWindowExposed(&popover, tempelo_test::stretched(10000)));
        r.everything(&popover);
        r.read(QStringLiteral("as opened"));
    }

    static void alarmsPopoverOfTheTray(ScreenReading &r, const QString &style)
    {
        allAlarms.clear();
        isEditingAlarm = false;
        for (const bool on : {true, false}) {
            AlarmObject alarm;
            alarm.uuid = AlarmObject::newUuid();
            alarm.name = on ? QStringLiteral("Wake up") : QStringLiteral("Tea");
            alarm.alarmTimeHour = on ? 7 : 16;
            alarm.alarmTimeMinute = 30;
            alarm.isEnabled = on;
            allAlarms.append(alarm);
        }
        trayPopover(r, alarmsPopover(), &StatusPopovers::showAlarmsPopover, style);
    }

    static void worldClockPopoverOfTheTray(ScreenReading &r, const QString &style)
    {
        const auto restore = qScopeGuard([] { UserDefaults::standard().removeObject(ClockInfo::gridKey()); });
        ClockInfo::save(ClockInfo::gridKey(),
                        {ClockInfo(QStringLiteral("Paris"), QStringLiteral("France"), QStringLiteral("Europe/Paris"), 0,
                                   2140526, 2.35, 48.85),
                         ClockInfo(QStringLiteral("Petropavlovsk-Kamchatsky"), QStringLiteral("Russia"),
                                   QStringLiteral("Asia/Kamchatka"), 0, 180000, 158.65, 53.04)});
        trayPopover(r, worldClockPopover(), &StatusPopovers::showWorldClockPopover, style);
    }

    // The what's-new window as the program shows it, each of its pages
    // turned by Next, and after a switch of style while it shows.
    static void whatsNewWindowPages(ScreenReading &r, const QString &style)
    {
        WhatsNewPresenter presenter;
        QWidget &window = whatsNewWindow();
        const auto closed = qScopeGuard([&window] { window.close(); });
        useStyle(styleBefore(style));
        presenter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, tempelo_test::stretched(10000)));
        useStyle(style);
        r.everything(&window);
        r.read(switchedLabel(style));
        window.close();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), tempelo_test::stretched(5000));
        presenter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, tempelo_test::stretched(10000)));
        auto *content = window.findChild<WhatsNewController *>();
        QVERIFY(content);
        const int pages = content->tabs()->count();
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                click(content->nextButton());
                QTRY_COMPARE_WITH_TIMEOUT(content->tabs()->currentIndex(), page, tempelo_test::stretched(5000));
            }
            r.everything(&window);
            r.read(QStringLiteral("page %1").arg(page + 1));
        }
    }

    // The image editor's sheet, slid in by the hybrid's background page's
    // "select an image" button once the page's fill is an image chosen by
    // the keys; first opened in another style and switched while it shows.
    static void imageEditorSheet(ScreenReading &r, const QString &style)
    {
        const auto restore = qScopeGuard([] {
            UserDefaults::standard().removeObject(QStringLiteral("kTPCurrentClockWindow"));
            currentClockType = clockTypeNone;
        });
        for (const bool switched : {true, false}) {
            useStyle(switched ? styleBefore(style) : style);
            std::unique_ptr<QWidget> window = customiseFor(ClockType::Hybrid);
            QVERIFY(window);
            // The window the program's sheets slide into.
            preferencesWindowController() = window.get();
            const auto forget = qScopeGuard([] { preferencesWindowController() = nullptr; });
            SketchNavigator *sketch = shownSketch(window.get());
            QVERIFY(sketch);
            choosePart(sketch, rawNumber(HybridItems::background));
            BackgroundPanel *panel = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((panel = shownChild<BackgroundPanel>(window.get())), tempelo_test::stretched(5000));
            if (!panel->enabledCheckBox()->isChecked())
                click(panel->enabledCheckBox());
            PopUpBorderedButton *type = panel->backgroundType();
            for (int tries = 0; tries < 3 && type->text() != QLatin1String("Image"); ++tries) {
                type->setFocus(Qt::TabFocusReason);
                QTest::keyClick(type, Qt::Key_Space);
                CustomPopoverWithButtons *list = type->popupViewWithButtons();
                QTRY_VERIFY_WITH_TIMEOUT(list && list->isVisible(), tempelo_test::stretched(5000));
                QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() && list->isAncestorOf(QApplication::focusWidget()),
                                         tempelo_test::stretched(5000));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), tempelo_test::stretched(5000));
            }
            QCOMPARE(type->text(), QStringLiteral("Image"));
            BackgroundPicturePage *picture = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((picture = shownChild<BackgroundPicturePage>(window.get())),
                                     tempelo_test::stretched(5000));
            click(picture->selectImageButton());
            ImageEditorController *sheet = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((sheet = window->findChild<ImageEditorController *>()), tempelo_test::stretched(5000));
            // Arrived: the editor hands the keyboard to its own button.
            QTRY_VERIFY_WITH_TIMEOUT(sheet->imageEditor()->selectImageButton()->hasFocus(), tempelo_test::stretched(10000));
            if (switched)
                useStyle(style);
            r.everything(sheet);
            r.read(switched ? switchedLabel(style) : QStringLiteral("as slid in"));
        }
    }

    template<typename T>
    static T *shownChild(QWidget *root)
    {
        for (T *found : root->findChildren<T *>())
            if (found->isVisible())
                return found;
        return nullptr;
    }

    // The tip of a control under the real pointer (at its middle, or at
    // `at` and after `ready` holds once the pointer is there): it shows the
    // control's own text, reads, and is gone once the pointer has left the
    // control.
    static void readToolTip(ScreenReading &r, QWidget *control, const QString &state, QImage *seen = nullptr,
                            const QPoint &at = {}, const std::function<bool()> &ready = {})
    {
        const QString what = QStringLiteral("%1, tool tip of %2").arg(state, ScreenReading::nameOf(control));
        QWidget *window = control->window();
        // One left from the control before would pass for this one's.
        QCursor::setPos(0, 0);
        QTRY_VERIFY2_WITH_TIMEOUT(!shownToolTip(), qPrintable(what + QStringLiteral(": a tip shows before")),
                                  tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!window->underMouse(), tempelo_test::stretched(5000));
        // The user's window has the keyboard, as one opened or clicked
        // has; Qt shows tips in an inactive window only where asked to.
        if (!window->testAttribute(Qt::WA_AlwaysShowToolTips) && !window->isActiveWindow()) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window, tempelo_test::stretched(5000)));
        }
        const QPoint spot = at.isNull() ? control->rect().center() : at;
        QWidget *tip = nullptr;
        // What `ready` waits for may grow the window's shape, which the
        // window manager copies onto its frame in its own time: the pointer
        // brought there before it has may leave the window, `ready` no
        // longer holding. The way there is then taken again, as a user's
        // hand would.
        for (int attempt = 0; attempt < 3 && !tip; ++attempt) {
            // A tip waits for a move over the control: the move that enters
            // the window only enters it, so a second one follows once it has.
            pointAt(control, control->rect().center() + QPoint(1, 1));
            QTRY_VERIFY_WITH_TIMEOUT(window->underMouse(), tempelo_test::stretched(5000));
            if (ready)
                QTRY_VERIFY2_WITH_TIMEOUT(ready(), qPrintable(what + QStringLiteral(": not ready")),
                                          tempelo_test::stretched(5000));
            if (!at.isNull())
                pointAt(control, spot + QPoint(1, 1));
            pointAt(control, spot);
            const bool settled = QTest::qWaitFor([&] { return (tip = shownToolTip()) || (ready && !ready()); },
                                                 tempelo_test::stretched(10000));
            if (!ready || !settled)
                break;
        }
        QVERIFY2(tip, qPrintable(what + QStringLiteral(": never shows")));
        auto *label = qobject_cast<QLabel *>(tip);
        QVERIFY2(label && label->text() == control->toolTip(),
                 qPrintable(what + QStringLiteral(": shows \"%1\"").arg(label ? label->text() : QString())));
        r.everything(tip);
        r.read(what);
        if (seen)
            *seen = shownOf(tip);
        // Off to the ground beside the control, where nothing has a tip
        // of its own; off the window when no such ground lies near.
        QPoint away(0, 0);
        const QRect around = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-8, -8, 8, 8);
        for (const QPoint &spot : {QPoint(around.left(), around.center().y()), QPoint(around.right(), around.center().y()),
                                   QPoint(around.center().x(), around.bottom()), QPoint(around.center().x(), around.top())}) {
            if (!window->rect().contains(spot) || !away.isNull())
                continue;
            bool tipped = false;
            for (QWidget *w = window->childAt(spot); w; w = w->isWindow() ? nullptr : w->parentWidget())
                tipped = tipped || !w->toolTip().isEmpty() || w == control;
            if (!tipped)
                away = window->mapToGlobal(spot);
        }
        QCursor::setPos(away);
        QTRY_VERIFY2_WITH_TIMEOUT(!shownToolTip(), qPrintable(what + QStringLiteral(": left behind by the pointer")),
                                  tempelo_test::stretched(5000));
    }

    // Every control showing in root that has a tip, each tip read in turn.
    static void readToolTipsIn(ScreenReading &r, QWidget *root, const QString &state)
    {
        QList<QWidget *> tipped;
        for (QWidget *w : root->findChildren<QWidget *>())
            if (!w->toolTip().isEmpty() && !ScreenReading::shownArea(w).isEmpty())
                tipped << w;
        QVERIFY2(!tipped.isEmpty(), qPrintable(state + QStringLiteral(": no control with a tip shows")));
        for (QWidget *control : std::as_const(tipped)) {
            readToolTip(r, control, state);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The tips of every control that has one, each in its window opened as
    // the user opens it: the preferences window's column and customise
    // page, a clock's themes, the hybrid's gauges, the settings page, the
    // break exceptions, a clock on the desktop; and one shown after a switch
    // of style while the window is open.
    static void toolTips(ScreenReading &r, const QString &style)
    {
        const auto restore = qScopeGuard([] {
            QCursor::setPos(0, 0);
            UserDefaults::standard().removeObject(QStringLiteral("kTPCurrentClockWindow"));
            currentClockType = clockTypeNone;
        });
        // As the program's launch does.
        ToolTips::install();
        {
            // The column's first icon: its tip shown before and after a
            // switch of style while the window is open, and shown in a window
            // opened in the style; the last two alike.
            QImage tips[2];
            for (const bool switched : {true, false}) {
                useStyle(switched ? styleBefore(style) : style);
                std::unique_ptr<QWidget> window = preferencesOn(0);
                QVERIFY(window);
                auto *content = window->findChild<PreferencesWindowContent *>();
                QVERIFY(content);
                QWidget *icon = nullptr;
                for (QWidget *w : content->principalMenu()->findChildren<QWidget *>())
                    if (!icon && !w->toolTip().isEmpty() && !ScreenReading::shownArea(w).isEmpty())
                        icon = w;
                QVERIFY(icon);
                if (switched) {
                    // Shown once before the switch too, as a user's tip was.
                    readToolTip(r, icon, QStringLiteral("opened in %1").arg(styleBefore(style)));
                    if (QTest::currentTestFailed())
                        return;
                    useStyle(style);
                }
                readToolTip(r, icon, switched ? switchedLabel(style) : QStringLiteral("opened in the style"),
                            &tips[switched ? 0 : 1]);
                if (QTest::currentTestFailed())
                    return;
            }
            r.alike(tips[0], tips[1], QStringLiteral("the tip's ground"), switchedLabel(style));
        }
        {
            std::unique_ptr<QWidget> window = customiseFor(ClockType::Hybrid);
            QVERIFY(window);
            readToolTipsIn(r, window.get(), QStringLiteral("customise page"));
            if (QTest::currentTestFailed())
                return;
            ClockSettingsPage *page = shownChild<ClockSettingsPage>(window.get());
            QVERIFY(page);
            click(page->loadThemeButton());
            ThemesCarouselPage *themes = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((themes = shownChild<ThemesCarouselPage>(window.get())),
                                     tempelo_test::stretched(5000));
            readToolTipsIn(r, themes, QStringLiteral("themes"));
        }
        {
            HybridClockPreferences::setCustomInfoContent(0);
            const auto shown = qScopeGuard([] { HybridClockPreferences::setCustomInfoContent(0); });
            std::unique_ptr<QWidget> window = customiseFor(ClockType::Hybrid);
            QVERIFY(window);
            SketchNavigator *sketch = shownSketch(window.get());
            QVERIFY(sketch);
            choosePart(sketch, rawNumber(HybridItems::date));
            auto *date = window->findChild<HybridDateController *>();
            QVERIFY(date);
            QTRY_VERIFY_WITH_TIMEOUT(date->isVisible(), tempelo_test::stretched(5000));
            showGauges(date);
            if (QTest::currentTestFailed())
                return;
            readToolTip(r, date->lockAllColorsButton(), QStringLiteral("hybrid's gauges"));
        }
        {
            // A city row of the add-clock sheet shortened to its width.
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            CityTable::setAllCitiesList(sampleCities());
            std::unique_ptr<QWidget> window = preferencesOn(2);
            QVERIFY(window);
            auto *page = window->findChild<WorldClockViewController *>();
            QVERIFY(page);
            QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
            click(page->addButton());
            AddNewClockController *sheet = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((sheet = page->findChild<AddNewClockController *>()), tempelo_test::stretched(5000));
            QTRY_VERIFY_WITH_TIMEOUT(sheet->citiesLoaded(), tempelo_test::stretched(20000));
            QTest::keyClicks(sheet->searchTextField(), QStringLiteral("San"));
            QTRY_VERIFY_WITH_TIMEOUT(sheet->table()->rowCount() > 0, tempelo_test::stretched(5000));
            // The row lets the pointer through its label to the list, which
            // shows the label's tip.
            const auto shortenedRow = [sheet]() -> ElidedLabel * {
                for (ElidedLabel *label : sheet->table()->findChildren<ElidedLabel *>())
                    if (label->isVisible() && !label->toolTip().isEmpty())
                        return label;
                return nullptr;
            };
            // Shortened once laid out at its width.
            QTRY_VERIFY2_WITH_TIMEOUT(shortenedRow(), "no city row is shortened", tempelo_test::stretched(5000));
            readToolTip(r, shortenedRow(), QStringLiteral("add-clock sheet"));
            if (QTest::currentTestFailed())
                return;
        }
        {
            // A pop-up list's row shortened to its width: the analog
            // numbers' fonts, the list opened by the keys.
            std::unique_ptr<QWidget> window = customiseFor(ClockType::Analog);
            QVERIFY(window);
            SketchNavigator *sketch = shownSketch(window.get());
            QVERIFY(sketch);
            choosePart(sketch, rawNumber(AnalogItems::numbers));
            AnalogNumbersController *numbers = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((numbers = shownChild<AnalogNumbersController>(window.get())),
                                     tempelo_test::stretched(5000));
            PopUpBorderedButton *fonts = numbers->fontButton();
            fonts->setFocus(Qt::TabFocusReason);
            QTest::keyClick(fonts, Qt::Key_Space);
            CustomPopoverWithButtons *list = fonts->popupViewWithButtons();
            QTRY_VERIFY_WITH_TIMEOUT(list && list->isVisible(), tempelo_test::stretched(5000));
            QStringList all;
            readToolTipsIn(r, list, QStringLiteral("analog numbers' fonts"));
            if (QTest::currentTestFailed())
                return;
            QWidget *keys = QApplication::focusWidget();
            QTest::keyClick(keys && list->isAncestorOf(keys) ? keys : list, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), tempelo_test::stretched(5000));
        }
        {
            UserDefaults::standard().setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
            std::unique_ptr<QWidget> window = preferencesOn(4);
            QVERIFY(window);
            SettingsViewController *settings = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((settings = shownChild<SettingsViewController>(window.get())),
                                     tempelo_test::stretched(5000));
            readToolTipsIn(r, settings, QStringLiteral("settings page"));
            if (QTest::currentTestFailed())
                return;
            click(window->findChild<PreferencesWindowContent *>()->principalMenu()->items()[3]);
            auto *breaks = window->findChild<BreakTimeController *>();
            QVERIFY(breaks);
            QTRY_VERIFY_WITH_TIMEOUT(breaks->isVisible(), tempelo_test::stretched(5000));
            click(breaks->verticalMenu()->rowViewForRow(BreakTimeController::exceptions));
            QTRY_COMPARE_WITH_TIMEOUT(breaks->optionsTabView()->currentIndex(), int(BreakTimeController::exceptions),
                                      tempelo_test::stretched(5000));
            readToolTipsIn(r, breaks->exceptionsSection(), QStringLiteral("break exceptions"));
        }
        {
            TransparentWorldClockWindow window;
            window.setClockInfo(DesktopWorldClockInfo(ClockInfo(QStringLiteral("Paris"), QStringLiteral("France"),
                                                                QStringLiteral("Europe/Paris"), 0, 2140526, 2.35, 48.85)));
            window.move(400, 200);
            // Not made the active window, as one left on the desktop is not.
            window.setAttribute(Qt::WA_ShowWithoutActivating);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, tempelo_test::stretched(10000)));
            // Rests on the badge once it shows.
            DesktopWorldClockMoreInfoButton *overlay = window.overlay();
            readToolTip(r, overlay, QStringLiteral("desktop world clock's badge"), nullptr,
                        DesktopWorldClockMoreInfoButton::badgeFrame().center(),
                        [overlay] { return overlay->isBadgeShown(); });
            QVERIFY(!window.isActiveWindow());
        }
    }

    // A main menu shown, read as the menu is: its texts, and the desktop
    // clocks' row keeping its keys apart from its title.
    static void readMainMenuShown(ScreenReading &r, QWidget *menu, const QString &state)
    {
        r.everything(menu);
        r.read(state);
        QWidget *row = menu->findChild<QWidget *>(QStringLiteral("desktopClocksRow"));
        QVERIFY(row);
        auto *keys = row->findChild<QLabel *>(QStringLiteral("keys"));
        QLabel *title = nullptr;
        for (QLabel *label : row->findChildren<QLabel *>())
            if (label != keys)
                title = label;
        QVERIFY(keys && title);
        r.apart(title, keys, state + QStringLiteral(", desktop world clock row"));
    }

    // Each clock type's window as the program makes it, on the screen: the
    // upcoming alarms its bell opens under the resting pointer, and its
    // main menu opened by a right click on the face and by the Menu key,
    // each read as the menu is; Esc closes it and the clock has the
    // keyboard again.
    static void clockWindows(ScreenReading &r)
    {
        AppDelegate delegate;
        delegate.configurePopovers();
        Popover &menu = statusMenuPopover();
        const auto closed = qScopeGuard([&menu] {
            menu.close();
            QCursor::setPos(0, 0);
            allAlarms.clear();
            AlarmsController::updateNextAlarmText();
        });
        // One alarm a few hours away, so that the faces show their bells.
        AlarmObject alarm;
        alarm.uuid = AlarmObject::newUuid();
        alarm.name = QStringLiteral("Wake up");
        const QTime at = QTime::currentTime().addSecs(3 * 3600);
        alarm.alarmTimeHour = at.hour();
        alarm.alarmTimeMinute = at.minute();
        alarm.repeatInterval = AlarmRepeat::storedText(RepeatMode::Daily);
        allAlarms = {alarm};
        AlarmsController::updateNextAlarmText();
        int bells = 0;
        // The menu is one and the same over every clock: read whole over the
        // first, over the others by its texts as a right click opens it.
        bool first = true;
        for (const ClockTypeRow &type : clockTypeTable()) {
            if (!ClockFaces::hasFace(type.type))
                continue;
            const QString name(type.name);
            std::unique_ptr<QWidget> clock = openScene(QString(type.windowIdentifier), QPoint(300, 120));
            QVERIFY2(qobject_cast<ClockWindow *>(clock.get()), qPrintable(name));
            const auto escapeBack = [&](const QString &state) {
                QWidget *keys = QApplication::focusWidget();
                QTest::keyClick(keys && menu.isAncestorOf(keys) ? keys : &menu, Qt::Key_Escape);
                QTRY_VERIFY2_WITH_TIMEOUT(!menu.isVisible(), qPrintable(state + QStringLiteral(": Esc left it open")),
                                          tempelo_test::stretched(5000));
                QTRY_VERIFY2_WITH_TIMEOUT(QApplication::activeWindow() == clock.get(),
                                          qPrintable(state + QStringLiteral(": the clock has not the keyboard back")),
                                          tempelo_test::stretched(5000));
            };

            ClockFace *face = static_cast<ClockWindow *>(clock.get())->face();
            if (AlarmIndicator *bell = face->alarmIndicator(); bell && bell->bellShown()) {
                ++bells;
                const QPoint middle = bell->bellAreaFor(QSizeF(face->size())).center().toPoint();
                pointAt(face, middle + QPoint(1, 1));
                pointAt(face, middle);
                Popover &upcoming = alarmsHoverPopover();
                QTRY_VERIFY2_WITH_TIMEOUT(upcoming.isVisible(), qPrintable(name + QStringLiteral(": the bell opens nothing")),
                                          tempelo_test::stretched(8000));
                QVERIFY(QTest::qWaitForWindowExposed(&upcoming, tempelo_test::stretched(10000)));
                r.everything(&upcoming);
                r.read(name + QStringLiteral(", the bell's upcoming alarms"));
                QCursor::setPos(0, 0);
                QTRY_VERIFY_WITH_TIMEOUT(!upcoming.isVisible(), tempelo_test::stretched(5000));
            }

            pointAt(clock.get());
            tempelo_test::runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("3")});
            QTRY_VERIFY_WITH_TIMEOUT(menu.isVisible(), tempelo_test::stretched(5000));
            QVERIFY(QTest::qWaitForWindowExposed(&menu, tempelo_test::stretched(10000)));
            QCursor::setPos(0, 0);
            const QString byClick = name + QStringLiteral(", opened by a right click");
            if (first) {
                readMainMenuShown(r, &menu, byClick);
            } else {
                r.everything(&menu);
                r.read(byClick);
            }
            escapeBack(byClick);
            if (QTest::currentTestFailed())
                return;

            clock->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(clock.get(), tempelo_test::stretched(5000)));
            QTest::keyClick(clock.get(), Qt::Key_Menu);
            QTRY_VERIFY_WITH_TIMEOUT(menu.isVisible(), tempelo_test::stretched(5000));
            QVERIFY(QTest::qWaitForWindowExposed(&menu, tempelo_test::stretched(10000)));
            const QString byKey = name + QStringLiteral(", opened by the Menu key");
            if (first)
                readMainMenuShown(r, &menu, byKey);
            escapeBack(byKey);
            if (QTest::currentTestFailed())
                return;
            first = false;
        }
        QVERIFY2(bells > 0, "no face shows its bell");
    }

    // A pop-up button's list opened by the keys: its rows, one lit by Down,
    // and the button's open mark; put away by Esc, the keys back on the
    // button.
    static void readPopUpList(ScreenReading &r, PopUpBorderedButton *button, const QString &state)
    {
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(button->hasFocus(), tempelo_test::stretched(5000));
        QTest::keyClick(button, Qt::Key_Space);
        CustomPopoverWithButtons *list = button->popupViewWithButtons();
        QTRY_VERIFY_WITH_TIMEOUT(list && list->isVisible(), tempelo_test::stretched(5000));
        const auto rowWithTheKeys = [list] {
            QWidget *row = QApplication::focusWidget();
            return row && list->isAncestorOf(row) ? row : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowWithTheKeys(), tempelo_test::stretched(5000));
        QTest::keyClick(rowWithTheKeys(), Qt::Key_Down);
        r.everything(list);
        const int markWidth = std::min(24, button->width() / 3);
        r.mark(button, QStringLiteral("open pop-up button's mark"),
               QRect(button->width() - markWidth, 0, markWidth, button->height()));
        r.read(QStringLiteral("%1, %2's list open, a row lit by Down").arg(state, ScreenReading::nameOf(button)));
        QTest::keyClick(rowWithTheKeys() ? rowWithTheKeys() : static_cast<QWidget *>(list), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), tempelo_test::stretched(5000));
        QTRY_VERIFY2_WITH_TIMEOUT(button->hasFocus(),
                                  qPrintable(ScreenReading::nameOf(button) + QStringLiteral(" lost the keys to Esc")),
                                  tempelo_test::stretched(5000));
    }

    // Everything a settings panel shows, its sliders' tracks and knobs
    // among them. A colour well is the user's colour: what reads of it is
    // its ring, too thin to be told from the swatch in a grab.
    static void readPanel(ScreenReading &r, QWidget *panel)
    {
        r.everything(panel);
        for (Slider *slider : panel->findChildren<Slider *>())
            r.mark(slider, QStringLiteral("slider's track and knob"));
    }

    static QList<PopUpBorderedButton *> popUpsOf(QWidget *root)
    {
        QList<PopUpBorderedButton *> shown;
        for (PopUpBorderedButton *button : root->findChildren<PopUpBorderedButton *>())
            if (button->isEnabled() && !ScreenReading::shownArea(button).isEmpty())
                shown << button;
        return shown;
    }

    // The panel a part of the sketch shows, once it has slid into place.
    static QWidget *shownPanel(QWidget *window)
    {
        const auto sliding = [window] {
            for (PageSlideTransition *slide : window->findChildren<PageSlideTransition *>())
                if (slide->isVisible())
                    return true;
            return false;
        };
        if (!QTest::qWaitFor([&] { return !sliding(); }, tempelo_test::stretched(5000)))
            return nullptr;
        auto *tabs = shownChild<PartTabView>(window);
        return tabs ? tabs->currentWidget() : nullptr;
    }

    // Each clock type's customise page with each part of its sketch chosen
    // in turn by the keys: the panel shown and each of its pop-up lists;
    // the first part's panel first read after a switch of style while open.
    static void customisePanels(ScreenReading &r, const QString &style)
    {
        const auto restore = qScopeGuard([] {
            UserDefaults::standard().removeObject(QStringLiteral("kTPCurrentClockWindow"));
            currentClockType = clockTypeNone;
        });
        for (const ClockType type : {ClockType::Analog, ClockType::Hybrid, ClockType::Bend, ClockType::Digital,
                                     ClockType::FantasyMinutes, ClockType::FantasySeconds}) {
            useStyle(styleBefore(style));
            std::unique_ptr<QWidget> window = customiseFor(type);
            QVERIFY(window);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get(), tempelo_test::stretched(5000)));
            SketchNavigator *sketch = shownSketch(window.get());
            QVERIFY(sketch);
            QList<const SketchDescriptor::Part *> parts;
            for (const SketchDescriptor::Part &part : sketch->descriptor().parts)
                parts << &part;
            std::sort(parts.begin(), parts.end(), [](auto *a, auto *b) { return a->number < b->number; });
            bool switched = false;
            for (const SketchDescriptor::Part *part : std::as_const(parts)) {
                choosePart(sketch, part->number);
                if (QTest::currentTestFailed())
                    return;
                QWidget *panel = shownPanel(window.get());
                QVERIFY2(panel, part->labelKey);
                QString state = QStringLiteral("%1, %2's panel").arg(clockTypeRow(type).name, QLatin1String(part->labelKey));
                if (!switched) {
                    useStyle(style);
                    state += QStringLiteral(", ") + switchedLabel(style);
                    switched = true;
                }
                readPanel(r, panel);
                r.read(state);
                for (PopUpBorderedButton *button : popUpsOf(panel)) {
                    readPopUpList(r, button, state);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
            // The type's themes carousel, opened by the sketch page's Load
            // theme from the keys.
            ClockSettingsPage *sketchPage = shownChild<ClockSettingsPage>(window.get());
            QVERIFY(sketchPage);
            sketchPage->loadThemeButton()->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(sketchPage->loadThemeButton()->hasFocus(), tempelo_test::stretched(5000));
            QTest::keyClick(sketchPage->loadThemeButton(), Qt::Key_Space);
            ThemesPage *themes = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((themes = shownChild<ThemesPage>(window.get())), tempelo_test::stretched(5000));
            r.everything(themes);
            r.read(QStringLiteral("%1's themes carousel").arg(clockTypeRow(type).name));
        }
    }

    // The Settings page opened in another style and switched while it
    // shows; each section by its menu with its pop-up lists, and the quiet
    // hours again while their switch greys them.
    static void settingsPage(ScreenReading &r, const QString &style)
    {
        UserDefaults &store = UserDefaults::standard();
        const auto restore = qScopeGuard([&store] {
            for (const char *key : {"QuietHoursState", "QuietTimesState", "ApplicationEnableQuotes"})
                store.removeObject(QLatin1String(key));
        });
        // Some hours quiet, so the greyed boxes have a choice to show.
        QVariantMap quiet;
        for (int hour : {5, 6, 7, 8, 9, 10, 23})
            quiet.insert(QString::number(hour), true);
        store.setObject(QStringLiteral("QuietTimesState"), quiet);
        store.setBool(QStringLiteral("QuietHoursState"), true);
        store.setBool(QStringLiteral("ApplicationEnableQuotes"), true);
        useStyle(styleBefore(style));
        std::unique_ptr<QWidget> window = preferencesInFront(4);
        QVERIFY(window);
        const auto forget = qScopeGuard([] { preferencesWindowController() = nullptr; });
        auto *page = window->findChild<SettingsViewController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        useStyle(style);
        r.everything(page);
        r.read(switchedLabel(style));
        const QStringList sections = page->verticalMenuView()->tableItemTitles();
        for (int i = 0; i < sections.size(); ++i) {
            click(page->verticalMenuView()->rowViewForRow(i));
            QTRY_COMPARE_WITH_TIMEOUT(page->settingsTabs()->currentIndex(), i, tempelo_test::stretched(5000));
            QWidget *section = page->settingsTabs()->currentWidget();
            r.everything(section);
            r.read(sections.at(i));
            for (PopUpBorderedButton *button : popUpsOf(section)) {
                readPopUpList(r, button, sections.at(i));
                if (QTest::currentTestFailed())
                    return;
            }
            if (section->isAncestorOf(page->enableQuietHoursButton())) {
                click(page->enableQuietHoursButton());
                QTRY_VERIFY_WITH_TIMEOUT(!page->quietHoursMixMorningButton()->isEnabled(), tempelo_test::stretched(5000));
                r.everything(section);
                r.read(sections.at(i) + QStringLiteral(", switched off"));
                click(page->enableQuietHoursButton());
                QTRY_VERIFY_WITH_TIMEOUT(page->quietHoursMixMorningButton()->isEnabled(), tempelo_test::stretched(5000));
            }
        }
    }

    // The world clock page's options popover opened by its button: after a
    // switch of style while it shows, then as opened with its pop-up list.
    static void worldClockOptions(ScreenReading &r, const QString &style)
    {
        for (const bool switched : {true, false}) {
            useStyle(switched ? styleBefore(style) : style);
            std::unique_ptr<QWidget> window = preferencesInFront(2);
            QVERIFY(window);
            const auto forget = qScopeGuard([] { preferencesWindowController() = nullptr; });
            auto *page = window->findChild<WorldClockViewController *>();
            QVERIFY(page);
            QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
            click(page->settingsButton());
            Popover *popover = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((popover = page->settingsClockPopover()) && popover->isVisible(),
                                     tempelo_test::stretched(5000));
            QVERIFY(QTest::qWaitForWindowExposed(popover, tempelo_test::stretched(10000)));
            const auto closed = qScopeGuard([popover] { popover->close(); });
            auto *options = popover->findChild<WorldClockPreferencesController *>();
            QVERIFY(options);
            if (switched)
                useStyle(style);
            r.everything(popover);
            r.read(switched ? switchedLabel(style) : QStringLiteral("as opened"));
            if (switched)
                continue;
            popover->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(popover, tempelo_test::stretched(5000)));
            readPopUpList(r, options->clockStyle(), QStringLiteral("as opened"));
        }
    }

    // The editor's refusal of a weekly alarm with no day: the repeat picked
    // from its list by the keys, each chosen day unchosen by a click; once
    // after a switch of style while it shows.
    static void alarmEditorRefusal(ScreenReading &r, const QString &style)
    {
        isEditingAlarm = false;
        for (const bool switched : {true, false}) {
            useStyle(switched ? styleBefore(style) : style);
            std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
            QVERIFY(window);
            auto *editor = static_cast<AlarmWindowController *>(window.get());
            FirstAlarmView *first = editor->view1();
            PopUpBorderedButton *repeat = first->repeatTime();
            // One row further each time the list opens, until Weekly.
            for (int tries = 0; tries < 8 && first->repeatMode() != RepeatMode::Weekly; ++tries) {
                chooseNextRow(repeat);
                if (QTest::currentTestFailed())
                    return;
            }
            QCOMPARE(first->repeatMode(), RepeatMode::Weekly);
            SegmentedView *days = first->weekDaysButton();
            for (SegmentedViewCell *cell : days->cellsInOrder())
                if (days->selectedItems().contains(cell->title()))
                    click(cell);
            QTRY_VERIFY_WITH_TIMEOUT(!editor->errorText().isEmpty(), tempelo_test::stretched(5000));
            if (switched)
                useStyle(style);
            r.everything(editor);
            r.read((switched ? switchedLabel(style) + QStringLiteral(", ") : QString())
                   + QStringLiteral("a weekly alarm with no day refused"));
        }
    }

    // The add-clock sheet's refusal of an Add with no city named, its Add
    // reached by the keys.
    static void addClockRefusal(ScreenReading &r, const QString &style)
    {
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        CityTable::setAllCitiesList(sampleCities());
        useStyle(style);
        std::unique_ptr<QWidget> window = preferencesOn(2);
        QVERIFY(window);
        auto *page = window->findChild<WorldClockViewController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        click(page->addButton());
        AddNewClockController *sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = page->findChild<AddNewClockController *>()), tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(sheet->citiesLoaded(), tempelo_test::stretched(20000));
        sheet->addButton()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(sheet->addButton()->hasFocus(), tempelo_test::stretched(5000));
        QTest::keyClick(sheet->addButton(), Qt::Key_Space);
        QLabel *refusal = nullptr;
        const auto shownRefusal = [sheet, &refusal] {
            for (QLabel *label : sheet->findChildren<QLabel *>())
                if (label->isVisible() && !label->text().isEmpty() && label->text().startsWith(QLatin1String("To add a new clock")))
                    refusal = label;
            return refusal != nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shownRefusal(), tempelo_test::stretched(5000));
        r.everything(sheet);
        r.read(QStringLiteral("an Add with no city named refused"));
    }

    // The program's own item strip, where no tray takes the items: each
    // item's tip shows under the resting pointer though the strip never has
    // the keyboard, and reads.
    static void itemStripToolTips(ScreenReading &r)
    {
        // As the program's launch does.
        ToolTips::install();
        StripStatusItemHost host;
        host.setItem(StatusItemHost::Item::Menu, QIcon(), QStringLiteral("Tempelo PRO"), [](const QRect &) {});
        host.setItem(StatusItemHost::Item::WorldClock, QIcon(), QStringLiteral("World clocks"), [](const QRect &) {});
        host.setItem(StatusItemHost::Item::Alarms, QIcon(), QStringLiteral("Upcoming alarms"), [](const QRect &) {});
        QTRY_VERIFY_WITH_TIMEOUT(host.strip()->isVisible(), tempelo_test::stretched(5000));
        QVERIFY(QTest::qWaitForWindowExposed(host.strip(), tempelo_test::stretched(10000)));
        for (QToolButton *item : host.strip()->findChildren<QToolButton *>()) {
            readToolTip(r, item, QStringLiteral("item strip"));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(!host.strip()->isActiveWindow());
    }

    // The alarm editor's picture frame with no picture yet: its outline,
    // the one edge of the control, as opened and after a switch of style.
    static void alarmEditorPictureFrame(ScreenReading &r, const QString &style)
    {
        isEditingAlarm = false;
        for (const bool switched : {true, false}) {
            useStyle(switched ? styleBefore(style) : style);
            std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
            QVERIFY(window);
            AddImageRoundControl *frame = static_cast<AlarmWindowController *>(window.get())->view1()->alarmImage();
            QVERIFY(frame->imageName().isEmpty());
            if (switched)
                useStyle(style);
            const int h = frame->height();
            r.mark(frame, QStringLiteral("picture frame's left side"), QRect(0, h / 3, 6, h / 3));
            r.read(switched ? switchedLabel(style) : QStringLiteral("as opened"));
        }
    }

    // The time converter's pairs, which an empty store never shows: one
    // stored before, selected as the list takes the keyboard, opened in the
    // style and after a switch; and one added by the pair picker in the
    // style while the converter shows.
    static void timeConverterPairs(ScreenReading &r, const QString &style)
    {
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        CityTable::setAllCitiesList(sampleCities());
        const auto forget = qScopeGuard([] {
            UserDefaults::standard().removeObject(WorldClockConverterInfo::converterKey());
            WorldClockConverterInfo::converterPairs().clear();
            preferencesWindowController() = nullptr;
        });
        WorldClockConverterInfo::save({WorldClockConverterInfo(
            ClockInfo(QStringLiteral("Paris"), QStringLiteral("France"), QStringLiteral("Europe/Paris"), 0, 2140526, 2.35,
                      48.85),
            ClockInfo(QStringLiteral("Tokyo"), QStringLiteral("Japan"), QStringLiteral("Asia/Tokyo"), 0, 1850147, 139.69,
                      35.69))});
        for (const bool switched : {true, false}) {
            useStyle(switched ? styleBefore(style) : style);
            std::unique_ptr<QWidget> window = preferencesInFront(2);
            QVERIFY(window);
            auto *page = window->findChild<WorldClockViewController *>();
            QVERIFY(page);
            QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
            click(page->worldClockDifferencesButton());
            WorldClockConverterController *converter = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((converter = page->findChild<WorldClockConverterController *>()),
                                     tempelo_test::stretched(5000));
            QTRY_COMPARE_WITH_TIMEOUT(converter->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
            QTableWidget *pairs = converter->table()->tableView();
            QTRY_VERIFY_WITH_TIMEOUT(pairs->hasFocus(), tempelo_test::stretched(5000));
            QCOMPARE(converter->table()->selectedRow(), 0);
            if (switched)
                useStyle(style);
            r.everything(converter);
            r.read(switched ? switchedLabel(style) + QStringLiteral(", the stored pair selected")
                            : QStringLiteral("the stored pair, selected as the list takes the keyboard"));
            if (switched)
                continue;
            click(converter->addButton());
            AddNewWorldClockController *picker = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((picker = converter->findChild<AddNewWorldClockController *>()),
                                     tempelo_test::stretched(5000));
            QTRY_VERIFY_WITH_TIMEOUT(picker->citiesLoaded(), tempelo_test::stretched(20000));
            QTRY_COMPARE_WITH_TIMEOUT(picker->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
            QPointer<AddNewWorldClockController> shown(picker);
            for (const char *city : {"San", "Par"}) {
                picker->searchTextField()->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(picker->searchTextField(), QLatin1String(city));
                QTRY_VERIFY_WITH_TIMEOUT(picker->table()->rowCount() > 0, tempelo_test::stretched(5000));
                QTest::keyClick(picker->searchTextField(), Qt::Key_Down);
                QTRY_VERIFY_WITH_TIMEOUT(picker->table()->selectionModel()->hasSelection(), tempelo_test::stretched(5000));
                click(picker->nextOrAddButton());
            }
            QTRY_VERIFY_WITH_TIMEOUT(!shown, tempelo_test::stretched(10000));
            QTRY_COMPARE_WITH_TIMEOUT(pairs->rowCount(), 2, tempelo_test::stretched(5000));
            r.everything(converter);
            r.read(QStringLiteral("a pair added by the picker"));
        }
    }

    // The alarm editor's list of the user's own sounds, opened by the first
    // row of the sound page's list, as the program shows it.
    static AlarmCustomSoundTable *openCustomSounds(AlarmWindowController *editor)
    {
        click(editor->nextButton());
        if (!QTest::qWaitFor([editor] { return editor->currentPage() == 1 && !editor->isSliding(); },
                             tempelo_test::stretched(5000)))
            return nullptr;
        editor->activateWindow();
        if (!QTest::qWaitForWindowActive(editor, tempelo_test::stretched(5000)))
            return nullptr;
        chooseFirstRow(editor->view2()->soundNameButton());
        AlarmCustomSoundTable *list = editor->soundTable();
        if (QTest::currentTestFailed()
            || !QTest::qWaitFor(
                [list] {
                    return list->isVisible() && !list->isSliding() && list->panelY() == AlarmCustomSoundTable::shownY;
                },
                tempelo_test::stretched(5000)))
            return nullptr;
        return list;
    }

    // The custom-sound list empty (Remove and Select switched off), then
    // holding sounds with one lit by the keys.
    static void customSoundList(ScreenReading &r)
    {
        UserDefaults &store = UserDefaults::standard();
        const auto forget = qScopeGuard([&store] { store.removeObject(CustomSound::defaultsKey()); });
        store.removeObject(CustomSound::defaultsKey());
        isEditingAlarm = false;
        for (const bool empty : {true, false}) {
            if (!empty) {
                QList<CustomSound> sounds;
                for (const char *name : {"Morning Bell", "Rooster", "Waves"}) {
                    CustomSound sound;
                    sound.songName = QLatin1String(name);
                    sound.songPath = applicationSupportPath() + QStringLiteral("/Ringtones/") + sound.songName
                                     + QStringLiteral(".wav");
                    sounds << sound;
                }
                store.setObject(CustomSound::defaultsKey(), CustomSound::archive(sounds));
            }
            std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
            QVERIFY(window);
            AlarmCustomSoundTable *list = openCustomSounds(static_cast<AlarmWindowController *>(window.get()));
            QVERIFY2(list, "the sound list did not slide in");
            if (empty) {
                QVERIFY(!list->removeButton()->isEnabled() && !list->selectButton()->isEnabled());
                r.everything(list->soundTableView());
                r.read(QStringLiteral("no sounds"));
                continue;
            }
            list->soundsTable()->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE_WITH_TIMEOUT(list->selectedRow(), 0, tempelo_test::stretched(5000));
            QTest::keyClick(list->soundsTable(), Qt::Key_Down);
            QTRY_COMPARE_WITH_TIMEOUT(list->selectedRow(), 1, tempelo_test::stretched(5000));
            QVERIFY(list->removeButton()->isEnabled() && list->selectButton()->isEnabled());
            r.everything(list->soundTableView());
            r.read(QStringLiteral("sounds, the second lit by Down"));
        }
    }

    // A file that is no sound, chosen by Add… from the keys: the refusal in
    // the program's own alert over the editor, after a switch of style too.
    static void customSoundRefusal(ScreenReading &r, const QString &style)
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString letter = folder.filePath(QStringLiteral("Letter.mp3"));
        QFile file(letter);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Dear diary,\nnothing rang today.\n").repeated(60));
        file.close();
        AlarmCustomSoundTable::setFileChooser(
            [letter](QWidget *, std::function<void(const QString &)> done) { done(letter); });
        const auto restore = qScopeGuard([] { AlarmCustomSoundTable::setFileChooser({}); });
        isEditingAlarm = false;
        for (const bool switched : {true, false}) {
            useStyle(switched ? styleBefore(style) : style);
            std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
            QVERIFY(window);
            AlarmCustomSoundTable *list = openCustomSounds(static_cast<AlarmWindowController *>(window.get()));
            QVERIFY2(list, "the sound list did not slide in");
            list->addButton()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list->addButton(), Qt::Key_Space);
            QPointer<AlertWindow> alert;
            QTRY_VERIFY_WITH_TIMEOUT((alert = window->findChild<AlertWindow *>()) && alert->isVisible(),
                                     tempelo_test::stretched(10000));
            QCOMPARE(alert->windowTitle(), QStringLiteral("Tempelo PRO"));
            QVERIFY(QTest::qWaitForWindowExposed(alert, tempelo_test::stretched(10000)));
            if (switched)
                useStyle(style);
            r.everything(alert);
            r.text(alert->messageView(), QStringLiteral("the refusal"));
            r.read(switched ? switchedLabel(style) : QStringLiteral("as opened"));
            QTRY_VERIFY_WITH_TIMEOUT(alert->okButton()->hasFocus(), tempelo_test::stretched(5000));
            QTest::keyClick(alert->okButton(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!alert, tempelo_test::stretched(5000));
        }
    }

    // The ringing window of an alarm whose name is long: the name shows
    // whole or ends in "…" within the window.
    static void ringingWindowLongName(ScreenReading &r)
    {
        RingingAlarm ringing(alarmNamed(longAlarmName, 7));
        std::unique_ptr<QWidget> window(Storyboard::instantiate(QStringLiteral("ringingAlarmWindow"), {nullptr, &ringing}));
        QVERIFY(window);
        window->move(60, 60);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), tempelo_test::stretched(10000)));
        r.everything(window.get());
        r.read(QStringLiteral("a long alarm name"));
    }

    // The editor's last page summing up an alarm whose name, typed on the
    // first page, is long.
    static void alarmEditorLongName(ScreenReading &r)
    {
        isEditingAlarm = false;
        std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
        QVERIFY(window);
        auto *editor = static_cast<AlarmWindowController *>(window.get());
        QLineEdit *name = editor->view1()->alarmNameTextField();
        name->setFocus(Qt::TabFocusReason);
        name->selectAll();
        QTest::keyClicks(name, longAlarmName);
        QCOMPARE(name->text(), longAlarmName);
        for (int page = 2; page <= 3; ++page) {
            click(editor->nextButton());
            QTRY_COMPARE_WITH_TIMEOUT(editor->currentPage(), page - 1, tempelo_test::stretched(5000));
            QTRY_VERIFY_WITH_TIMEOUT(!editor->isSliding(), tempelo_test::stretched(5000));
        }
        r.everything(editor->view3());
        r.read(QStringLiteral("page 3, a long alarm name"));
    }

    // The tray's alarm list holding alarms of long names, in English,
    // Japanese and German.
    static void alarmsPopoverLongName(ScreenReading &r)
    {
        allAlarms.clear();
        isEditingAlarm = false;
        allAlarms << alarmNamed(longAlarmName, 7)
                  << alarmNamed(QStringLiteral("朝ごはんの前に青い薬を飲んでから犬を散歩に連れて行く"), 8)
                  << alarmNamed(QStringLiteral("Vor dem Frühstück die blauen Tabletten nehmen, dann Gassi gehen"), 16, false);
        StatusPopovers popovers;
        Popover &popover = alarmsPopover();
        const auto closed = qScopeGuard([&popover] { popover.close(); });
        popovers.configurePopovers();
        popovers.showAlarmsPopover(QRect(500, 0, 24, 24));
        QVERIFY(QTest::qWaitForWindowExposed(&popover, tempelo_test::stretched(10000)));
        r.everything(&popover);
        r.read(QStringLiteral("a long alarm name"));
    }

    // The world clock page's cards and a clock on the desktop for the
    // longest city name beside a short one: each name at a readable size,
    // whole or ending in "…", in each look of the dial.
    static void worldClocksLongName(ScreenReading &r)
    {
        const int lookBefore = worldClockStyle;
        const auto restore = qScopeGuard([lookBefore] {
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            worldClockStyle = lookBefore;
        });
        const ClockInfo longest(longCityName, longCityName, QStringLiteral("America/Mexico_City"), 0, 4023117,
                                -100.93, 21.16);
        const ClockInfo tokyo(QStringLiteral("Tokyo"), QStringLiteral("Tokyo"), QStringLiteral("Asia/Tokyo"), 0,
                              1850147, 139.69, 35.69);
        ClockInfo::save(ClockInfo::gridKey(), {longest, tokyo});
        const auto readFaces = [&r](QWidget *root, const QString &state) {
            int faces = 0;
            for (worldclock::ClockFace *face : root->findChildren<worldclock::ClockFace *>())
                if (face->isVisible()) {
                    r.textsFit(face, face->clockInfo().clockName);
                    ++faces;
                }
            QVERIFY2(faces > 0, qPrintable(state + QStringLiteral(": no clock face shows")));
            r.read(state);
        };
        for (const int look : {0, 1}) {
            worldClockStyle = look;
            const QString dial = look == 0 ? QStringLiteral("plain dial") : QStringLiteral("interface dial");
            {
                std::unique_ptr<QWidget> window = preferencesOn(2);
                QVERIFY(window);
                auto *page = window->findChild<WorldClockViewController *>();
                QVERIFY(page);
                QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
                readFaces(page, QStringLiteral("world clock page, ") + dial);
                if (QTest::currentTestFailed())
                    return;
            }
            for (const ClockInfo &city : {longest, tokyo}) {
                TransparentWorldClockWindow window;
                window.setClockInfo(DesktopWorldClockInfo(city));
                window.move(400, 200);
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window, tempelo_test::stretched(10000)));
                readFaces(&window, QStringLiteral("desktop clock of %1, %2").arg(city.clockName.left(12), dial));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // The Settings page while a saved interface style of a long name is in
    // force: its style button shows the name whole or ending in "…",
    // clear of its arrows.
    static void settingsPageLongStyleName(ScreenReading &r, const QString &style)
    {
        QFile themes(interfaceThemesFilePath());
        const bool existed = themes.exists();
        const QByteArray before = themes.open(QIODevice::ReadOnly) ? themes.readAll() : QByteArray();
        themes.close();
        const auto restore = qScopeGuard([&] {
            QFile back(interfaceThemesFilePath());
            if (!existed)
                back.remove();
            else if (back.open(QIODevice::WriteOnly | QIODevice::Truncate))
                back.write(before);
            preferencesWindowController() = nullptr;
        });
        QVERIFY(storeInterfaceTheme(longStyleName, loadInterfaceThemes().value(style).toMap()));
        useStyle(longStyleName);
        std::unique_ptr<QWidget> window = preferencesInFront(4);
        QVERIFY(window);
        auto *page = window->findChild<SettingsViewController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        click(page->verticalMenuView()->rowViewForRow(0));
        QTRY_COMPARE_WITH_TIMEOUT(page->settingsTabs()->currentIndex(), 0, tempelo_test::stretched(5000));
        r.everything(page->settingsTabs()->currentWidget());
        r.read(QStringLiteral("a saved style of a long name"));
    }

    // The tip resting in the preferences window as the user goes from the
    // Customize page to an empty Alarms page and adds an alarm there by +
    // and Set: it lies over no control, row or Tab stop of what each shows.
    static void tipOverAlarms(ScreenReading &r)
    {
        allAlarms.clear();
        isEditingAlarm = false;
        std::unique_ptr<QWidget> window = preferencesInFront(0);
        QVERIFY(window);
        const auto forget = qScopeGuard([] {
            preferencesWindowController() = nullptr;
            TipPresenter::forgetShownTip();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<AlarmWindowController *>(w))
                    w->close();
        });
        TipPresenter presenter;
        presenter.showTip();
        InfoTipsViewController *tip = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tip = shownChild<InfoTipsViewController>(window.get())), tempelo_test::stretched(5000));
        const auto atRest = [tip] {
            for (QPropertyAnimation *animation : tip->findChildren<QPropertyAnimation *>())
                if (animation->state() == QAbstractAnimation::Running)
                    return false;
            return true;
        };
        // Where the tip goes once it has seen what the page shows, given
        // the while a move takes; read as it rests then, or as it stays.
        const auto settled = [&] {
            (void)QTest::qWaitFor([&] { return atRest() && ScreenReading::coveredBy(tip, window.get()).isEmpty(); },
                                  tempelo_test::stretched(3000));
        };
        settled();
        r.coversNothing(tip, window.get(), QStringLiteral("Customize page"));
        auto *content = window->findChild<PreferencesWindowContent *>();
        QVERIFY(content);
        click(content->principalMenu()->items()[1]);
        auto *alarms = window->findChild<AlarmTableViewController *>();
        QVERIFY(alarms);
        QTRY_VERIFY_WITH_TIMEOUT(alarms->isVisible(), tempelo_test::stretched(5000));
        settled();
        r.coversNothing(tip, window.get(), QStringLiteral("an empty Alarms page"));
        click(alarms->addAlarmButton());
        QPointer<AlarmWindowController> editor;
        const auto shownEditor = [&editor] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *found = qobject_cast<AlarmWindowController *>(w); found && found->isVisible())
                    editor = found;
            return !editor.isNull();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shownEditor(), "+ opened no editor", tempelo_test::stretched(10000));
        for (int step = 0; step < 4 && editor && editor->isVisible(); ++step) {
            click(editor->nextButton());
            QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isSliding(), tempelo_test::stretched(5000));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(!editor || !editor->isVisible(), "Set left the editor open", tempelo_test::stretched(5000));
        QTRY_COMPARE_WITH_TIMEOUT(allAlarms.size(), qsizetype(1), tempelo_test::stretched(5000));
        settled();
        r.coversNothing(tip, window.get(), QStringLiteral("the Alarms page holding an alarm added by + and Set"));
        // Over the Customize page again, then back on the Alarms page.
        click(content->principalMenu()->items()[0]);
        QTRY_VERIFY_WITH_TIMEOUT(!alarms->isVisible(), tempelo_test::stretched(5000));
        settled();
        r.coversNothing(tip, window.get(), QStringLiteral("the Customize page, from the Alarms page"));
        click(content->principalMenu()->items()[1]);
        QTRY_VERIFY_WITH_TIMEOUT(alarms->isVisible(), tempelo_test::stretched(5000));
        settled();
        r.coversNothing(tip, window.get(), QStringLiteral("the Alarms page holding an alarm, from the Customize page"));
    }

    // --- Long names, long words, hints, knobs, lit rows, focused fields ---

    // The tool tip the pointer brings up over a text shown short: it holds
    // the whole text, and reads. A text shown whole needs none.
    static void readTipOf(ScreenReading &r, QWidget *shortened, const QString &whole, const QString &state)
    {
        if (shortened->toolTip().isEmpty())
            return;
        QCOMPARE(shortened->toolTip(), whole);
        // A tip shown for a list's row, not for a widget, goes by itself.
        QCursor::setPos(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!shownToolTip(), tempelo_test::stretched(15000));
        QWidget *window = shortened->window();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window, tempelo_test::stretched(5000)));
        }
        // The move that enters the window only enters it: a second one
        // over the text brings the tip.
        pointAt(shortened, shortened->rect().center() + QPoint(1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(window->underMouse(), tempelo_test::stretched(5000));
        pointAt(shortened);
        QWidget *tip = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((tip = shownToolTip()), qPrintable(state + QStringLiteral(": no tool tip")),
                                  tempelo_test::stretched(10000));
        QCOMPARE(QToolTip::text(), whole);
        r.everything(tip);
        r.read(state);
        QCursor::setPos(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!shownToolTip(), tempelo_test::stretched(15000));
    }

    // An alarm of the user's own sound, stored and opened in the editor as
    // the alarm list opens it: the sound's page shows the range slider.
    static std::unique_ptr<QWidget> editorOnAUserSound(const QString &soundName)
    {
        AlarmObject alarm = alarmNamed(QStringLiteral("Gym"), 7);
        alarm.soundType = 0;
        alarm.soundName = soundName;
        alarm.soundPath = applicationSupportPath() + QStringLiteral("/Ringtones/") + soundName + QStringLiteral(".wav");
        allAlarms.clear();
        if (!AlarmsController::updateAlarm(alarm))
            return {};
        allAlarms << alarm;
        isEditingAlarm = true;
        editingAlarmUuid = alarm.uuid;
        return openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
    }

    // A sound of a long file name among short ones: its row ends in "…",
    // lit or not, and the pointer over it shows the whole name.
    static void customSoundListLongName(ScreenReading &r)
    {
        const QString longName =
            QStringLiteral("Morning birdsong recorded by the lake house in June, the second and longer take");
        UserDefaults &store = UserDefaults::standard();
        const auto forget = qScopeGuard([&store] {
            store.removeObject(CustomSound::defaultsKey());
            allAlarms.clear();
        });
        QList<CustomSound> sounds;
        for (const QString &name : {QStringLiteral("Rooster"), longName, QStringLiteral("Waves")}) {
            CustomSound sound;
            sound.songName = name;
            sound.songPath = applicationSupportPath() + QStringLiteral("/Ringtones/") + name + QStringLiteral(".wav");
            sounds << sound;
        }
        store.setObject(CustomSound::defaultsKey(), CustomSound::archive(sounds));
        isEditingAlarm = false;
        std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
        QVERIFY(window);
        AlarmCustomSoundTable *list = openCustomSounds(static_cast<AlarmWindowController *>(window.get()));
        QVERIFY2(list, "the sound list did not slide in");
        r.everything(list->soundTableView());
        r.read(QStringLiteral("a long file name"));
        list->soundsTable()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(list->selectedRow(), 0, tempelo_test::stretched(5000));
        QTest::keyClick(list->soundsTable(), Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(list->selectedRow(), 1, tempelo_test::stretched(5000));
        r.everything(list->soundTableView());
        r.read(QStringLiteral("a long file name, lit by Down"));
        AlarmSoundsCell *cell = list->cellForRow(1);
        QVERIFY(cell);
        readTipOf(r, cell->soundName(), longName, QStringLiteral("tool tip of the long file name"));
    }

    // An application of a long name among the exceptions, and in the
    // wizard's list: its name ends in "…" clear of what follows it, whole
    // in its tool tip.
    static void longApplicationName(ScreenReading &r)
    {
        const QString longName = QStringLiteral("Workshop Timetable Planner for Small Studios and Shared Rooms");
        const QString id = QStringLiteral("org.example.WorkshopTimetablePlanner.desktop");
        const QString folder = DesktopEntries::applicationFolders().value(0);
        QVERIFY(QDir().mkpath(folder));
        QFile entry(QDir(folder).filePath(id));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=planner\n").arg(longName).toUtf8());
        entry.close();
        const QStringList before = BreakTimeOptions::activeAppsIDs();
        const auto restore = qScopeGuard([&] {
            QFile::remove(QDir(folder).filePath(id));
            BreakTimeOptions::setActiveAppsIDs(before);
            preferencesWindowController() = nullptr;
        });
        BreakTimeOptions::setActiveAppsIDs({id});
        UserDefaults::standard().setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);

        std::unique_ptr<QWidget> window = preferencesInFront(3);
        QVERIFY(window);
        auto *page = window->findChild<BreakTimeController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(page->wizardButton()->isVisible(), tempelo_test::stretched(5000));
        click(page->wizardButton());
        BreakTimeStepByStepSettingsController *wizard = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (wizard = qobject_cast<BreakTimeStepByStepSettingsController *>(page->stepByStepController())),
            tempelo_test::stretched(5000));
        QTRY_COMPARE_WITH_TIMEOUT(wizard->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
        while (!wizard->stepTabView()->currentWidget()->isAncestorOf(wizard->userInstalledAppsTable())) {
            const int step = wizard->stepTabView()->currentIndex();
            QVERIFY2(step + 1 < BreakTimeStepByStepSettingsController::stepCount, "no step lists the applications");
            click(wizard->nextButton(step));
            QTRY_COMPARE_WITH_TIMEOUT(wizard->stepTabView()->currentIndex(), step + 1, tempelo_test::stretched(5000));
        }
        InstalledAppsTableView *apps = wizard->userInstalledAppsTable();
        InstalledApplicationTableCellView *listed = nullptr;
        for (int row = 0; row < apps->count() && !listed; ++row) {
            InstalledApplicationTableCellView *cell = apps->checkCell(row);
            if (cell && cell->appInfo().appName == longName) {
                apps->scrollToItem(apps->item(row));
                listed = cell;
            }
        }
        QVERIFY2(listed, "the wizard does not list the application");
        r.everything(wizard);
        r.read(QStringLiteral("the wizard's list, a long application name"));
        readTipOf(r, listed->textField(), longName, QStringLiteral("the wizard's list, tool tip of the long name"));
        QPointer<BreakTimeStepByStepSettingsController> going(wizard);
        click(wizard->skipButton());
        QTRY_VERIFY_WITH_TIMEOUT(!going, tempelo_test::stretched(5000));

        click(page->verticalMenu()->rowViewForRow(BreakTimeController::exceptions));
        QTRY_COMPARE_WITH_TIMEOUT(page->optionsTabView()->currentIndex(), int(BreakTimeController::exceptions),
                                  tempelo_test::stretched(5000));
        RemovableInstalledAppTableCellView *exception = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (auto *cell : page->findChildren<RemovableInstalledAppTableCellView *>())
                    if (cell->isVisible() && cell->appInfo().appName == longName)
                        exception = cell;
                return exception != nullptr;
            }(),
            tempelo_test::stretched(5000));
        r.everything(page);
        r.read(QStringLiteral("Exceptions, a long application name"));
        readTipOf(r, exception->textField(), longName, QStringLiteral("tool tip of the long application name"));
    }

    // The tray's list of world clocks holding a long city, with sun times
    // in 12 and in 24 hours.
    static void worldClockPopoverLongCity(ScreenReading &r)
    {
        const QString city = QStringLiteral("Londonderry County Borough");
        const QString hours = QStringLiteral("use24HourFormatForWorldClock");
        const auto restore = qScopeGuard([&hours] {
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            UserDefaults::standard().removeObject(hours);
        });
        ClockInfo::save(ClockInfo::gridKey(),
                        {ClockInfo(city, city, QStringLiteral("Europe/London"), 0, 2643736, -7.31, 54.99),
                         ClockInfo(QStringLiteral("Paris"), QStringLiteral("Paris"), QStringLiteral("Europe/Paris"), 0,
                                   2140526, 2.35, 48.85)});
        for (const bool twentyFour : {false, true}) {
            UserDefaults::standard().setBool(hours, twentyFour);
            StatusPopovers popovers;
            Popover &popover = worldClockPopover();
            const auto closed = qScopeGuard([&popover] { popover.close(); });
            popovers.configurePopovers();
            popovers.showWorldClockPopover(QRect(500, 0, 24, 24));
            QVERIFY(QTest::qWaitForWindowExposed(&popover, tempelo_test::stretched(10000)));
            const QString state = twentyFour ? QStringLiteral("24-hour") : QStringLiteral("12-hour");
            r.everything(&popover);
            r.read(state);
            ElidedLabel *shortened = nullptr;
            for (ElidedLabel *label : popover.findChildren<ElidedLabel *>())
                if (label->isVisible() && label->text() == city && !label->toolTip().isEmpty())
                    shortened = label;
            if (shortened)
                readTipOf(r, shortened, city, state + QStringLiteral(", tool tip of the long city"));
        }
    }

    // The ringing window of a nameless alarm whose description holds a
    // word longer than its column, then one too long for its room: it
    // breaks, then ends in "…" with the whole in its tool tip.
    static void ringingWindowLongWord(ScreenReading &r)
    {
        const QString word = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
        for (const int words : {1, 12}) {
            AlarmObject alarm = alarmNamed(QString(), 7);
            alarm.descriptionMessage = QStringList(words, word).join(QLatin1Char(' ')) + QStringLiteral(" check");
            RingingAlarm ringing(alarm);
            std::unique_ptr<QWidget> window(
                Storyboard::instantiate(QStringLiteral("ringingAlarmWindow"), {nullptr, &ringing}));
            QVERIFY(window);
            window->move(60, 60);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get(), tempelo_test::stretched(10000)));
            QCOMPARE(window->windowTitle(), QStringLiteral("My alarm"));
            auto *ringingWindow = static_cast<RingingAlarmWindow *>(window.get());
            r.everything(window.get());
            r.read(words == 1 ? QStringLiteral("a nameless alarm, a long word") : QStringLiteral("a long description"));
            if (words > 1)
                readTipOf(r, ringingWindow->description(), alarm.descriptionMessage,
                          QStringLiteral("tool tip of the long description"));
        }
    }

    // The hint of each city search while its field is empty, and a row
    // lit by Down: the lines that mark it read on its band.
    static void citySearchHintsAndLitRows(ScreenReading &r)
    {
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        CityTable::setAllCitiesList(sampleCities());
        std::unique_ptr<QWidget> window = preferencesOn(2);
        QVERIFY(window);
        auto *page = window->findChild<WorldClockViewController *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), tempelo_test::stretched(5000));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), tempelo_test::stretched(5000)));
        const auto litRow = [&r](QTableWidget *table, const QString &state) {
            table->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(table->hasFocus(), tempelo_test::stretched(5000));
            QTest::keyClick(table, Qt::Key_Down);
            QTRY_VERIFY_WITH_TIMEOUT(table->currentRow() >= 0, tempelo_test::stretched(5000));
            QRect row;
            for (int column = 0; column < table->columnCount(); ++column)
                row |= table->visualRect(table->model()->index(table->currentRow(), column));
            r.mark(table->viewport(), QStringLiteral("lit row's upper line"),
                   QRect(row.left(), row.top() - 2, row.width(), 5));
            r.mark(table->viewport(), QStringLiteral("lit row's lower line"),
                   QRect(row.left(), row.bottom() - 2, row.width(), 5));
            r.read(state);
        };

        click(page->addButton());
        AddNewClockController *sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = page->findChild<AddNewClockController *>()), tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(sheet->citiesLoaded(), tempelo_test::stretched(20000));
        QVERIFY(sheet->searchTextField()->text().isEmpty());
        r.text(sheet->searchTextField(), QStringLiteral("the search's hint"));
        r.read(QStringLiteral("add-clock sheet, its field empty"));
        QTest::keyClicks(sheet->searchTextField(), QStringLiteral("San"));
        QTRY_VERIFY_WITH_TIMEOUT(sheet->table()->rowCount() > 0, tempelo_test::stretched(5000));
        litRow(sheet->table(), QStringLiteral("add-clock sheet, a row lit by Down"));
        QTest::keyClick(sheet->table(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!page->findChild<AddNewClockController *>() || !sheet->isVisible(),
                                 tempelo_test::stretched(5000));

        click(page->worldClockDifferencesButton());
        WorldClockConverterController *converter = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((converter = page->findChild<WorldClockConverterController *>()),
                                 tempelo_test::stretched(5000));
        QTRY_COMPARE_WITH_TIMEOUT(converter->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
        click(converter->addButton());
        AddNewWorldClockController *picker = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((picker = converter->findChild<AddNewWorldClockController *>()),
                                 tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(picker->citiesLoaded(), tempelo_test::stretched(20000));
        QTRY_COMPARE_WITH_TIMEOUT(picker->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
        QVERIFY(picker->searchTextField()->text().isEmpty());
        r.text(picker->searchTextField(), QStringLiteral("the first city's hint"));
        r.read(QStringLiteral("pair picker, its field empty"));
        QTest::keyClicks(picker->searchTextField(), QStringLiteral("San"));
        QTRY_VERIFY_WITH_TIMEOUT(picker->table()->rowCount() > 0, tempelo_test::stretched(5000));
        litRow(picker->table(), QStringLiteral("pair picker, a row lit by Down"));
    }

    // The range slider of a user's sound on the editor's sound page: its
    // knobs and the range between them, at rest and each knob reached by
    // the keys.
    static void customSoundRangeSlider(ScreenReading &r)
    {
        const auto forget = qScopeGuard([] {
            isEditingAlarm = false;
            for (const AlarmObject &alarm : QList<AlarmObject>(allAlarms))
                AlarmsController::removeAlarm(alarm.uuid);
            allAlarms.clear();
        });
        std::unique_ptr<QWidget> window = editorOnAUserSound(QStringLiteral("Rooster"));
        QVERIFY(window);
        auto *editor = static_cast<AlarmWindowController *>(window.get());
        click(editor->nextButton());
        QTRY_COMPARE_WITH_TIMEOUT(editor->currentPage(), 1, tempelo_test::stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!editor->isSliding(), tempelo_test::stretched(5000));
        DoubleSlider *slider = editor->view2()->customSoundInterval();
        QTRY_VERIFY_WITH_TIMEOUT(slider->isVisible(), tempelo_test::stretched(5000));
        const auto marks = [&r, slider] {
            r.mark(slider->firstKnob(), QStringLiteral("start knob"));
            r.mark(slider->secondKnob(), QStringLiteral("end knob"));
            const QRect first = slider->firstKnob()->geometry(), second = slider->secondKnob()->geometry();
            const int lineY = int(slider->height() * 0.2);
            if (second.left() - first.right() > 8)
                r.mark(slider, QStringLiteral("range"),
                       QRect(first.right() + 3, lineY - 4, second.left() - first.right() - 6, 9));
        };
        marks();
        r.read(QStringLiteral("at rest"));
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor, tempelo_test::stretched(5000)));
        for (CustomKnob *knob : {slider->firstKnob(), slider->secondKnob()}) {
            const QRect around = ScreenReading::onScreen(knob).adjusted(-4, -4, 4, 4);
            const QImage unfocused = tempelo_test::settledScreenGrab(around);
            knob->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(knob->hasFocus(), tempelo_test::stretched(5000));
            const QString state = knob == slider->firstKnob() ? QStringLiteral("start knob reached by the keys")
                                                               : QStringLiteral("end knob reached by the keys");
            r.ring(unfocused, tempelo_test::settledScreenGrab(around), QStringLiteral("focus mark"), state);
            marks();
            r.read(state);
        }
    }

    // The editor's name and description fields reached by the keys: the
    // focus shows stronger than the field's frame at rest.
    static void alarmEditorFocusedFields(ScreenReading &r)
    {
        isEditingAlarm = false;
        std::unique_ptr<QWidget> window = openScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier));
        QVERIFY(window);
        auto *editor = static_cast<AlarmWindowController *>(window.get());
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor, tempelo_test::stretched(5000)));
        for (QLineEdit *field : {static_cast<QLineEdit *>(editor->view1()->alarmNameTextField()),
                                 static_cast<QLineEdit *>(editor->view1()->alarmDescription())}) {
            editor->nextButton()->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(!field->hasFocus(), tempelo_test::stretched(5000));
            const QRect around = ScreenReading::onScreen(field).adjusted(-4, -4, 4, 4);
            const QImage unfocused = tempelo_test::settledScreenGrab(around);
            field->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), tempelo_test::stretched(5000));
            const QString name = field == editor->view1()->alarmNameTextField() ? QStringLiteral("name field")
                                                                               : QStringLiteral("description field");
            r.ring(unfocused, tempelo_test::settledScreenGrab(around), QStringLiteral("focus mark"),
                   name + QStringLiteral(" reached by the keys"));
            r.everything(editor->view1());
            r.read(name + QStringLiteral(" reached by the keys"));
        }
    }

    // The preferences window opened by keys from the main menu lies wholly
    // on the screen, whatever the screen's size and scale; Tab reaches +
    // on the Alarms page, then Edit, each wholly in sight as it has the
    // keyboard.
    static void preferencesOnTheScreen(ScreenReading &r)
    {
        allAlarms.clear();
        isEditingAlarm = false;
        allAlarms << alarmNamed(QStringLiteral("Tea"), 7);
        UserDefaults::standard().setBool(QStringLiteral("DisplayInfoTipsInApplication"), false);
        AppDelegate delegate;
        QPointer<QWidget> window;
        const auto closed = qScopeGuard([&window] {
            delete window.data();
            UserDefaults::standard().setBool(QStringLiteral("DisplayInfoTipsInApplication"), true);
        });
        preferencesFromTheMenu(window);
        if (QTest::currentTestFailed())
            return;
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("the window lies at %1,%2 %3×%4 on %5×%6")
                                                        .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                        .arg(frame.height()).arg(screen.width()).arg(screen.height())));
        auto *content = window->findChild<PreferencesWindowContent *>();
        QVERIFY(content);
        click(content->principalMenu()->items()[1]);
        auto *alarms = window->findChild<AlarmTableViewController *>();
        QVERIFY(alarms);
        QTRY_VERIFY_WITH_TIMEOUT(alarms->isVisible(), tempelo_test::stretched(5000));
        const auto inSight = [&screen](QWidget *w) {
            const QRect shown = ScreenReading::shownArea(w);
            return shown.size() == w->size() && screen.contains(shown);
        };
        QWidget *add = alarms->addAlarmButton();
        QWidget *edit = alarms->editAlarmButton();
        // Edit acts on the alarm chosen in the list: Down chooses it.
        tabTo(window, alarms->alarmsTable());
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(keysOf(window), Qt::Key_Down);
        QTRY_VERIFY2_WITH_TIMEOUT(edit->isEnabled(), "Down chose no alarm", tempelo_test::stretched(5000));
        tabTo(window, add);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(inSight(add), "+ has the keyboard out of sight", tempelo_test::stretched(5000));
        tabTo(window, edit);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(inSight(edit) && inSight(add), "Edit and + are not both in sight",
                                  tempelo_test::stretched(5000));
        r.everything(add);
        r.everything(edit);
        r.read(QStringLiteral("Edit reached by Tab"));
    }

    // The tip over an Alarms page whose list is longer than the page:
    // it rests over none of the rows, nor over + − Edit.
    static void tipOverAFullAlarmsPage(ScreenReading &r)
    {
        allAlarms.clear();
        isEditingAlarm = false;
        for (int hour = 6; hour < 20; ++hour)
            allAlarms << alarmNamed(QStringLiteral("Alarm at %1:30").arg(hour), hour, hour % 3 != 0);
        std::unique_ptr<QWidget> window = preferencesInFront(1);
        QVERIFY(window);
        const auto forget = qScopeGuard([] {
            preferencesWindowController() = nullptr;
            TipPresenter::forgetShownTip();
        });
        auto *alarms = window->findChild<AlarmTableViewController *>();
        QVERIFY(alarms);
        QTRY_VERIFY_WITH_TIMEOUT(alarms->isVisible(), tempelo_test::stretched(5000));
        TipPresenter presenter;
        presenter.showTip();
        InfoTipsViewController *tip = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tip = shownChild<InfoTipsViewController>(window.get())), tempelo_test::stretched(5000));
        const auto atRest = [tip] {
            for (QPropertyAnimation *animation : tip->findChildren<QPropertyAnimation *>())
                if (animation->state() == QAbstractAnimation::Running)
                    return false;
            return true;
        };
        (void)QTest::qWaitFor([&] { return atRest() && ScreenReading::coveredBy(tip, window.get()).isEmpty(); },
                              tempelo_test::stretched(3000));
        r.coversNothing(tip, window.get(), QStringLiteral("fourteen alarms"));
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
        // The window manager reads the machine's data; the program, the
        // test's own applications.
        tempelo_test::useOwnApplications();
        initThemeResource();
        Application::installServices();
        MainStoryboard::registerScenes();
        QVERIFY(loadInterfaceThemes().contains(QStringLiteral("Midnight")));
        fillPlaces();
    }
    void cleanup()
    {
        QCursor::setPos(0, 0);
        allAlarms.clear();
        InterfaceColors::restoreDefaults();
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void everyPlaceReads_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("style");
        // One place alone, by its name, for a look at it.
        const QString only = qEnvironmentVariable("TEMPELO_READ_PLACE");
        // Or a share of them, "k/n": every n-th place from the k-th, so that
        // the shares of a style run side by side.
        const QStringList share = qEnvironmentVariable("TEMPELO_READ_SHARE").split(QLatin1Char('/'));
        const int shares = share.size() == 2 ? std::max(1, share[1].toInt()) : 1;
        const int ours = share.size() == 2 ? share[0].toInt() - 1 : 0;
        for (const QString &style : styles())
            for (int i = 0; i < m_places.size(); ++i)
                if ((only.isEmpty() || m_places[i].name == only) && i % shares == ours)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(m_places[i].name, style))) << i << style;
    }
    void everyPlaceReads()
    {
        // A share that holds none of the places asked for runs nothing.
        if (!QTest::currentDataTag())
            QSKIP("no place of this share");
        QFETCH(int, place);
        QFETCH(QString, style);
        useStyle(style);
        const Place &row = m_places[place];
        const QString scale = QStringLiteral("%1×").arg(qApp->devicePixelRatio());
        ScreenReading reading(QStringLiteral("%1, %2, %3").arg(row.name, style, scale));
        row.walk(reading, style);
        if (QTest::currentTestFailed())
            return;
        qInfo("%s, %s, %s: lowest %.2f : 1 (%s)", qPrintable(row.name), qPrintable(style), qPrintable(scale),
              reading.lowest(), qPrintable(reading.lowestAt()));
        const QString tag = QStringLiteral("%1, %2, %3").arg(row.name, style, scale);
        if (const QString still = stillExpectedToFail().value(tag); !still.isEmpty())
            QEXPECT_FAIL("", qPrintable(QStringLiteral("still expected to fail (%1)").arg(still)), Continue);
        QVERIFY2(reading.faults().isEmpty(), qPrintable(reading.faults().join(QStringLiteral("; "))));
    }
};

TEMPELO_TEST_MAIN(TestScreenReads)

} // namespace xtst_ScreenReads

#include "xtst_ScreenReads.moc"


