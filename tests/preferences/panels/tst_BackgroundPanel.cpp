/*
 * Exercises the background page together with its fill-type tab view and fill pages, all built
 * from one descriptor over the live analog settings. The panel writes a setting and posts the
 * descriptor's fill-type or enabled name; the tab view and fill pages follow those posts. Tests
 * set values directly or work a control, then compare the live value, the saved dictionary, the
 * log and the widgets. Showing a page can itself save and post, so the order of showing,
 * forgetting what was saved and starting the log decides what a test measures.
 */
#include "TestMain.h"

#include "PanelFixture.h"
#include "core/ClockNotifications.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"
#include "preferences/panels/BackgroundPanel.h"
#include "preferences/panels/FillTypeTabView.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/CustomPopoverWithButtons.h" // the pop-up header only declares its list
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <algorithm>
#include <memory>

namespace tst_BackgroundPanel {

using namespace panel_test;
using A = AnalogClockPreferences;

namespace {

// Names used by this test alone, so a post under them shows that the page took its names from the
// descriptor.
const QString fillTypeName = QStringLiteral("testFillTypeChanged");
const QString enabledName = QStringLiteral("testBackgroundEnabledChanged");
// The descriptor below does not carry this name; the tests expect it when an analog background
// setting is written.
const QString redraw = QString(notificationRedrawBackground03782);

// Another clock type's way of posting: its own names and capitalised fill
// types, over the analog settings.
BackgroundPanelDescriptor foreignDescriptor()
{
    // The fields from enabled to gradientColor2 name settings, not their values; pages reach the
    // values through the settings function.
    BackgroundPanelDescriptor d;
    d.settings = []() -> LiveSettings & { return A::live(); };
    d.enabled = A::BackgroundIsEnabled;
    d.opacity = A::BackgroundOpacity;
    d.type = A::BackgroundType;
    d.color = A::BackgroundColor;
    d.gradientStyle = A::GradientStyle;
    d.gradientColor1 = A::GradientColor1;
    d.gradientColor2 = A::GradientColor2;
    d.fillTypeNotification = fillTypeName;
    // The position is the stored code: 0 posts Color, 1 Gradient and 2 Image.
    d.fillTypeObjects = {QStringLiteral("Color"), QStringLiteral("Gradient"), QStringLiteral("Image")};
    d.enabledNotification = enabledName;
    return d;
}

// The background page with its fill-type tab view and fill pages, as a
// clock type puts them together.
struct BackgroundPage
{
    // Must stay the first member: members are initialised in declaration order, and the tab view
    // below asks the panel for its container.
    std::unique_ptr<BackgroundPanel> panel = std::make_unique<BackgroundPanel>(foreignDescriptor());
    FillTypeTabView *tabs = new FillTypeTabView(foreignDescriptor(), panel->typeContainer());
    BackgroundColorPage *color = new BackgroundColorPage(foreignDescriptor());
    BackgroundGradientPage *gradient = new BackgroundGradientPage(foreignDescriptor());
    QWidget *image = new QWidget;

    BackgroundPage()
    {
        tabs->addTab(FillTypeTabView::colorTab, color);
        tabs->addTab(FillTypeTabView::gradientTab, gradient);
        tabs->addTab(FillTypeTabView::imageTab, image);
        // A known tab to start from; showing the panel then moves it to the stored type.
        tabs->selectTab(FillTypeTabView::colorTab);
        panel->resize(860, 330);
    }
};

} // namespace

class TestBackgroundPanel : public QObject
{
    Q_OBJECT
private slots:
    // The settings are left loaded, so writes are saved, which the checks of the saved dictionary
    // depend on.
    void init() { resetAnalogSettings(); }

