/*
 * Builds a picture page for each clock type from one table of expected settings, then checks its
 * captions, how it greys with the type's background switch, and the editor its button opens. The
 * three tests share the rows of everyType, which carry the type as a name that typeNamed turns
 * back into a ClockType. backgroundPicture assembles the page's descriptor from the same table
 * that supplies the expected values. Posts to the notification center stand in for the background
 * switch.
 */
#include "../panels/ClockTypePagesFixture.h"

#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImagesHost.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/SlidingSheet.h"

#include <QPointer>

#include <array>

namespace tst_BackgroundPicturePage {

using namespace clock_type_pages_test;

namespace {

// Each type's background switch, crop type and caption, as its page will
// configure them; only the analog, hybrid and bend pages name the button.
struct PictureRow
{
    ClockType type;
    QLatin1String backgroundSwitch;
    ImageEditorCropType cropType;
    bool imageCaption;
};

// Rows are picked by clockTypeIndex, not by searching for the type, so their order must follow
// that index. The table is static, which keeps the returned reference valid after the call.
const PictureRow &pictureRow(ClockType type)
{
    // The array's size is fixed by clockTypeCount: a surplus row would not compile, but a left-out
    // one would silently become a value-initialised row.
    static const std::array<PictureRow, clockTypeCount> rows{{
        {ClockType::Analog, notificationAnalogBackgroundHasBeenEnabledOrDisabled222541, ImageEditorCropType::analog,
         true},
        {ClockType::Digital, notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92,
         ImageEditorCropType::digital, false},
        {ClockType::FantasySeconds, notificationFantasySecondsBackgroundHasBeenEnabledOrDisabled047845,
         ImageEditorCropType::fantasySeconds, false},
        {ClockType::FantasyMinutes, notificationFantasyMinutesBackgroundHasBeenEnabledOrDisabled4654,
         ImageEditorCropType::fantasyMinutes, false},
        {ClockType::Hybrid, notificationHybridBackgroundHasBeenEnabledOrDisabled4654, ImageEditorCropType::hybrid,
         true},
        {ClockType::Bend, notificationBendBackgroundHasBeenEnabledOrDisabled4654, ImageEditorCropType::bend, true},
    }};
    return rows[size_t(clockTypeIndex(type))];
}

QString backgroundEnabledNotification(ClockType type)
{
    return QString(pictureRow(type).backgroundSwitch);
}

BackgroundPictureDescriptor backgroundPicture(ClockType type)
{
    BackgroundPictureDescriptor d;
    d.cropType = pictureRow(type).cropType;
    d.imageCaption = pictureRow(type).imageCaption;
    d.enabledNotification = backgroundEnabledNotification(type);
    // The host is made from the type's own recent images, which is what titles() later recognises
    // by the grid's selected notification.
    d.recentImages = BackgroundPicturePage::hostFor(recentImages(type));
    return d;
}

// Every type, with whether its page names the button.
void everyType()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("imageCaption");
    for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
        QTest::newRow(t.name) << QString::fromLatin1(t.name) << pictureRow(t.type).imageCaption;
}

// Another type's background switch name than this one's.
QString otherTypesSwitch(ClockType type)
{
    // Bend's switch serves for the other types, and Bend itself gets Digital's, so the result is
    // never the type's own switch.
    return backgroundEnabledNotification(type == ClockType::Bend ? ClockType::Digital : ClockType::Bend);
}

} // namespace

