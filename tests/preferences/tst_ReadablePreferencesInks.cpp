/*
 * Measures how well texts, icons, rings and field outlines of the preferences stand out, by
 * rendering each real page or control into an image and taking the contrast inside a small
 * rectangle. Every data row combines a style, a pixel ratio and a part: the style is applied to
 * the global colours, the part is built on a Scene or in its own window, drawn, and then measured.
 * Order matters, since widgets must be built after the style is applied and measured after
 * drawing. A second test hides a page, switches the style and checks that the caption follows.
 */
#include "TestMain.h"
#include "ThemeResource.h"
#include "TextContrast.h"

#include "../alarms/AlarmsFixture.h"

#include "alarms/list/AlarmCellView.h"
#include "alarms/list/AlarmRowsView.h"
#include "core/ColorHelpers.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/analog/AnalogSketchKit.h"
#include "preferences/analog/AnalogSketchKitController.h"
#include "preferences/digital/DigitalThemes.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/interface/CustomInterfaceWindow.h"
#include "preferences/interface/SaveANewColorInterfaceTheme.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuIcon.h"
#include "preferences/menu/SettingsMenuItem.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/ListButton.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/TextField.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/WorldClockViewController.h"
#include "platform/UserDefaults.h"

#include <QLabel>
#include <QStackedWidget>

#include <functional>
#include <memory>

namespace tst_ReadablePreferencesInks {

namespace {

using tempelo_test::contrastIn;

// The two limits match the WCAG AA levels for normal text and for graphical objects.
constexpr double textContrast = 4.5;
constexpr double markContrast = 3.0;

// These names are the keys looked up in the loaded themes, so they have to match them exactly.
const char *const styles[] = {"Daylight", "Default", "Midnight"};

void applyStyle(const QString &style)
{
    // An unknown name would give an empty map and no error, which is why initTestCase checks that
    // the themes are there.
    InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
}

// The preferences window's main area, read as opaque as the inks read it.
QColor pageGround()
{
    QColor ground = InterfaceColors::preferencesCenterBackground();
    ground.setAlpha(255);
    return ground;
}

// The focus mark is measured elsewhere; here it would stand in for what
// lies beneath it.
void withoutFocus()
{
    // focusWidget is null when nothing in the application has the focus, and then there is nothing
    // to clear.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
}

// A widget on a ground, drawn at a pixel ratio; areas are asked in the
// widget's own coordinates and measured in the picture's pixels.
struct Scene
{
    // Parent of the page under test. The pages made with new are freed when the Scene goes out of
    // scope.
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    qreal ratio = 1;
    QImage picture;

    Scene(const QColor &ground, const QSize &size, qreal pixelRatio) : ratio(pixelRatio)
    {
        QPalette palette = host->palette();
        // A translucent ground is blended over black first, so the palette gets an opaque colour.
        palette.setColor(QPalette::Window, composedOver(ground, Qt::black));
        host->setPalette(palette);
        host->setAutoFillBackground(true);
        host->resize(size);
    }
    // Can be called again after a change, since it replaces the whole picture. The focus is
    // cleared after showing and after the events have run, because a window may hand focus to a
    // child when it appears.
    void draw()
    {
        host->show();
        QCoreApplication::processEvents();
        withoutFocus();
        // A 700 x 460 host at ratio 2 needs 1400 x 920 pixels. The device pixel ratio set next
        // makes the painter work in logical units, so the widgets render at double resolution
        // instead of filling a quarter of the image.
        picture = QImage(host->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
        picture.fill(Qt::black);
        host->render(&picture);
    }
    // Scales a logical rectangle to pixels and rounds outward: (10, 8) sized 20 x 20 becomes (20,
    // 16) sized 40 x 40 at ratio 2.
    QRect pixels(const QRectF &logical) const
    {
        return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
    }
    // A null rectangle, the default, stands for the whole widget. A given one may reach beyond the
    // widget, which lets a caller take in the ground around it.
    QRect areaOf(const QWidget *w, const QRectF &within = {}) const
    {
        const QRectF local = within.isNull() ? QRectF(w->rect()) : within;
        return pixels(local.translated(w->mapTo(host.get(), QPoint(0, 0))));
    }
    // Reads the stored picture, so draw must have run since the last change to the widgets.
    double contrast(const QWidget *w, const QRectF &within = {}) const { return contrastIn(picture, areaOf(w, within)); }
};

// The hairline under a borderless field, with the ground around it.
const QWidget *underlineOf(const QWidget *field)
{
    // Finds the line by its shape and place among the field's siblings: at most 2 high and
    // starting no more than 24 below the field's bottom. A field at y 20 with height 30 has its
    // bottom at 49, so lines at y 49 to 73 match. The first match wins, and null means there is
    // none.
    for (const QWidget *w : field->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->maximumHeight() <= 2 && w->y() >= field->geometry().bottom() && w->y() <= field->geometry().bottom() + 24)
            return w;
    return nullptr;
}
QRectF aroundLine(const QWidget *line)
{
    return QRectF(line->rect()).adjusted(0, -4, 0, 4);
}

} // namespace

// The preferences window's pages, sheets and controls that read poorly in
// some interface style, each measured on a picture at 1x and 2x: texts at
// 4.5 : 1, rings, icons and a field's outline at 3 : 1, on the ground the
// window paints under them.
class TestReadablePreferencesInks : public QObject
{
    Q_OBJECT

