/*
 * Tests the interface colours reached through the static functions of InterfaceColors: their
 * defaults, the notifications their setters post, and the loading of a theme dictionary over them.
 * One table pairs getters and setters with a default and a notification name, and feeds both the
 * defaults test and the setter test. Recorder listens to the notification centre, so a test
 * creates it before changing anything, then compares what was posted with what the getters return.
 * The colours outlive a single test, so init restores the defaults before the next one runs.
 */
#include "TestMain.h"

#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"

#include <cmath>
#include <limits>

namespace tst_InterfaceColors {

namespace {

// A getter and setter pair for one colour, held as plain function pointers so that it can travel
// through a test data column. The null initialisers keep it default constructible, which Qt's
// meta-type system needs for a column type.
struct ColorAccess
{
    QColor (*get)() = nullptr;
    void (*set)(const QColor &) = nullptr;
};

// Takes the name twice because the preprocessor can paste tokens but cannot capitalise a letter.
// ACCESS(sketchLinesColor, SketchLinesColor) becomes the addresses of sketchLinesColor and
// setSketchLinesColor. A mismatched pair would still compile, as the signatures are the same for
// all colours, and would then fail in the setter test.
#define ACCESS(name, Setter) ColorAccess{&InterfaceColors::name, &InterfaceColors::set##Setter}

// Notification names used by more than one row or test. They are compared as whole strings, digits
// and spelling included, so a name changed here must change in the same way where it is posted.
const QString sketches = QStringLiteral("bxgunjhzrlbqCjrnedPmwRolutqlc692726400");
const QString verticalMenu = QStringLiteral("verticalMenuRedrawNotification437");
const QString alarmsTables = QStringLiteral("notificationUpdateAlarmsTablesColorsd40983");
const QString alarmsSeparators = QStringLiteral("notificationUpdateAlarmsSeparatorColors3405380");
const QString worldClock = QStringLiteral("notificationUpdateWorldClockInterface43856983");
const QString worldClockSelection = QStringLiteral("notificationUpdateWorldClockDifferencesSelectionColor");

// Expected and assigned colours both come through here, so equal inputs get equal rounding and can
// be compared exactly with QCOMPARE. The casts are there because fromRgbF takes floats in Qt 6.
QColor rgb(double r, double g, double b, double a = 1.0)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

QColor gray(double w, double a = 1.0)
{
    return rgb(w, w, w, a);
}

// Compares with a tolerance because QColor keeps 16 bits a channel: 1/3 comes back a few
// millionths off. The limit of 0.0001 absorbs that, yet is far below one 8-bit step, about 0.0039,
// so a colour off by one such step still fails. Both must be valid, since an unset QColor reads as
// black and could otherwise pass for it.
bool nearlyEqual(const QColor &a, const QColor &b)
{
    const double eps = 1e-4;
    return a.isValid() && b.isValid() && std::abs(a.redF() - b.redF()) < eps && std::abs(a.greenF() - b.greenF()) < eps
           && std::abs(a.blueF() - b.blueF()) < eps && std::abs(a.alphaF() - b.alphaF()) < eps;
}

// Records everything posted while alive.
struct Recorder
{
    QObject owner;
    QList<Notification> posted;
    Recorder()
    {
        // The empty name subscribes to all notifications rather than to one. The handler captures
        // this, so a Recorder must stay where it was built; its QObject member already rules out
        // copying.
        NotificationCenter::defaultCenter().addObserver(&owner, QString(), [this](const Notification &n) {
            posted.append(n);
        });
    }
    int count(const QString &name) const
    {
        // Counts exact name matches only and ignores what the notification carries.
        return int(std::count_if(posted.cbegin(), posted.cend(), [&](const Notification &n) { return n.name == name; }));
    }
};

// Builds a colour in the shape a theme dictionary holds it: four numbers in the order red, green,
// blue, alpha.
QVariantList components(double r, double g, double b, double a)
{
    return {r, g, b, a};
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot with the suffix _data first to fill the
// table for its namesake. colorTable and fullTheme stay outside the slots section so that they are
// not run as tests themselves.
class TestInterfaceColors : public QObject
{
    Q_OBJECT

    // Every colour with its default, its notification, and whether the
    // notification carries the new colour; empty name = posts nothing.
    static void colorTable(bool withDefaults)
    {
        QTest::addColumn<ColorAccess>("access");
        QTest::addColumn<QColor>("defaultColor");
        QTest::addColumn<QString>("notification");
        QTest::addColumn<bool>("carriesColor");
        // The light and dark greys, two thirds and one third, have no exact binary or 16-bit
        // value, which is why the defaults are checked with nearlyEqual.
        const double lg = 2.0 / 3.0, dg = 1.0 / 3.0;
        const QColor sky = rgb(0.001, 0.699, 1.0), steel = rgb(0.211, 0.614, 0.77), cyan = rgb(0.184, 0.612, 0.824);
        // Adds one row. Without defaults the colour column gets an invalid QColor instead of being
        // left out, because a row must fill the columns declared above; the setter test never
        // fetches it.
        auto row = [&](const char *name, ColorAccess a, QColor def, const QString &note, bool carries) {
            QTest::newRow(name) << a << (withDefaults ? def : QColor()) << note << carries;
        };
        // Eight more rows share this notification, and so does the title alignment, which makes
        // the ten that the full theme test counts. A new colour needs a row here and new totals in
        // nonColorDefaults and fullThemePostsEveryNotificationOnce.
        row("sketchLinesColor", ACCESS(sketchLinesColor, SketchLinesColor), gray(0.5, 0.75), sketches, false);
        row("sketchSelectionColor", ACCESS(sketchSelectionColor, SketchSelectionColor), sky, sketches, false);
        row("sketchShadowColor", ACCESS(sketchShadowColor, SketchShadowColor), sky, sketches, false);
        row("sketchLabelInfoColor", ACCESS(sketchLabelInfoColor, SketchLabelInfoColor), gray(1), sketches, false);
        row("sketchArrowsColor", ACCESS(sketchArrowsColor, SketchArrowsColor), rgb(0.894, 0.914, 0.918), sketches, false);
        row("sketchArrowsHoverColor", ACCESS(sketchArrowsHoverColor, SketchArrowsHoverColor), sky, sketches, false);
        row("sketchTitleTextFieldColor", ACCESS(sketchTitleTextFieldColor, SketchTitleTextFieldColor), gray(1), sketches, false);
        row("sketchButtonsColor", ACCESS(sketchButtonsColor, SketchButtonsColor), steel, sketches, false);
        row("sketchButtonsHoverColor", ACCESS(sketchButtonsHoverColor, SketchButtonsHoverColor), steel, sketches, false);
        row("preferencesCenterBackground", ACCESS(preferencesCenterBackground, PreferencesCenterBackground), gray(0, 0.8),
            "interfaceChangeBackgroundColorNotification4115", true);
        // Opaque although its alpha was once given as 81.
        row("preferencesLeftBackground", ACCESS(preferencesLeftBackground, PreferencesLeftBackground), gray(0.2, 1.0),
            "interfaceChangeLeftPanelColorNotification4116", true);
        row("preferencesRightPanelsBackground", ACCESS(preferencesRightPanelsBackground, PreferencesRightPanelsBackground),
            gray(0.2, 0.4), "interfaceChangeRightPanelColorNotification4117", true);
        row("panelsFadeLineColor", ACCESS(panelsFadeLineColor, PanelsFadeLineColor), gray(lg),
            "interfaceCustomizePanelFadeLineColorr87439", true);
        row("standardButtonsBorderColor", ACCESS(standardButtonsBorderColor, StandardButtonsBorderColor), rgb(0.753, 0.537, 0.0),
            "interfaceCustomizePanelBorderedButtonBorderColor4165", true);
        row("standardButtonsHoverColor", ACCESS(standardButtonsHoverColor, StandardButtonsHoverColor), gray(dg),
            "interfaceCustomizePanelBorderedButtonHoverTextColorfjhv", true);
        row("colorWellButtonBorderColor", ACCESS(colorWellButtonBorderColor, ColorWellButtonBorderColor), gray(lg),
            "interfaceCustomizePanelColorButtonBorderColor545", true);
        row("radioButtonBorderColor", ACCESS(radioButtonBorderColor, RadioButtonBorderColor), gray(lg),
            "interfaceCustomizePanelRadioButtonBorderColor45654", true);
        row("radioButtonSelectionColor", ACCESS(radioButtonSelectionColor, RadioButtonSelectionColor), cyan,
            "interfaceCustomizePanelRadioButtonSelectioncolor9459", true);
        row("checkRadioButtonBorderColor", ACCESS(checkRadioButtonBorderColor, CheckRadioButtonBorderColor), gray(lg),
            "interfaceCustomizePanelCheckBoxBorderColor433", true);
        row("checkRadioButtonMarkColor", ACCESS(checkRadioButtonMarkColor, CheckRadioButtonMarkColor), cyan,
            "interfaceCustomizePanelCheckBoxMarkColor24233", true);
        row("sliderActiveColor", ACCESS(sliderActiveColor, SliderActiveColor), gray(1),
            "intefaceCustomizePanelLiderActiveColor345987", true);
        row("sliderInactiveColor", ACCESS(sliderInactiveColor, SliderInactiveColor), gray(lg),
            "interfaceCustomizePanelSliderInactiveColor4353", true);
        row("titleLabelColor", ACCESS(titleLabelColor, TitleLabelColor), gray(1), "interfaceTitleLabelTextColorNotificatio412225", true);
        // The name starts with U+00ED, an i with an acute accent, spelled out as its two UTF-8
        // bytes. The escape ends at the right place because the next letter, n, is not a
        // hexadecimal digit. A plain i would make a different name and match nothing.
        row("allLabelsColors", ACCESS(allLabelsColors, AllLabelsColors), gray(1),
            QString::fromUtf8("\xC3\xADnterfaceTextLabelsTextColorNotification4552"), true);
        row("leftMenuIconColor", ACCESS(leftMenuIconColor, LeftMenuIconColor), gray(1), "interfaceChangeIconsColorNotification4118", true);
        row("leftMenuIconSelectionColor", ACCESS(leftMenuIconSelectionColor, LeftMenuIconSelectionColor), rgb(1.0, 0.333, 0.0),
            "interfaceChangeIconsSelectionColorNotification4120", true);
        row("popupBackgroundColor", ACCESS(popupBackgroundColor, PopupBackgroundColor), gray(1),
            "interfaceCustomizePopupButtonBackgroundColor65", true);
        row("popupSelectionColor", ACCESS(popupSelectionColor, PopupSelectionColor), rgb(1 / 255.0, 179 / 255.0, 1.0),
            "interfaceCustomizePopupButtonHoverColor6564", true);
        row("popupItemTextColor", ACCESS(popupItemTextColor, PopupItemTextColor), gray(dg),
            "interfaceCustomizePopupButtonTextItemColor565", true);
        row("verticalMenuBackgroundColor", ACCESS(verticalMenuBackgroundColor, VerticalMenuBackgroundColor), gray(35 / 255.0, 0.91),
            verticalMenu, false);
        row("verticalMenuSelectionColor", ACCESS(verticalMenuSelectionColor, VerticalMenuSelectionColor), rgb(0.0, 0.698, 1.0, 0.35),
            verticalMenu, false);
        row("verticalMenuLabelsColor", ACCESS(verticalMenuLabelsColor, VerticalMenuLabelsColor), gray(1), verticalMenu, false);
        // The selection colour goes out with the separators' notification, not with the one the
        // labels, icons and buttons of the alarm table use.
        row("alarmTableSelectionColor", ACCESS(alarmTableSelectionColor, AlarmTableSelectionColor), rgb(0.001, 0.699, 1.0, 0.3),
            alarmsSeparators, false);
        row("alarmTableInactiveAlarmLabelsColor", ACCESS(alarmTableInactiveAlarmLabelsColor, AlarmTableInactiveAlarmLabelsColor),
            gray(lg, 0.55), alarmsTables, false);
        row("alarmTableActiveAlarmLabelsColor", ACCESS(alarmTableActiveAlarmLabelsColor, AlarmTableActiveAlarmLabelsColor), gray(1),
            alarmsTables, false);
        row("alarmTableIconBorderColor", ACCESS(alarmTableIconBorderColor, AlarmTableIconBorderColor), gray(1), alarmsTables, false);
        row("alarmTableIconHandsColor", ACCESS(alarmTableIconHandsColor, AlarmTableIconHandsColor), rgb(1.0, 0.5, 0.0), alarmsTables,
            false);
        row("alarmTableTopAndBottomLinesColor", ACCESS(alarmTableTopAndBottomLinesColor, AlarmTableTopAndBottomLinesColor), gray(lg),
            alarmsTables, false);
        row("alarmTableSeparatorLineColor", ACCESS(alarmTableSeparatorLineColor, AlarmTableSeparatorLineColor), gray(lg),
            alarmsSeparators, false);
        row("alarmAddEditRemoveButtonsColor", ACCESS(alarmAddEditRemoveButtonsColor, AlarmAddEditRemoveButtonsColor), steel,
            alarmsTables, false);
        row("alarmTableOnOffButtonBorderColor", ACCESS(alarmTableOnOffButtonBorderColor, AlarmTableOnOffButtonBorderColor), gray(1),
            alarmsTables, false);
        row("alarmTableOnOffButtonCheckMarkButton", ACCESS(alarmTableOnOffButtonCheckMarkButton, AlarmTableOnOffButtonCheckMarkButton),
            rgb(0.0, 1.0, 0.0), alarmsTables, false);
        row("worldClockTopAndBotopmLinesColor", ACCESS(worldClockTopAndBotopmLinesColor, WorldClockTopAndBotopmLinesColor), gray(lg),
            worldClock, false);
        row("worldClockAddAndSettingsAndOtherButtonsColor",
            ACCESS(worldClockAddAndSettingsAndOtherButtonsColor, WorldClockAddAndSettingsAndOtherButtonsColor), steel, worldClock, false);
        row("worldClockUtcTimeColor", ACCESS(worldClockUtcTimeColor, WorldClockUtcTimeColor), gray(1), worldClock, false);
        row("worldClockDeleteInfoLabelColor", ACCESS(worldClockDeleteInfoLabelColor, WorldClockDeleteInfoLabelColor), rgb(1.0, 0.0, 0.0),
            worldClock, false);
        // Has a notification of its own, apart from the other world clock colours, so a selection
        // change does not reach observers of the general one.
        row("worldClockDifferencesSelectionColor", ACCESS(worldClockDifferencesSelectionColor, WorldClockDifferencesSelectionColor),
            rgb(0.0, 0.698, 1.0, 0.35), worldClockSelection, false);
        row("worldClockDifferencesLabelsColor", ACCESS(worldClockDifferencesLabelsColor, WorldClockDifferencesLabelsColor), gray(1, 0.6),
            worldClock, false);
        row("worldClockDifferencesLabelsValuesFromTableColor",
            ACCESS(worldClockDifferencesLabelsValuesFromTableColor, WorldClockDifferencesLabelsValuesFromTableColor), gray(1), worldClock,
            false);
        // The one colour that posts nothing. Tests that count notifications cannot see it change,
        // so they read it back through its getter.
        row("worldClockPopoverBackgroundColor", ACCESS(worldClockPopoverBackgroundColor, WorldClockPopoverBackgroundColor), gray(1),
            QString(), false);
    }

    // Builds a theme that sets all colour keys to the same value. The alignment 0 and the name
    // "Full" differ from the defaults 2 and "Default", so a test can tell that they were really
    // loaded.
    static QVariantMap fullTheme(const QVariantList &color)
    {
        QVariantMap theme;
        for (const QString &key : InterfaceColors::colorPropertyNames())
            theme.insert(key, color);
        theme.insert("sktechTitleTextFieldAlign", 0);
        theme.insert("themeName", "Full");
        return theme;
    }

private slots:
    // Runs before each test function and again before each data row, so a row never sees the
    // colours left by the one before. Recorders are created later, inside the tests, and so cannot
    // pick up anything posted by the reset.
    void init() { InterfaceColors::restoreDefaults(); }

    void defaults_data() { colorTable(true); }
    void defaults()
    {
        QFETCH(ColorAccess, access);
        QFETCH(QColor, defaultColor);
        // On failure this prints the actual colour as #AARRGGBB. That form has 8 bits a channel,
        // so a small miss beyond the tolerance may look the same as the expected colour.
        QVERIFY2(nearlyEqual(access.get(), defaultColor), qPrintable(access.get().name(QColor::HexArgb)));
        // Two reads in a row must give exactly the same colour, so reading has no visible effect
        // on the value.
        QCOMPARE(access.get(), access.get());
    }

    void nonColorDefaults()
    {
        // Ties the list of theme keys to the 50 rows of colorTable; a colour added to one but not
        // the other shows up here or in the theme tests.
        QCOMPARE(InterfaceColors::colorPropertyNames().size(), 50);
        QCOMPARE(InterfaceColors::showPrincipalMenuLabels(), false);
        QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), 2);
        QCOMPARE(InterfaceColors::themeName(), QString("Default"));
    }