    void fillTypeTitleCodeAndNotification_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("posted"); // empty: nothing posted
        QTest::addColumn<QString>("tab");
        QTest::newRow("color") << "Color" << 0 << "Color" << "color";
        QTest::newRow("gradient") << "Gradient" << 1 << "Gradient" << "gradient";
        // The test starts from code 2, so this row shows that picking the current type again still
        // saves and posts.
        QTest::newRow("image") << "Image" << 2 << "Image" << "image";
        // An unknown title stores the gradient and leaves the tab as it was.
        QTest::newRow("unknown") << "color" << 1 << "" << "image";
        QTest::newRow("empty") << "" << 1 << "" << "image";
    }
    void fillTypeTitleCodeAndNotification()
    {
        QFETCH(QString, title);
        QFETCH(int, code);
        QFETCH(QString, posted);
        QFETCH(QString, tab);
        // Starting on the image type gives the rows with an unknown title a tab to stay on while
        // their code changes from 2 to 1.
        A::setBackgroundType(2);
        BackgroundPage page;
        page.panel->show();
        QCOMPARE(page.tabs->selectedIdentifier(), FillTypeTabView::imageTab);
        // Showing the page has already saved and posted the type, so the saved copy is dropped and
        // the log started only now; what follows comes from the click.
        forgetSavedAnalogSettings();
        NotificationLog log;

        // Setting the title and then sending clicked stands for choosing a row in the pop-up.
        page.panel->backgroundType()->setTitle(title);
        emit page.panel->backgroundType()->clicked();

        QCOMPARE(A::backgroundType(), code);
        QCOMPARE(savedAnalogSettings().value(QStringLiteral("backgroundType")).toInt(), code);
        const QVariantList objects = log.objects(fillTypeName);
        // The whole list is compared, so a second post of the same type fails as well as a missing
        // one.
        QCOMPARE(objects, posted.isEmpty() ? QVariantList() : QVariantList{posted});
        QVERIFY(log.count(redraw) >= 1);
        QCOMPARE(page.tabs->selectedIdentifier(), tab);
    }

