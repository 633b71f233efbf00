/*
 * Checks that each recent-picture strip of the preferences window shows six pictures in full and
 * that a click on the sixth picks it. The test crosses three styles with the table of strips; each
 * row prepares the settings and both histories, then steers one shared window to the right panel
 * through notifications. It next compares a grabbed image of the window with the known solid
 * colour of each picture, and finally sends a real click at window level. Rows share the live
 * settings, the histories and the window, so each one first resets what it depends on.
 */
#include "TestMain.h"
#include "SettingsWalkthrough.h"
#include "ThemeResource.h"

#include "clocks/fantasy/FantasyVariant.h"
#include "core/ClockTypes.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/customize/SketchesTabsController.h"
#include "preferences/fantasy/FantasyDialPanel.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImageHistoryDigital.h"
#include "preferences/panels/RecentImagesHost.h"
#include "preferences/sketch/SketchNavigator.h"
#include "settings/ClockTypeSettings.h"
#include "settings/LiveSettings.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QLabel>
#include <QTemporaryDir>

#include <memory>

namespace tst_RecentImageStrips {

namespace {

// One strip of recent pictures: the clock type and sketch part whose panel
// holds it, the switch that shows it and the setting a pick writes.
struct Strip {
    const char *name;
    ClockType type;
    int part;
    // The flag that shows a dial's picture; -1: the background's fill type.
    int pictureFlag;
    // An index into the settings of this strip's own type. The same number can mean another
    // setting under another type, so it is matched together with the type when the panel is looked
    // for.
    int pathSetting;
};

int keyOf(ClockType type, const char *key)
{
    return ClockTypeSettings::live(type).indexOfKey(QString::fromLatin1(key));
}

// Builds 12 strips: four plain backgrounds, then four for each of the two fantasy variants. The
// test rows carry only a position in this list, so the order must be the same on every call.
std::vector<Strip> everyStrip()
{
    std::vector<Strip> strips;
    // Backgrounds find their path setting by key in the given type, while the fantasy dials below
    // take ready indexes from the variant's face. The -1 marks a strip without a picture flag.
    const auto background = [&](const char *name, ClockType type, int part) {
        strips.push_back({name, type, part, -1, keyOf(type, "backgroundImagePath")});
    };
    background("analog background", ClockType::Analog, rawNumber(AnalogItems::background));
    background("digital background", ClockType::Digital, rawNumber(DigitalItems::background));
    background("hybrid background", ClockType::Hybrid, rawNumber(HybridItems::background));
    background("bend background", ClockType::Bend, rawNumber(BendItems::background));
    for (const FantasySettingsVariant *v : {&FantasySettingsVariant::minutes(), &FantasySettingsVariant::seconds()}) {
        const bool minutes = v == &FantasySettingsVariant::minutes();
        const FantasyVariant &f = v->face;
        background(minutes ? "fantasy minutes background" : "fantasy seconds background", v->type(),
                   rawNumber(FantasyItems::background));
        strips.push_back({minutes ? "fantasy minutes hours" : "fantasy seconds hours", v->type(),
                          rawNumber(FantasyItems::hours), f.hourImageState, f.hourImagePath});
        // The names cross over here: under the minutes variant this dial is called seconds, and
        // under the seconds variant minutes. One entry serves both because valueDialPart and the
        // dial settings come from the variant itself.
        strips.push_back({minutes ? "fantasy minutes seconds" : "fantasy seconds minutes", v->type(),
                          rawNumber(v->valueDialPart), f.dialImageState, f.dialImagePath});
        strips.push_back({minutes ? "fantasy minutes week days" : "fantasy seconds week days", v->type(),
                          rawNumber(FantasyItems::weekDays), f.weekImageState, f.weekImagePath});
    }
    return strips;
}

const QStringList styles{"Daylight", "Default", "Midnight"};

// Six solid pictures of distinct colours, so the window's picture tells
// which cell shows which.
QList<QColor> pictureColours()
{
    QList<QColor> colours;
    // Hues run 0, 60, 120, 180, 240, 300. A step of 60 over six pictures stops short of 360, which
    // would be the first red again.
    for (int i = 0; i < 6; ++i)
        colours.append(QColor::fromHsv(i * 60, 255, 230));
    return colours;
}

// The box of a widget's own drawing, rendered on nothing.
QRect inkOf(QWidget *w)
{
    // The image starts with alpha 0 everywhere and the render flags leave out the window
    // background, so a pixel with alpha above 0 was painted by the widget or its children. The box
    // grows pixel by pixel from a null rectangle, which is also the result when nothing is drawn.
    QImage drawn(w->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    w->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class TestRecentImageStrips : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pictures;
    // Kept in the order of pictureColours(): m_paths[i] is the file filled with colour i, and the
    // cell checks rely on that pairing.
    QStringList m_paths;
    QString m_style;
    std::unique_ptr<PreferencesWindowContent> m_content;

    // The preferences window in the style, made anew when the style changes.
    PreferencesWindowContent &contentIn(const QString &style)
    {
        // The data rows run through all strips of one style before the next, so a full run builds
        // the window three times rather than 36.
        if (!m_content || style != m_style) {
            // The old window is destroyed before the theme is loaded, and the new one is made
            // after it, so no window lives through a change of style.
            m_content.reset();
            InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
            m_style = style;
            m_content = std::make_unique<PreferencesWindowContent>();
            m_content->resize(PreferencesWindowContent::preferredSize);
            m_content->show();
        }
        return *m_content;
    }

private slots:
    void initTestCase()
    {
        initThemeResource();
        // Looking up a missing theme would quietly yield an empty map in contentIn, so its
        // presence is checked here, after the resource holding the themes is set up.
        QVERIFY(loadInterfaceThemes().contains(QStringLiteral("Midnight")));
        PreferencesScenes::registerScenes();
        const QList<QColor> colours = pictureColours();
        for (int i = 0; i < colours.size(); ++i) {
            QImage picture(300, 300, QImage::Format_RGB32);
            picture.fill(colours[i]);
            // PNG is lossless, so a saved fill comes back unchanged and the pixels can later be
            // compared for equality instead of closeness.
            m_paths.append(m_pictures.filePath(QStringLiteral("clock_%1.png").arg(i)));
            QVERIFY(picture.save(m_paths.last()));
        }
    }
    void cleanupTestCase()
    {
        m_content.reset();
        InterfaceColors::restoreDefaults();
    }

    // Every strip, with six pictures in the list, shows them all inside the
    // window in each style (the dial strips showed a 10-pixel sliver of
    // their second row, the background strips none of it), and a click on
    // the sixth, where the window shows it, picks it.
    void everyStripShowsAndPicksAllSix_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("strip");
        // A row stores the strip's index instead of the strip, so the column is a plain int and
        // the test rebuilds the list to look it up.
        const std::vector<Strip> strips = everyStrip();
        for (const QString &style : styles)
            for (size_t i = 0; i < strips.size(); ++i)
                QTest::addRow("%s, %s", qPrintable(style), strips[i].name) << style << int(i);
    }
    void everyStripShowsAndPicksAllSix()
    {
        QFETCH(QString, style);
        QFETCH(int, strip);
        const Strip s = everyStrip()[size_t(strip)];
        LiveSettings &live = ClockTypeSettings::live(s.type);
        // The same strip's row in an earlier style left the sixth path here. Without clearing it,
        // the last comparison could pass even if the click did nothing.
        live.setText(s.pathSetting, QString());
        if (s.pictureFlag < 0)
            live.setCode(keyOf(s.type, "backgroundType"), 2);
        else
            live.setFlag(s.pictureFlag, true);
        // A pick moves its path to the front of the history, so the original order is written back
        // for each row; otherwise cell i would no longer stand for m_paths[i].
        RecentImageHistoryAnalog::saveRecentImages(m_paths);
        RecentImageHistoryDigital::saveRecentImages(m_paths);

        PreferencesWindowContent &content = contentIn(style);
        // Navigation takes two steps: this selects the clock type, then the navigator found on
        // that type's tab names the notification that opens the part.
        NotificationCenter::defaultCenter().post(notificationChangeClockTypeByIdentifier,
                                                 QString(clockTypeRow(s.type).sketchIdentifier));
        auto *sketches = content.findChild<SketchesTabsController *>();
        QVERIFY(sketches);
        auto *sketch = sketches->widget(clockTypeIndex(s.type))->findChild<SketchNavigator *>();
        QVERIFY(sketch);
        NotificationCenter::defaultCenter().post(sketch->descriptor().notificationName, s.part);

        RecentImagesHost *host = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The lambda runs again on each poll, so the previous result is dropped first; a
                // panel found earlier may since have been hidden or replaced.
                host = nullptr;
                for (RecentImagesHost *h : content.findChildren<RecentImagesHost *>()) {
                    const RecentImagesDescriptor &d = h->recentsImageView()->descriptor();
                    if (h->isVisible() && d.type == s.type && d.imagePathSetting == s.pathSetting)
                        host = h;
                }
                return host && host->recentsImageView()->cells().size() == 6;
            }(),
            tempelo_test::stretched(5000));
        // Cell positions and the window's picture are read one after the other below, so nothing
        // may still be moving between the two.
        QVERIFY(tempelo_test::contentAtRest(content));

