/*
 * Checks that texts of the interface stay readable in the Daylight, Default and Midnight styles by
 * drawing the real widgets and measuring the contrast inside a chosen rectangle of the picture.
 * Each data row loads a style into the global interface colours, builds the one widget its text
 * belongs to, finds the text's area and compares the measured ratio with readableContrast. The
 * style has to be loaded before the widgets are built. A second test checks readableTextColor on
 * its own, with plain colour pairs.
 */
#include "TestMain.h"
#include "ThemeResource.h"
#include "TextContrast.h"

#include "alarms/AlarmsController.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/SecondAlarmView.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "core/ColorHelpers.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/interface/InterfaceColorActions.h"
#include "preferences/interface/InterfaceColorsPage.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/WorldClockViewController.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QStyleOptionButton>

#include <functional>
#include <memory>

namespace tst_ReadableInterfaceStyles {

namespace {

using tempelo_test::contrastIn;

// A widget on the colour the window paints under it, as a grab shows it.
struct Host
{
    // Pages are created with this widget as parent, so they are deleted together with the Host at
    // the end of their branch.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();

    // The alpha is overwritten and not blended: a half-transparent colour is painted at its full
    // red, green and blue values.
    explicit Host(const QColor &under, const QSize &size)
    {
        QColor opaque = under;
        opaque.setAlpha(255);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, opaque);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
        widget->resize(size);
    }
    // Shows the widget before the picture is taken. The tests ask isVisible on child widgets
    // afterwards, and that is true only while their window is shown.
    QImage grab()
    {
        widget->show();
        return widget->grab().toImage();
    }
    // Gives the child's rectangle in host coordinates, which equal the picture's pixels at a pixel
    // ratio of 1.
    QRect areaOf(const QWidget *child) const { return QRect(child->mapTo(widget.get(), QPoint(0, 0)), child->size()); }
};

using Measure = std::function<double()>;

} // namespace

class TestReadableInterfaceStyles : public QObject
{
    Q_OBJECT

private slots:
    // The resource must be set up before the themes are read. Without this check a missing style
    // would turn into an empty map further on and the rows would measure the wrong colours.
    void initTestCase()
    {
        initThemeResource();
        QVERIFY(loadInterfaceThemes().contains(QStringLiteral("Daylight")));
    }

    // Runs after each data row, also after a failed one, and undoes the two globals the rows
    // change: the interface colours and the alarm list.
    void cleanup()
    {
        InterfaceColors::restoreDefaults();
        allAlarms.clear();
    }

