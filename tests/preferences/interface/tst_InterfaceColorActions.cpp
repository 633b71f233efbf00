/*
 * Follows a colour from a well in the interface editor to the two places it must reach: the theme
 * values kept by InterfaceColors and the notifications sent through the default
 * NotificationCenter. The main test is a table with one row per well, giving the page, the action
 * that finds the well, the theme keys it writes and the notification expected. Further tests cover
 * the number of wells, repeated picks, the colours shown on opening and the alignment popup.
 * InterfaceColors is shared by all the tests, so its defaults are restored before each one, and a
 * Recorder is created only once the setup is done.
 */
#include "TestMain.h"

#include "platform/NotificationCenter.h"
#include "preferences/interface/CustomInterfaceEditor.h"
#include "preferences/interface/InterfaceColorsPage.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/theme/InterfaceColors.h"

namespace tst_InterfaceColorActions {

namespace {

// Names that stand in more than one row of the table below. They are compared character by
// character, so a change of spelling in the program has to be made here too.
const QString sketches = QStringLiteral("bxgunjhzrlbqCjrnedPmwRolutqlc692726400");
const QString verticalMenu = QStringLiteral("verticalMenuRedrawNotification437");
const QString alarmsTables = QStringLiteral("notificationUpdateAlarmsTablesColorsd40983");
const QString alarmsSeparators = QStringLiteral("notificationUpdateAlarmsSeparatorColors3405380");
const QString worldClock = QStringLiteral("notificationUpdateWorldClockInterface43856983");

// Every notification posted while it lives.
struct Recorder : QObject
{
    // Kept in the order of arrival; the tests check its size as well as its contents, so an extra
    // notification fails them just as a missing one does.
    QList<Notification> posted;
    Recorder()
    {
        NotificationCenter::defaultCenter().addObserver(this, QString(),
                                                        [this](const Notification &n) { posted << n; });
    }
};

// A copy of the theme in force, taken before and after a pick to compare the two. The theme's name
// is dropped so that the comparison rests on the remaining values alone.
QVariantMap themeValues()
{
    QVariantMap values = InterfaceColors::currentThemeDictionary(QString());
    values.remove(QStringLiteral("themeName"));
    return values;
}

// Builds a colour in the form the theme dictionary is expected to hold: red, green, blue and
// alpha, in that order, from 0 to 1. QColor(64, 128, 192, 128) gives about 0.251, 0.502, 0.753 and
// 0.502. The casts make each entry a double whatever floating type QColor returns.
QVariantList components(const QColor &c)
{
    return {double(c.redF()), double(c.greenF()), double(c.blueF()), double(c.alphaF())};
}

} // namespace

// The colour wells of the editor's pages, each sending its action as a pick
// in the colour panel makes it: each sets its own interface colours, no other, and
// announces them under the names the themed controls observe.
class TestInterfaceColorActions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so a colour stored by
    // one row is not part of the next row's starting values.
    void init() { InterfaceColors::restoreDefaults(); }

    void pickSetsItsColoursAndPostsTheirNotification_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QString>("notification");
        // true: the notification carries the new colour; false: no object.
        QTest::addColumn<bool>("carriesColor");

        // The action serves twice: as the row's name in the test output and as the key by which
        // the test finds the well on its page.
        auto row = [](int page, const char *action, QStringList properties, const QString &name, bool carries) {
            QTest::newRow(action) << page << QString::fromLatin1(action) << properties << name << carries;
        };
        // For a colour with a notification of its own, which carries the new colour as its object.
        // The name is read as UTF-8 because one of them below is not plain ASCII.
        auto own = [&](int page, const char *action, const char *property, const char *name) {
            row(page, action, {QString::fromLatin1(property)}, QString::fromUtf8(name), true);
        };
        // For a notification sent without an object. Most of these names serve several colours, so
        // the name alone does not tell which one changed.
        auto shared = [&](int page, const char *action, const char *property, const QString &name) {
            row(page, action, {QString::fromLatin1(property)}, name, false);
        };