    // Each setter stores, then posts exactly its own notification; an equal
    // value posts again.
    void setterPostsItsNotification_data() { colorTable(false); }
    void setterPostsItsNotification()
    {
        QFETCH(ColorAccess, access);
        QFETCH(QString, notification);
        QFETCH(bool, carriesColor);
        // An alpha below one shows that setters keep transparency instead of forcing the colour
        // opaque.
        const QColor chosen = rgb(0.25, 0.5, 0.75, 0.5);
        Recorder rec;
        // Starts invalid, so the later comparison with chosen also fails if the handler never ran.
        QColor seenInsideHandler;
        QObject peek;
        // The handler reads the getter while the notification is being delivered, which proves
        // that the value is stored before the post. The empty name is left out because it would
        // subscribe to everything, as in Recorder.
        if (!notification.isEmpty())
            NotificationCenter::defaultCenter().addObserver(&peek, notification, [&](const Notification &) { seenInsideHandler = access.get(); });
        access.set(chosen);
        // Sets the same colour a second time on purpose: two posts are expected below, so a setter
        // that skipped unchanged values would fail.
        access.set(chosen);
        QCOMPARE(access.get(), chosen);
        // For the colour without a notification, the stored value and the silence are all there is
        // to check.
        if (notification.isEmpty()) {
            QVERIFY(rec.posted.isEmpty());
            return;
        }
        QCOMPARE(seenInsideHandler, chosen);
        QCOMPARE(rec.posted.size(), 2);
        // Both posts must match. A notification of a single colour carries the new value; one
        // shared by several colours carries an invalid QVariant, and its observers have to read
        // the getters.
        for (const Notification &n : rec.posted) {
            QCOMPARE(n.name, notification);
            if (carriesColor)
                QCOMPARE(n.object.value<QColor>(), chosen);
            else
                QVERIFY(!n.object.isValid());
        }
    }

