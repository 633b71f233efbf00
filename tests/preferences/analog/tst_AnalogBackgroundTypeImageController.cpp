/*
 * Checks the image fill page in two respects: how its controls follow the posted background
 * switch, and how its button brings up the image editor. The button depends on the program-wide
 * preferences window pointer, so the cases set or clear that pointer before they click.
 */
#include "../panels/PanelFixture.h"

#include "core/ClockNotifications.h"
#include "ui/windows/SlidingSheet.h"
#include "preferences/analog/AnalogBackgroundTypeImageController.h"
#include "preferences/analog/AnalogLastImagesCollection.h"
#include "preferences/analog/AnalogRecentImagesController.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/windows/AppWindows.h"

#include <QPointer>

namespace tst_AnalogBackgroundTypeImageController {

using namespace panel_test;

class TestAnalogBackgroundTypeImageController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAnalogSettings(); }

    // The background switch greys the button and both captions; the grid of
    // recent pictures stays clickable either way.
    void followsTheBackgroundSwitch_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("on") << QVariant(1) << true;
        QTest::newRow("off") << QVariant(0) << false;
        // Text that does not read as a whole number counts as off, so "1x" greys the controls
        // despite its leading 1.
        QTest::newRow("not an Int") << QVariant(QStringLiteral("1x")) << false;
    }

    void followsTheBackgroundSwitch()
    {
        QFETCH(QVariant, object);
        QFETCH(bool, enabled);
        AnalogBackgroundTypeImageController page;
        // The opposite state goes out first, so the state under test has to cause a change. For
        // "off" the controls are enabled by 1 and then greyed by 0.
        NotificationCenter::defaultCenter().post(notificationAnalogBackgroundHasBeenEnabledOrDisabled222541,
                                                 enabled ? QVariant(0) : QVariant(1));
        NotificationCenter::defaultCenter().post(notificationAnalogBackgroundHasBeenEnabledOrDisabled222541, object);
        QCOMPARE(page.selectImageButton()->isEnabled(), enabled);
        QCOMPARE(page.imageLabel()->isEnabled(), enabled);
        QCOMPARE(page.recentImagesLabel()->isEnabled(), enabled);
        QVERIFY(page.recentImages()->isEnabled());
        QVERIFY(page.recentImages()->recentsImageView()->isEnabled());
    }

    // The button brings the editor down into the preferences window, for the
    // analog background once it has arrived.
    void buttonPresentsTheAnalogEditor()
    {
        // A short slide lets the editor arrive well within the time QTRY_COMPARE keeps trying.
        SlidingSheet::setDuration(40);
        QWidget window;
        window.resize(900, 640);
        window.show();
        preferencesWindowController() = &window;
        AnalogBackgroundTypeImageController page;
        page.show();
        // Any type but analog, so only the arrival can make it analog.
        page.selectImageButton()->click();
        // The editor must already be a descendant of the window right after the click, before the
        // slide has finished. QPointer turns null should the editor be destroyed while events run.
        QPointer<ImageEditorController> editor = window.findChild<ImageEditorController *>();
        QVERIFY(editor);
        // This is set before the event loop runs again. QTRY_COMPARE then processes events, the
        // slide completes, and the type must change from bend to analog.
        editor->imageEditor()->setCropType(ImageEditorCropType::bend);
        QTRY_COMPARE(editor->imageEditor()->cropType(), ImageEditorCropType::analog);
        // The window is a local of this case, so the shared pointer is cleared before the window
        // goes away.
        preferencesWindowController().clear();
    }

    void buttonWithoutWindowShowsNothing()
    {
        // A failed check in another case returns before that case's own clear, so this one does
        // not rely on it.
        preferencesWindowController().clear();
        AnalogBackgroundTypeImageController page;
        page.selectImageButton()->click();
        // allWidgets also lists hidden widgets and those without a parent, so an editor that was
        // created but not shown would fail here too.
        for (QWidget *widget : QApplication::allWidgets())
            QVERIFY(!qobject_cast<ImageEditorController *>(widget));
    }
};

TEMPELO_TEST_MAIN(TestAnalogBackgroundTypeImageController)

} // namespace tst_AnalogBackgroundTypeImageController

#include "tst_AnalogBackgroundTypeImageController.moc"