    std::unique_ptr<AlarmsFixture> m_alarms;

private slots:
    void initTestCase()
    {
        initThemeResource();
        QVERIFY(loadInterfaceThemes().contains(QStringLiteral("Daylight")));
    }

    // The alarms fixture is held by the class and not by the branch, so it outlives the Scene
    // whose page shows its alarms and is dropped here even when a check ends the row early.
    void cleanup()
    {
        m_alarms.reset();
        InterfaceColors::restoreDefaults();
    }

    void readsInEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("part");
        // Gives 114 rows: 3 styles, 2 ratios and 19 parts. The parts are read as UTF-8 because one
        // of them contains an ellipsis character, which Latin-1 would garble.
        for (const char *style : styles)
            for (const qreal ratio : {1.0, 2.0})
                for (const char *part :
                     {"remove-theme bin", "themes Close", "Save theme", "Theme name placeholder", "Theme name outline",
                      "sheet Theme name placeholder", "sheet Theme name outline", "Select image…", "Cancel",
                      "Crop and save", "unchecked box on the page", "unchecked box on a panel",
                      "colour well round white", "switched-off alarm", "switched-off alarm selected",
                      "selected Settings gear", "world clock list button", "sketch numeral", "sketch date"})
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2x, %3").arg(QLatin1String(style)).arg(ratio).arg(QString::fromUtf8(part))))
                        << QString::fromLatin1(style) << ratio << QString::fromUtf8(part);
    }
    void readsInEveryStyle()
    {
        QFETCH(QString, style);
        QFETCH(qreal, ratio);
        QFETCH(QString, part);
        applyStyle(style);

        // The branches test prefixes and suffixes of the part's name, so a new name must not start
        // like one of another branch. The limit begins at the one for text, and branches that
        // measure a mark lower it.
        double contrast = 0;
        double needed = textContrast;
        if (part == QLatin1String("remove-theme bin") || part == QLatin1String("themes Close")) {
            Scene scene(pageGround(), QSize(700, 460), ratio);
            auto *page = new ThemesCarouselPage(DigitalThemes::descriptor(), scene.host.get());
            page->resize(scene.host->size());
            // A theme of the user's own in front: the bin is lit.
            page->removeButton()->setEnabled(true);
            scene.draw();
            if (part.startsWith(QLatin1String("remove"))) {
                needed = markContrast;
                contrast = scene.contrast(page->removeButton());
            } else {
                contrast = scene.contrast(page->closeButton());
            }
        } else if (part == QLatin1String("Save theme") || part.startsWith(QLatin1String("Theme name"))) {
            CustomInterfaceWindow window;
            auto *save = window.findChild<SaveANewColorInterfaceTheme *>();
            QVERIFY(save);
            auto *stack = qobject_cast<QStackedWidget *>(save->parentWidget());
            QVERIFY(stack);
            // A stacked widget shows one page at a time; the save page has to be the current one
            // or it would not be in the picture.
            stack->setCurrentWidget(save);
            window.show();
            QCoreApplication::processEvents();
            withoutFocus();
            // This window is its own top level and can't be placed on a Scene, so the same drawing
            // steps are repeated for it.
            QImage picture(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::black);
            window.render(&picture);
            const auto area = [&](const QWidget *w, const QRectF &within) {
                const QRectF r = within.translated(w->mapTo(&window, QPoint(0, 0)));
                return QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect();
            };
            if (part == QLatin1String("Save theme")) {
                contrast = contrastIn(picture, area(save->saveButton(), save->saveButton()->rect()));
            } else if (part.endsWith(QLatin1String("placeholder"))) {
                // A placeholder is drawn only while the field is empty; with text in it the row
                // would measure the wrong ink.
                QVERIFY(save->themeName()->text().isEmpty());
                contrast = contrastIn(picture, area(save->themeName(), save->themeName()->rect()));
            } else {
                needed = markContrast;
                const QWidget *line = underlineOf(save->themeName());
                QVERIFY(line);
                contrast = contrastIn(picture, area(line, aroundLine(line)));
            }
        } else if (part.startsWith(QLatin1String("sheet"))) {
            const QColor ground = SaveThemeSheet::panelColor(ClockType::Digital);
            Scene scene(pageGround(), QSize(420, 260), ratio);
            auto *sheet = new SaveThemeSheet(ClockType::Digital, scene.host.get());
            scene.draw();
            // This colour is only checked for being valid. The contrast itself comes from the
            // picture, where the sheet has painted its own ground.
            QVERIFY(ground.isValid());
            TextField *field = sheet->themeNameTextField();
            if (part.endsWith(QLatin1String("placeholder"))) {
                contrast = scene.contrast(field);
            } else {
                needed = markContrast;
                const QWidget *line = underlineOf(field);
                QVERIFY(line);
                contrast = scene.contrast(line, aroundLine(line));
            }
        } else if (part == QStringLiteral("Select image…") || part == QLatin1String("Cancel")
                   || part == QLatin1String("Crop and save")) {
            Scene scene(pageGround(), QSize(560, 560), ratio);
            auto *editor = new ImageEditor(scene.host.get());
            // Takes the preferred size but at least 400 each way: a hint of 320 x 450 becomes 400
            // x 450.
            editor->resize(editor->sizeHint().expandedTo(QSize(400, 400)));
            scene.draw();
            BorderedButton *button = part == QLatin1String("Cancel")   ? editor->cancelButton()
                                     : part == QLatin1String("Crop and save") ? editor->cropButton()
                                                                              : editor->selectImageButton();
            // Ties the part's name to the button picked above, so a wrong pairing or a changed
            // caption fails here and not as a puzzling contrast.
            QCOMPARE(button->text(), part);
            // Moves in 3 units on each side, so that a border along the edge is not counted as if
            // it were the caption.
            contrast = scene.contrast(button, QRectF(button->rect()).adjusted(3, 3, -3, -3));
        } else if (part.startsWith(QLatin1String("unchecked box"))) {
            // The customise page's panels lie on the right panel's colour.
            const QColor ground = part.endsWith(QLatin1String("panel"))
                                      ? composedOver(InterfaceColors::preferencesRightPanelsBackground(), pageGround())
                                      : pageGround();
            Scene scene(ground, QSize(200, 40), ratio);
            auto *box = new RoundCheckBoxButton(QStringLiteral("Show date"), scene.host.get());
            box->move(10, 8);
            box->resize(box->sizeHint());
            box->setChecked(false);
            scene.draw();
            needed = markContrast;
            // Measures the glyph's frame alone. The caption beside it is text with a contrast of
            // its own and could hide a faint ring.
            contrast = scene.contrast(box, box->imageFrame());
        } else if (part == QLatin1String("colour well round white")) {
            const QColor ground = composedOver(InterfaceColors::preferencesRightPanelsBackground(), pageGround());
            Scene scene(ground, QSize(80, 60), ratio);
            auto *well = new RoundColorWell(scene.host.get());
            well->setGeometry(24, 16, 26, 26);
            well->setColor(Qt::white);
            scene.draw();
            needed = markContrast;
            // Across the well's left edge, at its middle: ground, ring, then
            // the start of the swatch; the ring must stand out from the ground.
            contrast = scene.contrast(well, QRectF(-10, 11, 13, 4));
        } else if (part.startsWith(QLatin1String("switched-off alarm"))) {
            m_alarms = std::make_unique<AlarmsFixture>();
            AlarmObject alarm = AlarmsFixture::alarm(QStringLiteral("Wake up"), 7, 30);
            alarm.isEnabled = false;
            // The alarm is switched off before it is added and added before the page is built, so
            // the page starts with exactly this one row.
            m_alarms->add(alarm);
            Scene scene(pageGround(), QSize(560, 420), ratio);
            auto *page = new AlarmTableViewController(scene.host.get());
            page->resize(scene.host->size());
            QCOMPARE(page->alarmsTable()->cells().size(), 1);
            AlarmCellView *row = page->alarmsTable()->cell(0);
            if (part.endsWith(QLatin1String("selected")))
                row->setSelected(true);
            scene.draw();
            // Starts above the highest possible ratio, 21 : 1, and keeps the smallest value, so
            // the weakest of the three labels decides the row.
            contrast = 100;
            for (const QLabel *label : {row->alarmTime(), row->alarmName(), row->alarmRepeat()})
                contrast = std::min(contrast, scene.contrast(label, label->contentsRect()));
        } else if (part == QLatin1String("selected Settings gear")) {
            Scene scene(InterfaceColors::preferencesLeftBackground(), QSize(120, 560), ratio);
            auto *menu = new PrincipalMenuController(scene.host.get());
            menu->resize(scene.host->size());
            menu->settings()->select();
            scene.draw();
            auto *icon = menu->settings()->findChild<PrincipalMenuIcon *>();
            // Stops the row if selecting the menu item didn't reach its icon, as the plain icon
            // would then be measured.
            QVERIFY(icon && icon->isSelected());
            needed = markContrast;
            // Looks at the glyph alone, so other painting in the icon's widget doesn't count
            // towards the ratio.
            contrast = scene.contrast(icon, icon->glyphRect());
        } else if (part.startsWith(QLatin1String("sketch"))) {
            // The customise page's sketch at the size the page gives it.
            Scene scene(pageGround(), QSize(260, 260), ratio);
            auto *sketch = new AnalogSketchKitController(scene.host.get());
            sketch->resize(scene.host->size());
            scene.draw();
            // Around the date's "Mon 15" or the numeral 2, on the artwork's
            // 300-unit canvas (y up).
            const QRectF artwork = part.endsWith(QLatin1String("date")) ? QRectF(203, 143, 47, 14)
                                                                         : QRectF(241, 199, 10, 14);
            // Converts artwork units to the sketch's canvas. If the sketch canvas were half as
            // wide as the artwork, the date's rectangle (203, 143, 47, 14) would become (101.5,
            // 71.5, 23.5, 7).
            const qreal toSketch = AnalogSketchKit::sketchCanvas / AnalogSketchKit::artworkCanvas;
            const QRectF onSketch(artwork.topLeft() * toSketch, artwork.size() * toSketch);
            // The transform flips y. mapRect returns the bounding rectangle of the mapped corners,
            // so the result still has a positive height and can be measured like the others.
            contrast = scene.contrast(sketch, sketch->canvasToWidget().mapRect(onSketch));
        } else {
            // The stored clocks are removed before the page is made, so the row doesn't depend on
            // what an earlier test left in the settings.
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            Scene scene(pageGround(), QSize(760, 460), ratio);
            auto *page = new WorldClockViewController(scene.host.get());
            page->resize(scene.host->size());
            scene.draw();
            needed = markContrast;
            contrast = scene.contrast(page->settingsButton());
        }
        // Logs the ratio of each measured row, passing ones included, which shows how close a
        // style is to its limit.
        qInfo("%s %gx %s: %.2f : 1", qPrintable(style), ratio, qPrintable(part), contrast);
        QVERIFY2(contrast >= needed, qPrintable(QStringLiteral("contrast %1 : 1").arg(contrast, 0, 'f', 2)));
    }