    void nonColorSetters()
    {
        Recorder rec;
        InterfaceColors::setShowPrincipalMenuLabels(true);
        InterfaceColors::setSktechTitleTextFieldAlign(1);
        InterfaceColors::setThemeName("Mine");
        QCOMPARE(InterfaceColors::showPrincipalMenuLabels(), true);
        QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), 1);
        QCOMPARE(InterfaceColors::themeName(), QString("Mine"));
        // Three setters but two posts: the theme name changes silently. The alignment uses the
        // sketch notification and, like the label visibility, carries no value.
        QCOMPARE(rec.posted.size(), 2);
        QCOMPARE(rec.posted.at(0).name, QString("notificationUpdateLabelsVisibility43570934"));
        QCOMPARE(rec.posted.at(1).name, sketches);
        QVERIFY(!rec.posted.at(0).object.isValid() && !rec.posted.at(1).object.isValid());
    }

    void fullThemePostsEveryNotificationOnce()
    {
        Recorder rec;
        InterfaceColors::loadThemeWithDictionary(fullTheme(components(0.1, 0.2, 0.3, 0.4)));
        // The sum is 49 colours plus the alignment. The popover background and the theme name are
        // loaded too but post nothing. By group: 10 + 3 + 8 + 2 + 6 + 1 = 30 without a colour, and
        // 20 with one.
        QCOMPARE(rec.posted.size(), 50);
        QCOMPARE(rec.count(sketches), 10);
        QCOMPARE(rec.count(verticalMenu), 3);
        QCOMPARE(rec.count(alarmsTables), 8);
        QCOMPARE(rec.count(alarmsSeparators), 2);
        QCOMPARE(rec.count(worldClock), 6);
        QCOMPARE(rec.count(worldClockSelection), 1);
        int withColor = 0;
        for (const Notification &n : rec.posted) {
            if (n.object.isValid()) {
                ++withColor;
                // A notification that carries a colour belongs to one key, so its name may occur
                // only once in a full load.
                QCOMPARE(rec.count(n.name), 1);
                QVERIFY(nearlyEqual(n.object.value<QColor>(), rgb(0.1, 0.2, 0.3, 0.4)));
            }
        }
        QCOMPARE(withColor, 20);
        QVERIFY(nearlyEqual(InterfaceColors::worldClockPopoverBackgroundColor(), rgb(0.1, 0.2, 0.3, 0.4)));
        QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), 0);
        QCOMPARE(InterfaceColors::themeName(), QString("Full"));
    }

    // Observers run as each key is stored, so they still see later keys' old values.
    void themeKeysApplyInDeclarationOrder()
    {
        // The order has to come from the loader. A QVariantMap iterates its keys sorted, where
        // "preferencesCenterBackground" precedes the names starting with "sketch" and "sktech";
        // walking the map would store the centre background first, and the handler below would see
        // the new colour.
        QObject observer;
        QList<QColor> centerSeenBySketches;
        NotificationCenter::defaultCenter().addObserver(&observer, sketches, [&](const Notification &) {
            centerSeenBySketches.append(InterfaceColors::preferencesCenterBackground());
        });
        const QColor before = InterfaceColors::preferencesCenterBackground();
        InterfaceColors::loadThemeWithDictionary(fullTheme(components(0.1, 0.2, 0.3, 0.4)));
        // Ten calls prove that the title alignment, too, is applied before the centre background.
        // Without this check the loop below would pass on an empty list.
        QCOMPARE(centerSeenBySketches.size(), 10);
        for (const QColor &c : centerSeenBySketches)
            QCOMPARE(c, before);
    }

    void partialThemeTouchesOnlyItsKeys_data()
    {
        QTest::addColumn<QVariantMap>("theme");
        QTest::addColumn<QStringList>("expectedPosts");
        QTest::newRow("empty") << QVariantMap{} << QStringList{};
        QTest::newRow("center background only")
            << QVariantMap{{"preferencesCenterBackground", components(0.5, 0.0, 0.0, 1.0)}}
            << QStringList{"interfaceChangeBackgroundColorNotification4115"};
        QTest::newRow("popover background posts nothing")
            << QVariantMap{{"worldClockPopoverBackgroundColor", components(0.5, 0.0, 0.0, 1.0)}} << QStringList{};
        QTest::newRow("name only") << QVariantMap{{"themeName", "Other"}} << QStringList{};
        // Neither key belongs to a theme. The label visibility has a setter but is not loaded from
        // the dictionary, and "sketchLinesColour" differs by one letter from the real key. The
        // test below checks that both settings keep their defaults.
        QTest::newRow("unknown keys ignored")
            << QVariantMap{{"showPrincipalMenuLabels", true}, {"sketchLinesColour", components(0, 0, 0, 1)}} << QStringList{};
    }
    void partialThemeTouchesOnlyItsKeys()
    {
        QFETCH(QVariantMap, theme);
        QFETCH(QStringList, expectedPosts);
        Recorder rec;
        InterfaceColors::loadThemeWithDictionary(theme);
        QStringList names;
        for (const Notification &n : rec.posted)
            names << n.name;
        // Compares names and order together. When this fails the function returns, so the at(0)
        // below is reached only with the one expected post in the list.
        QCOMPARE(names, expectedPosts);
        QCOMPARE(InterfaceColors::showPrincipalMenuLabels(), false);
        QCOMPARE(InterfaceColors::sketchLinesColor(), gray(0.5, 0.75));
        if (theme.contains("preferencesCenterBackground")) {
            QVERIFY(nearlyEqual(rec.posted.at(0).object.value<QColor>(), rgb(0.5, 0, 0)));
            QVERIFY(nearlyEqual(InterfaceColors::preferencesCenterBackground(), rgb(0.5, 0, 0)));
        }
        if (theme.contains("worldClockPopoverBackgroundColor"))
            QVERIFY(nearlyEqual(InterfaceColors::worldClockPopoverBackgroundColor(), rgb(0.5, 0, 0)));
        // A theme without a name must leave "Default" in place, which the fallback value expresses
        // for the rows that have none.
        QCOMPARE(InterfaceColors::themeName(), theme.value("themeName", "Default").toString());
    }

    // Anything but four finite numbers in [0, 1] keeps the current colour.
    void malformedValuesAreSkipped_data()
    {
        // The columns are QVariant so that a row can hold values of the wrong type. The three
        // values in a row are unrelated; they only share a run.
        QTest::addColumn<QVariant>("color");
        QTest::addColumn<QVariant>("alignment");
        QTest::addColumn<QVariant>("name");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // QVariant would convert the text "1" to a number and the 7 to a string, so the loader has
        // to look at the stored type and not at whether a conversion succeeds.
        QTest::newRow("strings") << QVariant("red") << QVariant("1") << QVariant(7);
        // An alignment with a fraction is refused, not rounded to 2 or 3.
        QTest::newRow("plain numbers") << QVariant(0.5) << QVariant(2.5) << QVariant(true);
        // The alignments -1 here and 4 in the next row lie just outside the accepted range of 0 to
        // 3.
        QTest::newRow("too few") << QVariant(QVariantList{0.1, 0.2, 0.3}) << QVariant(-1) << QVariant(QVariantList{"x"});
        QTest::newRow("too many") << QVariant(QVariantList{0.1, 0.2, 0.3, 0.4, 0.5}) << QVariant(4) << QVariant();
        QTest::newRow("empty") << QVariant(QVariantList{}) << QVariant(QVariantList{}) << QVariant(QVariantMap{});
        // The text "0.2" and the boolean in the next row would both convert to numbers within
        // range; one such component rejects the whole colour.
        QTest::newRow("text inside") << QVariant(QVariantList{0.1, "0.2", 0.3, 1.0}) << QVariant(true) << QVariant(1.5);
        QTest::newRow("bool inside") << QVariant(QVariantList{0.1, true, 0.3, 1.0}) << QVariant(nan) << QVariant();
        QTest::newRow("not finite") << QVariant(QVariantList{0.1, nan, 0.3, 1.0}) << QVariant(inf) << QVariant();
        QTest::newRow("infinite alpha") << QVariant(QVariantList{0.1, 0.2, 0.3, inf}) << QVariant() << QVariant();
        // The red, green and blue are fine, but an alpha of 81 is neither clamped to 1 nor scaled:
        // the colour is skipped as a whole.
        QTest::newRow("above one") << QVariant(QVariantList{0.1, 0.2, 0.3, 81.0}) << QVariant() << QVariant();
        QTest::newRow("below zero") << QVariant(QVariantList{-0.1, 0.2, 0.3, 1.0}) << QVariant() << QVariant();
        QTest::newRow("dictionary") << QVariant(QVariantMap{{"r", 1}}) << QVariant(QVariantMap{}) << QVariant();
    }
    void malformedValuesAreSkipped()
    {
        QFETCH(QVariant, color);
        QFETCH(QVariant, alignment);
        QFETCH(QVariant, name);
        QVariantMap theme;
        // Puts the bad value under all colour keys, so a single key with a laxer check would be
        // caught, by its post or, for the popover background, by the getter.
        for (const QString &key : InterfaceColors::colorPropertyNames())
            theme.insert(key, color);
        theme.insert("sktechTitleTextFieldAlign", alignment);
        // In some rows the name is an invalid QVariant. The key is then present without a value,
        // which must act like a missing key and not clear the name.
        theme.insert("themeName", name);
        const QColor linesBefore = InterfaceColors::sketchLinesColor();
        const QColor popoverBefore = InterfaceColors::worldClockPopoverBackgroundColor();
        Recorder rec;
        InterfaceColors::loadThemeWithDictionary(theme);
        // No posts at all: a refused value must not announce a change, not even with the old
        // colour.
        QVERIFY(rec.posted.isEmpty());
        QCOMPARE(InterfaceColors::sketchLinesColor(), linesBefore);
        QCOMPARE(InterfaceColors::worldClockPopoverBackgroundColor(), popoverBefore);
        QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), 2);
        QCOMPARE(InterfaceColors::themeName(), QString("Default"));
    }

    void integerComponentsAndEdgesAreAccepted()
    {
        Recorder rec;
        // Mixes int, qint64 and double in one colour and uses the limits 0 and 1 themselves, which
        // count as inside the range. The alignment 3 is the highest accepted, given as a 64-bit
        // integer.
        InterfaceColors::loadThemeWithDictionary({{"sketchLinesColor", QVariantList{0, 1, qint64(0), 1.0}},
                                                    {"sktechTitleTextFieldAlign", qint64(3)}});
        // One post for the colour and one for the alignment, so neither was skipped for its number
        // type.
        QCOMPARE(rec.posted.size(), 2);
        QVERIFY(nearlyEqual(InterfaceColors::sketchLinesColor(), rgb(0, 1, 0, 1)));
        QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), 3);
    }
};

TEMPELO_TEST_MAIN(TestInterfaceColors)

} // namespace tst_InterfaceColors

#include "tst_InterfaceColors.moc"
