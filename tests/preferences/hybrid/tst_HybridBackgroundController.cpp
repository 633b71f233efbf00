/*
 * Works the hybrid clock's background settings by choices, clicks and presses, and compares the
 * live settings, the saved ones and the notifications posted. init() puts every hybrid setting
 * back to its default and marks the settings as loaded, so that a change is saved as well. A
 * NotificationLog holds what is posted during its own life: made before a page it catches the
 * posts of the opening, made after it only those of the gesture. For the same reason the tests
 * forget the saved settings just before the gesture whose saving they check.
 */
#include "../panels/ClockTypePagesFixture.h"
#include "ButtonEvents.h"
#include "HybridPageFixture.h"

#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/hybrid/HybridBackgroundController.h"
#include "preferences/hybrid/HybridBackgroundFillType.h"
#include "preferences/hybrid/HybridSettingsDescriptors.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImagesHost.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QLabel>
#include <QPointer>

namespace tst_HybridBackgroundController {

using namespace hybrid_page_test;
using clock_type_pages_test::Pictures;
using Shared = RecentImageHistoryAnalog;

namespace {

// Posts under the first name carry the fill type in lower case, such as "gradient"; posts under
// the second carry 1 for on and 0 for off.
const QString fillTypeName = QString(notificationHybridBackgroundPanelChangeFillType);
const QString switchName = QString(notificationHybridBackgroundHasBeenEnabledOrDisabled4654);

} // namespace

class TestHybridBackgroundController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetHybridSettings(); }

    // The hybrid defaults: on, a colour at 95 percent.
    void defaultsShowTheColourPage()
    {
        // Made before the page, because the posts checked below are sent while the page is built
        // and shown.
        NotificationLog log;
        Shown<HybridBackgroundController> shown;
        HybridBackgroundController *page = shown.page;
        QVERIFY(page->enabledCheckBox()->isChecked());
        QCOMPARE(page->backgroundType()->title(), QStringLiteral("Color"));
        QCOMPARE(page->fillTypeView()->selectedIdentifier(), QStringLiteral("color"));
        QVERIFY(page->fillTypeView()->colorPage()->isVisible());
        QCOMPARE(page->opacityslider()->value(), 95);
        QCOMPARE(log.objects(switchName), QVariantList{1});
        const QVariantList fillTypes = log.objects(fillTypeName);
        // The loop would pass on an empty list, so this comes first. How often the fill type is
        // posted on opening is left open; only its value is fixed.
        QVERIFY(!fillTypes.isEmpty());
        for (const QVariant &object : fillTypes)
            QCOMPARE(object.toString(), QStringLiteral("color"));
    }

    // A choice posts its lower-case name on the hybrid name, stores its
    // code, redraws and saves; the tab follows.
    void choosingAFillType_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("code");
        QTest::newRow("Color") << "Color" << "color" << 0;
        QTest::newRow("Gradient") << "Gradient" << "gradient" << 1;
        QTest::newRow("Image") << "Image" << "image" << 2;
    }
    void choosingAFillType()
    {
        QFETCH(QString, title);
        QFETCH(QString, object);
        QFETCH(int, code);
        // Starts from another type, 0 from 1, 1 from 2 and 2 from 0, so that the pick is a real
        // change in every row.
        H::setBackgroundType((code + 1) % 3);
        Shown<HybridBackgroundController> shown;
        // Setting the start type may already have saved something. Cleared here, the code read
        // back below can only come from the pick.
        forgetSavedHybridSettings();
        NotificationLog log;

        QVERIFY(pick(shown.page->backgroundType(), title));

        // Exactly one post: the tab that follows the choice must not post it a second time.
        QCOMPARE(log.objects(fillTypeName), QVariantList{object});
        QCOMPARE(H::backgroundType(), code);
        QVERIFY(redraws(log).contains(backgroundRedraw));
        QCOMPARE(savedHybridSettings().value(QStringLiteral("backgroundType")).toInt(), code);
        QCOMPARE(shown.page->fillTypeView()->selectedIdentifier(), object);
        // Only code 2 expects the image page on show; the other two rows check that it is hidden.
        QCOMPARE(shown.page->fillTypeView()->imagePage()->isVisible(), code == 2);
    }

    // Off greys the fill controls on every fill page; on brings them back.
    void switchGreysTheFillControls()
    {
        Shown<HybridBackgroundController> shown;
        HybridBackgroundController *page = shown.page;
        HybridBackgroundFillType *tabs = page->fillTypeView();
        // Controls from all three fill pages, though only the colour page is on show. isEnabled()
        // does not depend on visibility, so there is no need to change the fill type.
        const QList<QWidget *> controls{page->backgroundType(),
                                        page->opacityslider(),
                                        tabs->colorPage()->colorButton(),
                                        tabs->gradientPage()->color1(),
                                        tabs->imagePage()->selectImageButton(),
                                        tabs->imagePage()->recentImagesLabel()};
        // Made after the page, or the 1 posted on opening would stand before the 0 expected below.
        NotificationLog log;
        page->enabledCheckBox()->click();
        QCOMPARE(H::backgroundIsEnabled(), false);
        QCOMPARE(log.objects(switchName), QVariantList{0});
        for (QWidget *control : controls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->metaObject()->className()));
        page->enabledCheckBox()->click();
        for (QWidget *control : controls)
            QVERIFY2(control->isEnabled(), qPrintable(control->metaObject()->className()));
    }

    // The picture button brings the editor down for the hybrid background;
    // the page has no caption beside the button.
    void selectImagePresentsTheHybridEditor()
    {
        // The window has to exist before the click, since the editor is looked for among its
        // children.
        PreferencesWindow preferences;
        // Set before the page is made, so that it opens with the image page on show and the button
        // can be clicked at once.
        H::setBackgroundType(2);
        Shown<HybridBackgroundController> shown;
        BackgroundPicturePage *picture = shown.page->fillTypeView()->imagePage();
        QVERIFY(picture->isVisible());
        QVERIFY(!picture->imageLabel());
        picture->selectImageButton()->click();
        // The editor is looked for without a wait, so it has to exist when click() returns. A
        // QPointer turns null should the editor be deleted while events run below.
        QPointer<ImageEditorController> editor = preferences.window.findChild<ImageEditorController *>();
        QVERIFY(editor);
        // Set to a wrong type on purpose: hybrid can then only come from a step that presenting
        // the editor takes later, in the event loop, and not from a value that was there already.
        editor->imageEditor()->setCropType(ImageEditorCropType::analog);
        QTRY_COMPARE(editor->imageEditor()->cropType(), ImageEditorCropType::hybrid);
    }

    // A pick in the hybrid grid becomes the hybrid picture, is posted with
    // its path, and goes to the front of the shared list the other faces'
    // grids show; the page keeps one grid however often it shows.
    void pickMovesToTheFrontOfTheSharedList()
    {
        Pictures pictures;
        const QStringList paths = pictures.make(3);
        Shared::saveRecentImages(paths);
        BackgroundPicturePage page(HybridSettingsDescriptors::picture());
        page.resize(462, 300);
        page.show();
        page.hide();
        page.show();
        QCOMPARE(page.findChildren<RecentImageGrid *>().size(), 1);
        RecentImageGrid *grid = page.recentImagesHost()->recentsImageView();
        // The cells may come after the page is shown, and at(2) below needs all three.
        QTRY_COMPARE(grid->cells().size(), 3);
        // The saved settings and the log start here, so building and showing the page leave no
        // trace in the checks below.
        forgetSavedHybridSettings();
        NotificationLog log;

        // The press goes to the grid itself, at the centre of the third cell, and is enough to
        // pick: no release is sent.
        button_events::mouse(grid, QEvent::MouseButtonPress, grid->cells().at(2)->geometry().center());

        // The picked path moves and is not added a second time: 0, 1, 2 becomes 2, 0, 1, and the
        // other two keep their order.
        QCOMPARE(Shared::loadRecentImages(), (QStringList{paths[2], paths[0], paths[1]}));
        QCOMPARE(H::backgroundImagePath(), paths[2]);
        QCOMPARE(savedHybridSettings().value(QStringLiteral("backgroundImagePath")).toString(), paths[2]);
        QCOMPARE(log.objects(QString(notificationImageHybridHistoryHasSelected0590)), QVariantList{paths[2]});
        // The list is shared but the notification is not: under the analog name, this pick would
        // be announced as one made for another face.
        QCOMPARE(log.count(QString(notificationImageHistoryAnalogHasSelected)), 0);
    }
};

TEMPELO_TEST_MAIN(TestHybridBackgroundController)

} // namespace tst_HybridBackgroundController

#include "tst_HybridBackgroundController.moc"