        own(0, "changePopupBackgroundColor", "popupBackgroundColor", "interfaceCustomizePopupButtonBackgroundColor65");
        own(0, "changePopupSelectionColor", "popupSelectionColor", "interfaceCustomizePopupButtonHoverColor6564");
        own(0, "changePopupItemsTextColor", "popupItemTextColor", "interfaceCustomizePopupButtonTextItemColor565");

        own(1, "changeLeftMenuIconsColor", "leftMenuIconColor", "interfaceChangeIconsColorNotification4118");
        own(1, "changeLeftMenuSelectionColor", "leftMenuIconSelectionColor",
            "interfaceChangeIconsSelectionColorNotification4120");
        shared(1, "changeVerticalMenuBackgroundColor", "verticalMenuBackgroundColor", verticalMenu);
        shared(1, "changeVerticalMenuSelectionColor", "verticalMenuSelectionColor", verticalMenu);
        shared(1, "changeVerticalMenuLabelsColor", "verticalMenuLabelsColor", verticalMenu);

        own(2, "changeInterfaceCustomizePanelLine", "panelsFadeLineColor", "interfaceCustomizePanelFadeLineColorr87439");
        own(2, "changeInterfaceCustomizeBorderedButtonBorerColor", "standardButtonsBorderColor",
            "interfaceCustomizePanelBorderedButtonBorderColor4165");
        own(2, "changeInterfaceCustomizeBorderedButtonTextHoverColor", "standardButtonsHoverColor",
            "interfaceCustomizePanelBorderedButtonHoverTextColorfjhv");
        own(2, "changeInterfaceCustomizePannelColorButtonBorderColor", "colorWellButtonBorderColor",
            "interfaceCustomizePanelColorButtonBorderColor545");
        own(2, "changeInterfaceCustomizePanelRadioButtonBorderColor", "radioButtonBorderColor",
            "interfaceCustomizePanelRadioButtonBorderColor45654");
        own(2, "changeInterfaceCustomizePanelRadioButtonSelectionColor", "radioButtonSelectionColor",
            "interfaceCustomizePanelRadioButtonSelectioncolor9459");
        own(2, "changeInterfaceCustomizePanelCheckButtonBorderColor", "checkRadioButtonBorderColor",
            "interfaceCustomizePanelCheckBoxBorderColor433");
        own(2, "changeInterfaceCustomizePanelCheckButtonMarkColor", "checkRadioButtonMarkColor",
            "interfaceCustomizePanelCheckBoxMarkColor24233");
        own(2, "changeInterfacePanelSliderActiveColor", "sliderActiveColor",
            "intefaceCustomizePanelLiderActiveColor345987");
        own(2, "changeInterfacePanelSliderInactiveColor", "sliderInactiveColor",
            "interfaceCustomizePanelSliderInactiveColor4353");
        own(2, "changeTitleLabelColor", "titleLabelColor", "interfaceTitleLabelTextColorNotificatio412225");
        // The two escaped bytes are the UTF-8 form of one accented letter, U+00ED. Read as Latin-1
        // they would become two characters and the name would no longer match. The second escape
        // ends at the n, which is no hexadecimal digit.
        own(2, "changeLabelsColor", "allLabelsColors", "\xC3\xADnterfaceTextLabelsTextColorNotification4552");

        shared(3, "changeSketchTitleTextColor", "sketchTitleTextFieldColor", sketches);
        shared(3, "changeSketchArrowsColor", "sketchArrowsColor", sketches);
        shared(3, "changeSketchArrowsHoverColor", "sketchArrowsHoverColor", sketches);
        shared(3, "changeSketchLinesColor", "sketchLinesColor", sketches);
        // One pick writes two theme keys here, so the row is built directly instead of through
        // shared(), which takes a single property. The test then expects two notifications, both
        // under the same name.
        row(3, "changeSketchSelectionColor", {"sketchSelectionColor", "sketchShadowColor"}, sketches, false);
        shared(3, "changeSketchLabelInfoColor", "sketchLabelInfoColor", sketches);
        shared(3, "changeStandardButtonTextColor", "sketchButtonsColor", sketches);
        shared(3, "changeStandardButtonTextHoverColor", "sketchButtonsHoverColor", sketches);