    // The themes page made in one style and shown again after a switch to
    // another (the style is chosen on the Settings page) shows its caption
    // in the new style's ink.
    void carouselCaptionFollowsTheStyle_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const char *from : styles)
            for (const char *to : styles)
                if (qstrcmp(from, to) != 0)
                    QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(QLatin1String(from), QLatin1String(to))))
                        << QString::fromLatin1(from) << QString::fromLatin1(to);
    }
    void carouselCaptionFollowsTheStyle()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        applyStyle(from);
        Scene scene(pageGround(), QSize(700, 460), 1);
        auto *page = new ThemesCarouselPage(DigitalThemes::descriptor(), scene.host.get());
        page->resize(scene.host->size());
        // The first drawing makes the page take on the old style's inks, so that there is
        // something to replace after the switch.
        scene.draw();
        // Hidden while the style changes, as when the user is on another page; the caption has to
        // be right once the page is shown again.
        page->hide();
        applyStyle(to);
        page->show();
        // The host keeps the ground it was created with, so it is repainted by hand. Otherwise the
        // new ink would be measured against the old style's page.
        QPalette palette = scene.host->palette();
        palette.setColor(QPalette::Window, pageGround());
        scene.host->setPalette(palette);
        // The earlier picture still shows the old style, so the scene must be drawn again before
        // the caption is measured.
        scene.draw();
        const double contrast = scene.contrast(page->themeNameLabel());
        QVERIFY2(contrast >= textContrast, qPrintable(QStringLiteral("contrast %1 : 1").arg(contrast, 0, 'f', 2)));
    }
};

TEMPELO_TEST_MAIN(TestReadablePreferencesInks)

} // namespace tst_ReadablePreferencesInks

#include "tst_ReadablePreferencesInks.moc"