class TestBackgroundPicturePage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row as well, so no row starts from settings left by the
    // one before.
    void init() { resetEveryType(); }

    void titles_data() { everyType(); }
    void titles()
    {
        QFETCH(QString, type);
        QFETCH(bool, imageCaption);
        BackgroundPicturePage page(backgroundPicture(typeNamed(type)));
        QCOMPARE(page.selectImageButton()->title(), QStringLiteral("Select image…"));
        QCOMPARE(page.recentImagesLabel()->text(), QStringLiteral("Recent images"));
        // A page without the caption has no label object at all, so imageLabel() must be checked
        // for null before use.
        QCOMPARE(page.imageLabel() != nullptr, imageCaption);
        if (imageCaption)
            QCOMPARE(page.imageLabel()->text(), QStringLiteral("Background image"));
        // The host shows the type's own grid.
        QCOMPARE(page.recentImagesHost()->recentsImageView()->descriptor().selectedNotification,
                 recentImages(typeNamed(type)).selectedNotification);
    }

    // The page greys with its own type's background switch and no other's;
    // the grid of recent pictures stays clickable either way.
    void followsItsTypesSwitch_data() { everyType(); }
    void followsItsTypesSwitch()
    {
        QFETCH(QString, type);
        const ClockType clockType = typeNamed(type);
        BackgroundPicturePage page(backgroundPicture(clockType));
        // Two controls for a type such as Digital, three for Analog, whose page also has the image
        // label.
        QList<QWidget *> greyed{page.selectImageButton(), page.recentImagesLabel()};
        if (page.imageLabel())
            greyed.append(page.imageLabel());
        NotificationCenter &center = NotificationCenter::defaultCenter();

        // Posted first, while the controls are still enabled, so a page listening to the wrong
        // switch would be seen to grey.
        center.post(otherTypesSwitch(clockType), 0);
        for (QWidget *control : greyed)
            QVERIFY(control->isEnabled());

        // An object of 0 means the background is off, and 1 below means it is on again.
        center.post(backgroundEnabledNotification(clockType), 0);
        for (QWidget *control : greyed)
            QVERIFY(!control->isEnabled());
        // A Qt widget inside a disabled parent reports itself disabled, so this also shows that
        // the page greys single controls and not itself as a whole.
        QVERIFY(page.recentImagesHost()->isEnabled());
        QVERIFY(page.recentImagesHost()->recentsImageView()->isEnabled());

        center.post(backgroundEnabledNotification(clockType), 1);
        for (QWidget *control : greyed)
            QVERIFY(control->isEnabled());
    }

    // The button brings the editor down into the preferences window, for
    // the type's background once it has arrived.
    void buttonPresentsTheEditorForItsType_data() { everyType(); }
    void buttonPresentsTheEditorForItsType()
    {
        QFETCH(QString, type);
        const ClockType clockType = typeNamed(type);
        // Short enough for the slide to end well within the wait below, yet not zero, so the crop
        // type can be changed before the editor arrives.
        SlidingSheet::setDuration(40);
        QWidget window;
        window.resize(900, 640);
        window.show();
        // The accessor returns a reference to a shared handle. It has to name this window before
        // the click, since the editor is then looked for among the window's children.
        preferencesWindowController() = &window;
        BackgroundPicturePage page(backgroundPicture(clockType));
        page.show();
        page.selectImageButton()->click();
        // Found without waiting: the editor must exist as soon as click() returns, even though its
        // slide has only begun.
        QPointer<ImageEditorController> editor = window.findChild<ImageEditorController *>();
        QVERIFY(editor);
        // Another crop type, so only the arrival can set the expected one.
        const ImageEditorCropType expected = pictureRow(clockType).cropType;
        // Bend rows are set to analog and the others to bend, so the value always differs from the
        // expected one.
        editor->imageEditor()->setCropType(expected == ImageEditorCropType::bend ? ImageEditorCropType::analog
                                                                                 : ImageEditorCropType::bend);
        // Keeps the event loop running while it polls, which lets the slide finish and the arrival
        // set the crop type.
        QTRY_COMPARE(editor->imageEditor()->cropType(), expected);
        // The window is a local, so the shared handle is emptied before the window is destroyed.
        preferencesWindowController().clear();
    }
};

TEMPELO_TEST_MAIN(TestBackgroundPicturePage)

} // namespace tst_BackgroundPicturePage

#include "tst_BackgroundPicturePage.moc"