        own(4, "changePreferencesBackgroundColor", "preferencesCenterBackground",
            "interfaceChangeBackgroundColorNotification4115");
        own(4, "changeLeftMenuBackgroundColor", "preferencesLeftBackground",
            "interfaceChangeLeftPanelColorNotification4116");
        own(4, "changeRightMenuBackgroundColor", "preferencesRightPanelsBackground",
            "interfaceChangeRightPanelColorNotification4117");

        // This page divides its colours between two names: the selection and the separator line go
        // out under the separators' name, the other eight under the tables' name.
        shared(5, "cgangeAlarmTableSeceltioncolor", "alarmTableSelectionColor", alarmsSeparators);
        shared(5, "changeAlarmTableInactiveLabelsColor", "alarmTableInactiveAlarmLabelsColor", alarmsTables);
        shared(5, "changeAlarmTableActiveLabelsColor", "alarmTableActiveAlarmLabelsColor", alarmsTables);
        shared(5, "changeAlarmTableIconBorderColor", "alarmTableIconBorderColor", alarmsTables);
        shared(5, "changeAlarmTableIconHandsColor", "alarmTableIconHandsColor", alarmsTables);
        shared(5, "changeAlarmTomAndBotomLinesColors", "alarmTableTopAndBottomLinesColor", alarmsTables);
        shared(5, "changeTableSeparatorLineColor", "alarmTableSeparatorLineColor", alarmsSeparators);
        shared(5, "changeAlarmOnOffButtonBorderColor", "alarmTableOnOffButtonBorderColor", alarmsTables);
        shared(5, "changeAlarmOnOffButtonCheckMarkButton", "alarmTableOnOffButtonCheckMarkButton", alarmsTables);
        shared(5, "changeAddEditRemoveButtonsColor", "alarmAddEditRemoveButtonsColor", alarmsTables);

        shared(6, "changeTopAndBottomLineColor", "worldClockTopAndBotopmLinesColor", worldClock);
        shared(6, "changeAddAndSettingsAndOtherButtonsColor", "worldClockAddAndSettingsAndOtherButtonsColor",
               worldClock);
        shared(6, "changeUtcTimeColor", "worldClockUtcTimeColor", worldClock);
        shared(6, "changeDeleteInfoLabelColor", "worldClockDeleteInfoLabelColor", worldClock);