    // Every text the light style lost, and the ringing window's buttons, read
    // at 4.5:1 against what is behind them in each shipped style.
    void textsReadInEveryStyle_data()
    {
        // Makes 36 rows, 3 styles by 12 texts. The text column also picks the branch in the test,
        // so a name changed here must be changed there too.
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (const char *text :
                 {"empty alarm list", "no world clocks", "heading", "chosen pop-up item", "tip", "Don't show tips",
                  "Snooze", "Stop", "Snooze under the pointer", "alarm hour", "alarm minute",
                  "Progressive volume"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(style), QLatin1String(text))))
                    << QString::fromLatin1(style) << QString::fromLatin1(text);
    }
    void textsReadInEveryStyle()
    {
        QFETCH(QString, style);
        QFETCH(QString, text);
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());

        // Starts at 0, so a branch that measured nothing would fail the final check.
        double contrast = 0;
        if (text == QLatin1String("empty alarm list")) {
            // The notice appears only for an empty list, so alarms left by anything earlier must
            // go before the page is built.
            allAlarms.clear();
            Host host(InterfaceColors::preferencesCenterBackground(), QSize(600, 400));
            auto *page = new AlarmTableViewController(host.widget.get());
            page->resize(host.widget->size());
            const QImage picture = host.grab();
            QVERIFY(page->noAlarmsInfoView()->isVisible());
            contrast = contrastIn(picture, host.areaOf(page->noAlarmsInfoView()));
        } else if (text == QLatin1String("no world clocks")) {
            // Removes the stored clocks before the page reads them, since the message shows only
            // when there are none.
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            Host host(InterfaceColors::preferencesCenterBackground(), QSize(760, 460));
            auto *page = new WorldClockViewController(host.widget.get());
            page->resize(host.widget->size());
            const QImage picture = host.grab();
            QVERIFY(page->noWorldClocksAdded()->isVisible());
            const QLabel *message = nullptr;
            for (const QLabel *label : page->noWorldClocksAdded()->findChildren<QLabel *>())
                if (label->text() == QLatin1String("No world clocks yet"))
                    message = label;
            // The label is found by its wording. A changed text leaves the pointer null and stops
            // the row here.
            QVERIFY(message);
            contrast = contrastIn(picture, host.areaOf(message));
        } else if (text == QLatin1String("tip") || text == QLatin1String("Don't show tips")) {
            // The tip slides in over the preferences' main area.
            Host host(InterfaceColors::preferencesCenterBackground(), QSize(400, 220));
            auto *panel = new InfoTipsViewController(host.widget.get());
            panel->move(40, 30);
            const QImage picture = host.grab();
            if (text == QLatin1String("tip")) {
                // An empty label would leave bare ground in the area and say nothing about the
                // ink.
                QVERIFY(!panel->infoLabel()->text().isEmpty());
                contrast = contrastIn(picture, host.areaOf(panel->infoLabel()));
            } else {
                // The caption only: the round glyph has colours of its own.
                const RoundCheckBoxButton *box = panel->doNotShowAnotherInfo();
                // Starts 5 pixels to the right of the glyph: a glyph frame ending at x 16 makes
                // the measured area begin at x 21.
                const int captionLeft = int(box->imageFrame().right()) + 5;
                contrast = contrastIn(picture, host.areaOf(box).adjusted(captionLeft, 0, 0, 0));
            }
        } else if (text == QLatin1String("heading")) {
            // The interface colours' window: its pages on the side panel's colour.
            Host host(InterfaceColors::preferencesLeftBackground(), QSize(520, 600));
            auto *page = new InterfaceColorsPage(InterfaceColorActions::pages().first(), host.widget.get());
            page->resize(host.widget->size());
            const QImage picture = host.grab();
            auto *heading = page->findChild<UnifiedTextFieldTitle *>();
            QVERIFY(heading);
            contrast = contrastIn(picture, host.areaOf(heading));
        } else if (text == QLatin1String("chosen pop-up item")) {
            PopUpBorderedButton button;
            button.setButtonTitles(QStringLiteral("Ticking|Continuous"));
            // The title has to be set before the pop-up is rebuilt, because the row that matches
            // it is the one expected to come out selected.
            button.setTitle(QStringLiteral("Continuous"));
            button.resetPopoverProperties();
            PopButton *chosen = nullptr;
            for (PopButton *row : button.popupViewWithButtons()->rows())
                if (row->fullTitle() == QLatin1String("Continuous"))
                    chosen = row;
            QVERIFY(chosen && chosen->isSelected());
            // The row is drawn by itself, without a Host, so the text is measured against what the
            // row's own grab paints behind it.
            contrast = contrastIn(chosen->grab().toImage(), chosen->rect());
        } else if (text.startsWith(QLatin1String("alarm ")) || text == QLatin1String("Progressive volume")) {
            // The editor as it opens for a new alarm, its own background behind.
            isEditingAlarm = false;
            QPointer<AlarmWindowController> editor = new AlarmWindowController(nullptr);
            editor->show();
            QWidget *measured = nullptr;
            QRect area;
            if (text == QLatin1String("Progressive volume")) {
                editor->selectNextTab();
                // The tabs change with a slide. A picture taken during it would show the box away
                // from its final place.
                QTRY_VERIFY(!editor->isSliding());
                QCheckBox *box = editor->view2()->progressiveVolumeButtonState();
                QVERIFY(box->isVisibleTo(editor));
                // The caption only: the box has colours of its own.
                QStyleOptionButton option;
                // initFrom copies the widget's state, rectangle and font metrics but not the
                // caption, so the text is set by hand before the style is asked for the caption's
                // area.
                option.initFrom(box);
                option.text = box->text();
                area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
                measured = box;
            } else {
                CircleStepper *dial = text.endsWith(QLatin1String("hour")) ? editor->alarmTimeHourStepper()
                                                                            : editor->alarmTimeMinuteStepper();
                dial->setNewValue(8);
                // The digits in the middle, clear of the ring and its disc.
                area = QRect(dial->width() * 3 / 10, dial->height() * 7 / 20, dial->width() * 2 / 5,
                             dial->height() * 3 / 10);
                measured = dial;
            }
            const QImage picture = editor->grab().toImage();
            // The area was worked out in the measured widget's coordinates and is shifted here to
            // those of the editor, which is what the picture shows.
            contrast = contrastIn(picture, area.translated(measured->mapTo(editor, QPoint(0, 0))));
            delete editor.data();
        } else {
            RingingAlarmWindow window(nullptr);
            window.show();
            LightButtonStandard *button = text.startsWith(QLatin1String("Snooze")) ? window.snoozeButton()
                                                                                    : window.stopButton();
            if (text.endsWith(QLatin1String("pointer"))) {
                // The enter event is sent straight to the button, which gives it its hover look
                // without moving the real pointer. It has to arrive before the picture is taken.
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QCoreApplication::sendEvent(button, &enter);
            }
            const QImage picture = window.grab().toImage();
            // The title's rectangle is relative to the button. Shifting it by pos() alone gives
            // window coordinates as long as the button is a direct child of the window.
            const QRect title = button->currentTitleRect().toAlignedRect().translated(button->pos());
            contrast = contrastIn(picture, title);
        }
        QVERIFY2(contrast >= readableContrast, qPrintable(QStringLiteral("contrast %1").arg(contrast)));
    }

    // The rule the fixes share: a colour that reads is kept; one that does not
    // keeps its hue and goes darker on light ground, lighter on dark.
    void readableColourKeepsWhatReads_data()
    {
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("dark on light") << QColor(30, 30, 35) << QColor(242, 242, 245) << true;
        QTest::newRow("light accent on white") << QColor::fromRgbF(0.8f, 0.89f, 1.0f) << QColor(Qt::white) << false;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << false;
        // White at alpha 60 over black shows as a grey of 60, roughly 1.9:1, so it must be
        // replaced although its red, green and blue are pure white.
        QTest::newRow("faint white on black") << QColor(255, 255, 255, 60) << QColor(Qt::black) << false;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << true;
    }
    void readableColourKeepsWhatReads()
    {
        QFETCH(QColor, preferred);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor shown = readableTextColor(preferred, background);
        QVERIFY(contrastRatio(shown, background) >= readableContrast);
        // Checked both ways: a colour that already reads must come back identical, and one that
        // does not must really change.
        QCOMPARE(shown == preferred, kept);
        // White has no hue to keep, and the translucent row is left out, so of these rows the
        // light accent is the one checked. Its hue is near 213, far from the wrap at 360, so a
        // plain difference works; the 4 degrees allow for rounding.
        if (!kept && preferred.alpha() == 255 && preferred.hsvSaturation() > 0)
            QVERIFY(std::abs(shown.hsvHue() - preferred.hsvHue()) <= 4);
    }
};

TEMPELO_TEST_MAIN(TestReadableInterfaceStyles)

} // namespace tst_ReadableInterfaceStyles

#include "tst_ReadableInterfaceStyles.moc"
