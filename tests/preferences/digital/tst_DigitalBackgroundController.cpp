/*
 * Works the digital background page through its own controls and compares the results with the
 * live digital settings, the posts in a NotificationLog and the saved dictionary. Where a test
 * needs another starting value it writes the setting before the page is built, so the page opens
 * showing it. The log is created after that set-up, so it holds only what the tested action posts.
 * The last test also needs a preferences window, because the picture editor is looked up among
 * that window's children.
 */
#include "DigitalPageFixture.h"

#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/digital/DigitalBackgroundController.h"
#include "preferences/digital/DigitalBackgroundFillType.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"
#include "preferences/panels/RecentImagesHost.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QPointer>

namespace tst_DigitalBackgroundController {

using namespace digital_page_test;

namespace {

// Must stay apart from notificationAnalogBackgroundPanelChangeFillType, the similar name without
// digits: choosingAFillType expects one post on this one and none on the other.
const QString fillTypeName = QString(notificationAnalogBackgroundPanelChangeFillType497397);
const QString switchName = QString(notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92);

// Every control the background switch greys: the page's own four, the
// colour page's two, the gradient page's nine and the picture page's two.
QList<QWidget *> switchedControls(DigitalBackgroundController *page)
{
    // The gradient page gives four controls by name, and its labels join in the loop below, so a
    // label added to labels() is covered without a change here.
    DigitalBackgroundFillType *tabs = page->fillTypeView();
    BackgroundGradientPage *gradient = tabs->gradientPage();
    QList<QWidget *> controls{page->backgroundType(), page->typeLabel(), page->opacityslider(),
                              page->opacityLabel(), tabs->colorPage()->colorButton(), tabs->colorPage()->colorLabel(),
                              gradient->linearButton(), gradient->circularButton(), gradient->color1(),
                              gradient->color2(), tabs->imagePage()->selectImageButton(),
                              tabs->imagePage()->recentImagesLabel()};
    for (UnifiedTextField *label : gradient->labels())
        controls.append(label);
    return controls;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Q_OBJECT in a source file needs the .moc include at the end of the file.
class TestDigitalBackgroundController : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before each test and each data row, so a fill type or opacity set by one
    // never reaches the next.
    void init() { resetDigitalSettings(); }

    void defaultsShowTheColourPage()
    {
        Shown<DigitalBackgroundController> shown;
        DigitalBackgroundController *page = shown.page;
        QVERIFY(page->enabledCheckBox()->isChecked());
        QCOMPARE(page->backgroundType()->title(), QStringLiteral("Color"));
        QCOMPARE(page->fillTypeView()->selectedIdentifier(), QStringLiteral("color"));
        QVERIFY(page->fillTypeView()->colorPage()->isVisible());
        // The slider counts in percent, as opacitySliderIsPercent checks, so 92 stands for a
        // default opacity of about 0.92.
        QCOMPARE(page->opacityslider()->value(), 92);
    }

    // A choice posts its lower-case name on the digital page's own
    // fill-type name, stores its code, redraws and saves; the tab follows.
    void choosingAFillType_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("redrawCount");
        // The gradient page, brought to the front, stores its style again.
        QTest::newRow("Color") << "Color" << "color" << 0 << 1;
        QTest::newRow("Gradient") << "Gradient" << "gradient" << 1 << 2;
        QTest::newRow("Image") << "Image" << "image" << 2 << 1;
    }
    void choosingAFillType()
    {
        QFETCH(QString, title);
        QFETCH(QString, object);
        QFETCH(int, code);
        QFETCH(int, redrawCount);
        // Starts from a different type than the one picked, so the pick is a real change: code 0
        // starts from 1, code 1 from 2, and code 2 wraps round to 0.
        D::setBackgroundType((code + 1) % 3);
        Shown<DigitalBackgroundController> shown;
        // The settings are loaded, so the set-up above may have saved already. Dropping that
        // leaves the saved check below to the pick alone.
        forgetSavedDigitalSettings();
        NotificationLog log;

        QVERIFY(pick(shown.page->backgroundType(), title));

        QCOMPARE(log.objects(fillTypeName), QVariantList{object});
        QCOMPARE(log.count(QString(notificationAnalogBackgroundPanelChangeFillType)), 0);
        QCOMPARE(D::backgroundType(), code);
        // Builds a list of redrawCount copies, so Gradient expects the background redraw twice.
        // One of the other three digital redraw names among the posts would fail the comparison
        // too.
        QCOMPARE(redraws(log), QStringList(redrawCount, backgroundRedraw));
        QCOMPARE(savedDigitalSettings().value(QStringLiteral("backgroundType")).toInt(), code);
        QCOMPARE(shown.page->fillTypeView()->selectedIdentifier(), object);
    }

    void opacitySliderIsPercent()
    {
        D::setBackgroundOpacity(0.37);
        Shown<DigitalBackgroundController> shown;
        QCOMPARE(shown.page->opacityslider()->value(), 37);
        shown.page->opacityslider()->setValue(50);
        QCOMPARE(D::backgroundOpacity(), 0.5);
    }

    // Off greys every fill control on every fill page, shown or not, and the
    // picture button; the recent grid stays clickable. On brings them back.
    void switchGreysEveryFillControl()
    {
        Shown<DigitalBackgroundController> shown;
        DigitalBackgroundController *page = shown.page;
        NotificationLog log;
        // The background is on by default, so the first click switches it off and the second,
        // further down, switches it on.
        page->enabledCheckBox()->click();
        QCOMPARE(D::backgroundIsEnabled(), false);
        QCOMPARE(log.objects(switchName), QVariantList{0});
        for (QWidget *control : switchedControls(page))
            QVERIFY2(!control->isEnabled(), qPrintable(control->metaObject()->className()));
        // In Qt a widget counts as disabled when a parent is disabled. An enabled host therefore
        // also shows that no parent of it was greyed as a whole.
        QVERIFY(page->fillTypeView()->imagePage()->recentImagesHost()->isEnabled());

        page->enabledCheckBox()->click();
        QCOMPARE(D::backgroundIsEnabled(), true);
        for (QWidget *control : switchedControls(page))
            QVERIFY2(control->isEnabled(), qPrintable(control->metaObject()->className()));
    }

    // The picture button brings the editor down for the digital background.
    void selectImagePresentsTheDigitalEditor()
    {
        PreferencesWindow preferences;
        // Type 2 is the image type, so the picture page is already in front when the page appears.
        D::setBackgroundType(2);
        Shown<DigitalBackgroundController> shown;
        BackgroundPicturePage *picture = shown.page->fillTypeView()->imagePage();
        QVERIFY(picture->isVisible());
        QVERIFY(!picture->imageLabel());
        picture->selectImageButton()->click();
        QPointer<ImageEditorController> editor = preferences.window.findChild<ImageEditorController *>();
        QVERIFY(editor);
        // Any type but digital, so only the arrival can make it digital.
        editor->imageEditor()->setCropType(ImageEditorCropType::analog);
        // Keeps the event loop running while it waits, since the crop type may be set only after
        // the click has returned.
        QTRY_COMPARE(editor->imageEditor()->cropType(), ImageEditorCropType::digital);
    }
};

TEMPELO_TEST_MAIN(TestDigitalBackgroundController)

} // namespace tst_DigitalBackgroundController

#include "tst_DigitalBackgroundController.moc"