        // Each cell lies wholly in what the window shows, and shows its picture there.
        const QImage window = content.grab().toImage();
        const QList<QLabel *> cells = host->recentsImageView()->cells();
        const QList<QColor> colours = pictureColours();
        for (int i = 0; i < cells.size(); ++i) {
            QLabel *cell = cells[i];
            QCOMPARE(cell->property("imagePath").toString(), m_paths[i]);
            // These window coordinates also serve as pixel positions in the grabbed image, which
            // needs one image pixel per logical pixel.
            const QRect inWindow(cell->mapTo(&content, QPoint(0, 0)), cell->size());
            // Clipping by a parent shrinks the visible region: a 60 by 60 cell with its lower 50
            // rows cut off has a region of 60 by 10, unequal to its own rectangle. The second
            // condition catches cells beyond the window's edge.
            QVERIFY2(cell->visibleRegion() == QRegion(cell->rect()) && content.rect().contains(inWindow),
                     qPrintable(QStringLiteral("cell %1 at %2,%3 %4x%5 is cut")
                                    .arg(i + 1)
                                    .arg(inWindow.x())
                                    .arg(inWindow.y())
                                    .arg(inWindow.width())
                                    .arg(inWindow.height())));
            for (const QPoint &corner : {inWindow.topLeft(), inWindow.topRight(), inWindow.bottomLeft(),
                                         inWindow.bottomRight(), inWindow.center()})
                QCOMPARE(window.pixelColor(corner).rgb(), colours[i].rgb());
        }