    void popUpTitleFromStoredCode_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("title");
        // The code in the live settings once the page has been shown.
        QTest::addColumn<int>("storedAgain");
        QTest::newRow("0") << 0 << "Color" << 0;
        QTest::newRow("1") << 1 << "Gradient" << 1;
        QTest::newRow("2") << 2 << "Image" << 2;
        // Showing normalises the setting: 7 appears as Image, and 2 is written in its place.
        QTest::newRow("stray code") << 7 << "Image" << 2;
    }
    void popUpTitleFromStoredCode()
    {
        QFETCH(int, stored);
        QFETCH(QString, title);
        QFETCH(int, storedAgain);
        A::setBackgroundType(stored);
        BackgroundPage page;
        page.panel->show();
        QCOMPARE(page.panel->backgroundType()->title(), title);
        // The list reads from the top in the codes' order.
        QList<PopButton *> rows = page.panel->backgroundType()->popupViewWithButtons()->rows();
        // What a user reads first depends on y, whatever order rows() gives.
        std::sort(rows.begin(), rows.end(), [](const PopButton *a, const PopButton *b) { return a->y() < b->y(); });
        QStringList fromTheTop;
        for (const PopButton *row : rows)
            fromTheTop << row->fullTitle();
        QCOMPARE(fromTheTop, (QStringList{"Color", "Gradient", "Image"}));
        QCOMPARE(A::backgroundType(), storedAgain);
    }

    void opacitySliderShowsPercent()
    {
        A::setBackgroundOpacity(0.92);
        BackgroundPage page;
        page.panel->show();
        // The setting is a fraction and the slider a whole percentage: 0.92 shows as 92, and 37 is
        // stored as 0.37.
        QCOMPARE(page.panel->opacityslider()->value(), 92);
        QCOMPARE(A::backgroundOpacity(), 0.92); // showing writes no opacity

        forgetSavedAnalogSettings();
        NotificationLog log;
        page.panel->opacityslider()->setValue(37);
        QCOMPARE(A::backgroundOpacity(), 0.37);
        QCOMPARE(savedAnalogSettings().value(QStringLiteral("backgroundOpacity")).toDouble(), 0.37);
        // One move of the slider gives one redraw and no fill-type or enabled post.
        QCOMPARE(log.names(), QStringList{redraw});
    }

    // Switching off greys the page's and every fill page's controls and
    // leaves the fill settings as they were.
    void enableEvaluation()
    {
        A::setBackgroundType(1);
        A::setBackgroundOpacity(0.5);
        BackgroundPage page;
        page.panel->show();
        QVERIFY(page.panel->enabledCheckBox()->isChecked());
        NotificationLog log;

        page.panel->enabledCheckBox()->click();
        QCOMPARE(A::backgroundIsEnabled(), false);
        QCOMPARE(savedAnalogSettings().value(QStringLiteral("backgroundIsEnabled")), QVariant(false));
        QCOMPARE(log.objects(enabledName), QVariantList{0});
        // QVariant equality converts between numeric types, so a bool could pass the comparison
        // above; the type is checked separately because the object must be an int.
        QCOMPARE(log.objects(enabledName).at(0).typeId(), int(QMetaType::Int));
        // The stored type is the gradient, yet the colour page's controls are listed too: a fill
        // page must follow the switch even when its tab is not selected.
        const QList<QWidget *> greyed{page.panel->backgroundType(), page.panel->typeLabel(),
                                      page.panel->opacityLabel(),   page.panel->opacityslider(),
                                      page.color->colorButton(),    page.color->colorLabel(),
                                      page.gradient->linearButton(), page.gradient->circularButton(),
                                      page.gradient->color1(),      page.gradient->color2(),
                                      page.gradient->swapButton()};
        QList<QWidget *> all = greyed;
        for (UnifiedTextField *label : page.gradient->labels())
            all.append(label);
        for (QWidget *control : all)
            QVERIFY2(!control->isEnabled(), qPrintable(control->metaObject()->className()));
        QCOMPARE(A::backgroundType(), 1);
        QCOMPARE(A::backgroundOpacity(), 0.5);

        page.panel->enabledCheckBox()->click();
        QCOMPARE(A::backgroundIsEnabled(), true);
        // The log was not cleared, so it holds both clicks in order: 0 for off, then 1 for on.
        QCOMPARE(log.objects(enabledName), (QVariantList{0, 1}));
        for (QWidget *control : all)
            QVERIFY(control->isEnabled());
    }

    // Each appearance brings check box, pop-up, tab view and fill pages in
    // step with settings changed behind the page's back.
    void appearanceRepostsStoredState()
    {
        BackgroundPage page;
        page.panel->show();
        // The page has been shown once already, so the changes below can only reach it through a
        // later appearance.
        page.panel->hide();
        A::setBackgroundIsEnabled(false);
        A::setBackgroundType(1);
        // The setters above save as well; dropping that copy means the 1 found at the end was
        // written by showing the page.
        forgetSavedAnalogSettings();
        NotificationLog log;

        page.panel->show();
        QCOMPARE(log.objects(enabledName), QVariantList{0});
        QCOMPARE(log.objects(fillTypeName), QVariantList{"Gradient"});
        QVERIFY(!page.panel->enabledCheckBox()->isChecked());
        QCOMPARE(page.panel->backgroundType()->title(), QStringLiteral("Gradient"));
        QCOMPARE(page.tabs->selectedIdentifier(), FillTypeTabView::gradientTab);
        QVERIFY(!page.gradient->color1()->isEnabled());
        QCOMPARE(savedAnalogSettings().value(QStringLiteral("backgroundType")).toInt(), 1);

        // Nothing changes this time, yet each name is posted again, and just once: repeated
        // showing must not pile up posts.
        log.clear();
        page.panel->hide();
        page.panel->show();
        QCOMPARE(log.count(enabledName), 1);
        QCOMPARE(log.count(fillTypeName), 1);
    }

    void fillTypeTabFollowsPosterSpelling_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<QString>("tab");
        QTest::newRow("Color") << QVariant("Color") << "color";
        QTest::newRow("Gradient") << QVariant("Gradient") << "gradient";
        QTest::newRow("Image") << QVariant("Image") << "image";
        // Case matters: lower-case color is not taken for Color and moves the tab from gradient to
        // image. The same text as a pop-up title posts nothing, so there the tab stays.
        QTest::newRow("other spelling") << QVariant("color") << "image";
        // An object that is not a string ends on the gradient tab, where the test began.
        QTest::newRow("not a string") << QVariant(0) << "gradient";
    }
    void fillTypeTabFollowsPosterSpelling()
    {
        QFETCH(QVariant, object);
        QFETCH(QString, tab);
        // The panel is never shown here, so no post of its own can move the tab.
        BackgroundPage page;
        page.tabs->selectTab(FillTypeTabView::gradientTab);
        NotificationCenter::defaultCenter().post(fillTypeName, object);
        QCOMPARE(page.tabs->selectedIdentifier(), tab);
    }

    void colorPageReadsAndWritesTheColor()
    {
        A::setBackgroundColor(Qt::darkCyan);
        BackgroundColorPage page(foreignDescriptor());
        page.show();
        QCOMPARE(page.colorButton()->color(), QColor(Qt::darkCyan));
        NotificationLog log;
        page.colorButton()->setColor(Qt::yellow);
        emit page.colorButton()->actionSent();
        QCOMPARE(A::backgroundColor(), QColor(Qt::yellow));
        // Reading the colour on show happened before the log began; the single redraw belongs to
        // the pick.
        QCOMPARE(log.names(), QStringList{redraw});
    }

    void gradientPageShowsAndStoresTheStoredStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("linear") << 0;
        QTest::newRow("circular") << 1;
    }
    void gradientPageShowsAndStoresTheStoredStyle()
    {
        QFETCH(int, style);
        A::setGradientStyle(style);
        A::setGradientColor1(Qt::red);
        A::setGradientColor2(Qt::blue);
        forgetSavedAnalogSettings();
        BackgroundGradientPage page(foreignDescriptor());
        // Started after construction and before show, so the one redraw expected below comes from
        // the appearance, which stores the style again even though it is unchanged.
        NotificationLog log;
        page.show();
        QCOMPARE(page.circularButton()->isChecked(), style == 1);
        QCOMPARE(page.linearButton()->isChecked(), style == 0);
        QCOMPARE(savedAnalogSettings().value(QStringLiteral("gradientStyle")).toInt(), style);
        QCOMPARE(log.names(), QStringList{redraw});
        QCOMPARE(page.color1()->color(), QColor(Qt::red));
        QCOMPARE(page.color2()->color(), QColor(Qt::blue));

        (style == 1 ? page.linearButton() : page.circularButton())->click();
        // The other button was clicked, so the style flips: 0 becomes 1 and 1 becomes 0.
        QCOMPARE(A::gradientStyle(), 1 - style);
    }

    void swappingTwiceRestoresTheColors()
    {
        A::setGradientColor1(Qt::red);
        A::setGradientColor2(Qt::blue);
        BackgroundGradientPage page(foreignDescriptor());
        page.show();
        NotificationLog log;
        emit page.swapButton()->actionSent();
        QCOMPARE(A::gradientColor1(), QColor(Qt::blue));
        QCOMPARE(A::gradientColor2(), QColor(Qt::red));
        // The wells must follow the swap too, not just the settings.
        QCOMPARE(page.color1()->color(), QColor(Qt::blue));
        emit page.swapButton()->actionSent();
        QCOMPARE(A::gradientColor1(), QColor(Qt::red));
        QCOMPARE(A::gradientColor2(), QColor(Qt::blue));
        // Each swap writes two colours and each write posts a redraw, so two swaps give 4.
        QCOMPARE(log.count(redraw), 4);
    }
};

TEMPELO_TEST_MAIN(TestBackgroundPanel)

} // namespace tst_BackgroundPanel

#include "tst_BackgroundPanel.moc"
