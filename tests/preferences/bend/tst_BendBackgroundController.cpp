#include "BendPageFixture.h"

#include "preferences/bend/BendBackgroundController.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"
#include "preferences/panels/FillTypeTabView.h"
#include "preferences/panels/RecentImagesHost.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QPointer>

namespace tst_BendBackgroundController {

using namespace bend_page_test;

namespace {

const QString fillTypeName = QString(notificationBendBackgroundPanelChangeFillType);
const QString switchName = QString(notificationBendBackgroundHasBeenEnabledOrDisabled4654);

// Every control the background switch greys: the page's own four, the
// colour page's two, the gradient page's nine and the picture page's three.
QList<QWidget *> switchedControls(BendBackgroundController *page)
{
    BackgroundGradientPage *gradient = page->gradientPage();
    BackgroundPicturePage *picture = page->imagePage();
    QList<QWidget *> controls{page->backgroundType(),        page->typeLabel(),
                              page->opacityslider(),         page->opacityLabel(),
                              page->colorPage()->colorButton(), page->colorPage()->colorLabel(),
                              gradient->linearButton(),      gradient->circularButton(),
                              gradient->color1(),            gradient->color2(),
                              picture->selectImageButton(),  picture->imageLabel(),
                              picture->recentImagesLabel()};
    for (UnifiedTextField *label : gradient->labels())
        controls.append(label);
    return controls;
}

} // namespace

class TestBendBackgroundController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetBendSettings(); }

    // With the defaults: on, "Color", the slider at 92; the colour page in
    // front. Before the page first shows, the gradient page is.
    void defaultsShowTheColourPage()
    {
        BendBackgroundController unshown;
        QCOMPARE(unshown.fillTypeView()->selectedIdentifier(), QStringLiteral("gradient"));

        Shown<BendBackgroundController> shown;
        BendBackgroundController *page = shown.page;
        QVERIFY(page->enabledCheckBox()->isChecked());
        QCOMPARE(page->backgroundType()->title(), QStringLiteral("Color"));
        QCOMPARE(page->fillTypeView()->selectedIdentifier(), QStringLiteral("color"));
        QVERIFY(page->colorPage()->isVisible());
        QCOMPARE(page->opacityslider()->value(), 92);
    }

    // A choice posts its capitalised title on the bend fill-type name, then
    // stores its code, redraws and saves; the tab follows.
    void choosingAFillType_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tab");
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
        QFETCH(QString, tab);
        QFETCH(int, code);
        QFETCH(int, redrawCount);
        B::setBackgroundType((code + 1) % 3);
        Shown<BendBackgroundController> shown;
        forgetSavedBendSettings();
        NotificationLog log;
        // What the code is when the fill type is posted.
        QList<int> codeDuringPost;
        QObject watcher;
        NotificationCenter::defaultCenter().addObserver(
            &watcher, fillTypeName, [&](const Notification &) { codeDuringPost << B::backgroundType(); });

        QVERIFY(pick(shown.page->backgroundType(), title));

        QCOMPARE(log.objects(fillTypeName), QVariantList{title});
        QCOMPARE(codeDuringPost, QList<int>{(code + 1) % 3});
        QCOMPARE(B::backgroundType(), code);
        QCOMPARE(redraws(log), QStringList(redrawCount, backgroundRedraw));
        QCOMPARE(savedBendSettings().value(QStringLiteral("backgroundType")).toInt(), code);
        QCOMPARE(shown.page->fillTypeView()->selectedIdentifier(), tab);
        if (title == QLatin1String("Image"))
            QVERIFY(shown.page->imagePage()->isVisible());
    }

    // Showing the gradient page with style 0 turns the linear button on and
    // stores 0 again: one redraw, one save.
    void gradientPageStoresItsStyleAgain()
    {
        B::setBackgroundType(1);
        Shown<BendBackgroundController> shown;
        BackgroundGradientPage *gradient = shown.page->gradientPage();
        QVERIFY(gradient->isVisible());
        gradient->circularButton()->setChecked(true);
        forgetSavedBendSettings();
        NotificationLog log;
        gradient->hide();
        gradient->show();
        QVERIFY(gradient->linearButton()->isChecked());
        QCOMPARE(B::gradientStyle(), 0);
        QCOMPARE(redraws(log), QStringList{backgroundRedraw});
        QCOMPARE(savedBendSettings().value(QStringLiteral("gradientStyle")), QVariant(0));
    }

    // Off greys every fill control on every fill page, shown or not, and the
    // picture button with both captions; the recent grid stays clickable.
    void switchGreysEveryFillControl()
    {
        Shown<BendBackgroundController> shown;
        BendBackgroundController *page = shown.page;
        NotificationLog log;
        page->enabledCheckBox()->click();
        QCOMPARE(B::backgroundIsEnabled(), false);
        QCOMPARE(log.objects(switchName), QVariantList{0});
        for (QWidget *control : switchedControls(page))
            QVERIFY2(!control->isEnabled(), qPrintable(control->metaObject()->className()));
        QVERIFY(page->imagePage()->recentImagesHost()->isEnabled());

        page->enabledCheckBox()->click();
        QCOMPARE(log.objects(switchName), (QVariantList{0, 1}));
        for (QWidget *control : switchedControls(page))
            QVERIFY2(control->isEnabled(), qPrintable(control->metaObject()->className()));
    }

    // The picture button brings the editor down for the bend background.
    void selectImagePresentsTheBendEditor()
    {
        PreferencesWindow preferences;
        B::setBackgroundType(2);
        Shown<BendBackgroundController> shown;
        BackgroundPicturePage *picture = shown.page->imagePage();
        QVERIFY(picture->isVisible());
        QVERIFY(picture->imageLabel());
        picture->selectImageButton()->click();
        QPointer<ImageEditorController> editor = preferences.window.findChild<ImageEditorController *>();
        QVERIFY(editor);
        // Any type but bend, so only the arrival can make it bend.
        editor->imageEditor()->setCropType(ImageEditorCropType::analog);
        QTRY_COMPARE(editor->imageEditor()->cropType(), ImageEditorCropType::bend);
    }
};

TEMPELO_TEST_MAIN(TestBendBackgroundController)

} // namespace tst_BendBackgroundController

#include "tst_BendBackgroundController.moc"