        shared(7, "changeInfoLabelsColor", "worldClockDifferencesLabelsColor", worldClock);
        shared(7, "changeValuesLabelsColor", "worldClockDifferencesLabelsValuesFromTableColor", worldClock);
        // This name belongs to one colour only; shared() is used because the notification carries
        // no object.
        shared(7, "changeSelectionColor", "worldClockDifferencesSelectionColor",
               QStringLiteral("notificationUpdateWorldClockDifferencesSelectionColor"));
    }

    void pickSetsItsColoursAndPostsTheirNotification()
    {
        QFETCH(int, page);
        QFETCH(QString, action);
        QFETCH(QStringList, properties);
        QFETCH(QString, notification);
        QFETCH(bool, carriesColor);

        CustomInterfaceEditor editor;
        InterfaceColorsPage *colors = editor.colorsPage(page);
        QVERIFY(colors);
        RoundColorWell *well = colors->well(action);
        QVERIFY2(well, "no well for the action on its page");

        // Translucent, so a lost alpha shows; a colour no default has.
        const QColor picked(64, 128, 192, 128);
        // The expected result is the whole theme as it stands before the pick, with only the row's
        // own keys replaced. A well that writes a further key, or the wrong one, therefore shows
        // up as a difference.
        QVariantMap expected = themeValues();
        for (const QString &property : properties)
            expected.insert(property, components(picked));

        // Created after the editor and the starting values, so that anything posted while those
        // were set up is not counted.
        Recorder recorder;
        // What a pick in the colour panel does to the well bound to it.
        well->setColor(picked);
        // Setting the colour only prepares the well; it is this signal that makes the page store
        // and announce it.
        emit well->actionSent();

        // This colour (or these) and no other.
        QCOMPARE(themeValues(), expected);
        // One announcement per colour stored, right name, right object.
        QCOMPARE(recorder.posted.size(), properties.size());
        // With two properties both notifications pass through the same checks, so each must have
        // the right name and the right object.
        for (const Notification &n : std::as_const(recorder.posted)) {
            QCOMPARE(n.name, notification);
            if (carriesColor)
                QCOMPARE(n.object.value<QColor>(), picked);
            else
                QVERIFY2(!n.object.isValid(), qPrintable(n.object.toString()));
        }
    }

    // Each page holds exactly the wells of its rows above: no well without
    // an action, and the same colour picked twice is announced twice.
    void everyWellIsBoundAndRepeatsAnnounceAgain()
    {
        CustomInterfaceEditor editor;
        int wells = 0;
        for (int page = 0; page < 8; ++page)
            wells += editor.colorsPage(page)->wells().size();
        // The sum of the table's rows by page, from 0 to 7: 3 + 5 + 12 + 8 + 3 + 10 + 4 + 3 = 48.
        // A new well needs a row above and a higher count here.
        QCOMPARE(wells, 48);

        RoundColorWell *well = editor.colorsPage(2)->well(QStringLiteral("changeInterfaceCustomizePanelCheckButtonBorderColor"));
        Recorder recorder;
        well->setColor(Qt::red);
        emit well->actionSent();
        // The colour is already stored by now, so skipping the announcement when the value has not
        // changed would leave one notification instead of two.
        emit well->actionSent();
        QCOMPARE(recorder.posted.size(), 2);
    }

    // The wells open on the colours in force, including a theme applied
    // while the editor was hidden.
    void wellsShowTheColoursInForce()
    {
        CustomInterfaceEditor editor;
        InterfaceColorsPage *page = editor.colorsPage(5);
        const QColor hands(26, 230, 51, 102);
        // Set after the editor is built and before it is shown: a well that took its colour only
        // at construction would still hold the default.
        InterfaceColors::setAlarmTableIconHandsColor(hands);
        editor.showElement(5);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(page->well(QStringLiteral("changeAlarmTableIconHandsColor"))->color(), hands);
    }

    void alignmentChoicePostsLeftOrRight_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("posted");
        QTest::newRow("first item") << "Left" << 0;
        QTest::newRow("second item") << "Right" << 1;
        // A title that matches neither item is posted as 0, the same value as the first item.
        QTest::newRow("no item") << "Centred" << 0;
    }

    void alignmentChoicePostsLeftOrRight()
    {
        QFETCH(QString, title);
        QFETCH(int, posted);
        CustomInterfaceEditor editor;
        PopUpBorderedButton *popup = editor.colorsPage(2)->labelAlignmentPopup();
        QVERIFY(popup);
        // Read before the click, to be compared with the stored value afterwards.
        const int alignment = InterfaceColors::sktechTitleTextFieldAlign();
        popup->setTitle(title);
        Recorder recorder;
        // The signal is emitted directly, so the choice comes from the title set above and no menu
        // has to be opened.
        emit popup->clicked();
        QCOMPARE(recorder.posted.size(), 1);
        QCOMPARE(recorder.posted.first().name, QStringLiteral("interfaceTitleLabelTextAlignNotification41125"));
        QCOMPARE(recorder.posted.first().object.toInt(), posted);
        // Broadcast only: nothing is kept.
        QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), alignment);
    }
};

TEMPELO_TEST_MAIN(TestInterfaceColorActions)

} // namespace tst_InterfaceColorActions

#include "tst_InterfaceColorActions.moc"