        // The dial panels hold the strip beside their rows: every colour
        // well there draws the same whole circle, whatever its row.
        if (auto *dial = qobject_cast<FantasyDialPanel *>(host->parentWidget())) {
            // Starts out empty, so the first well sets the reference size and the later ones are
            // compared with it.
            QSize circle;
            for (RoundColorWell *well : dial->findChildren<RoundColorWell *>()) {
                const QRect ink = inkOf(well);
                QVERIFY2(ink.width() == ink.height(), qPrintable(QStringLiteral("a well draws %1x%2 in %3x%4")
                                                                     .arg(ink.width())
                                                                     .arg(ink.height())
                                                                     .arg(well->width())
                                                                     .arg(well->height())));
                if (circle.isEmpty())
                    circle = ink.size();
                QCOMPARE(ink.size(), circle);
            }
        }

        // The click goes to the native window, and Qt delivers it to whatever lies at that point,
        // so a covered cell would not get it. For a 60 by 60 cell at (20, 30) the centre is (29,
        // 29) inside the cell and (49, 59) in the window.
        const QPoint sixth = cells[5]->mapTo(&content, cells[5]->rect().center());
        QTest::mouseClick(content.windowHandle(), Qt::LeftButton, {}, sixth);
        QCOMPARE(live.text(s.pathSetting), m_paths[5]);
        // Only the digital clock has its own history; the hybrid, bend and fantasy strips share
        // the analog one.
        const RecentImageList &list =
            s.type == ClockType::Digital ? RecentImageHistoryDigital::list() : RecentImageHistoryAnalog::list();
        QCOMPARE(list.load().value(0), m_paths[5]);
    }
};

TEMPELO_TEST_MAIN(TestRecentImageStrips)

} // namespace tst_RecentImageStrips

#include "tst_RecentImageStrips.moc"
