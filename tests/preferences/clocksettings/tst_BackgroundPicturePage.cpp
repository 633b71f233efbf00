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

namespace tst_BackgroundPicturePage {

using namespace clock_type_pages_test;

namespace {

// Each type's background switch, crop type and caption, as its page will
// configure them.
QString backgroundEnabledNotification(ClockType type)
{
    switch (type) {
    case ClockType::Analog:
        return QString(notificationAnalogBackgroundHasBeenEnabledOrDisabled222541);
    case ClockType::Digital:
        return QString(notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92);
    case ClockType::FantasySeconds:
        return QString(notificationFantasySecondsBackgroundHasBeenEnabledOrDisabled047845);
    case ClockType::FantasyMinutes:
        return QString(notificationFantasyMinutesBackgroundHasBeenEnabledOrDisabled4654);
    case ClockType::Hybrid:
        return QString(notificationHybridBackgroundHasBeenEnabledOrDisabled4654);
    case ClockType::Bend:
        return QString(notificationBendBackgroundHasBeenEnabledOrDisabled4654);
    }
    return {};
}

ImageEditorCropType backgroundCropType(ClockType type)
{
    switch (type) {
    case ClockType::Analog:
        return ImageEditorCropType::analog;
    case ClockType::Digital:
        return ImageEditorCropType::digital;
    case ClockType::FantasySeconds:
        return ImageEditorCropType::fantasySeconds;
    case ClockType::FantasyMinutes:
        return ImageEditorCropType::fantasyMinutes;
    case ClockType::Hybrid:
        return ImageEditorCropType::hybrid;
    case ClockType::Bend:
        return ImageEditorCropType::bend;
    }
    return ImageEditorCropType::analog;
}

// Only the analog, hybrid and bend pages name the button.
BackgroundPictureDescriptor backgroundPicture(ClockType type)
{
    BackgroundPictureDescriptor d;
    d.cropType = backgroundCropType(type);
    d.imageCaption = type == ClockType::Analog || type == ClockType::Hybrid || type == ClockType::Bend;
    d.enabledNotification = backgroundEnabledNotification(type);
    d.recentImages = BackgroundPicturePage::hostFor(recentImages(type));
    return d;
}

// Every type, with whether its page names the button.
void everyType()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("imageCaption");
    for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
        QTest::newRow(t.name) << QString::fromLatin1(t.name)
                              << (t.type == ClockType::Analog || t.type == ClockType::Hybrid
                                  || t.type == ClockType::Bend);
}

// Another type's background switch name than this one's.
QString otherTypesSwitch(ClockType type)
{
    return backgroundEnabledNotification(type == ClockType::Bend ? ClockType::Digital : ClockType::Bend);
}

} // namespace

class TestBackgroundPicturePage : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetEveryType(); }

    void titles_data() { everyType(); }
    void titles()
    {
        QFETCH(QString, type);
        QFETCH(bool, imageCaption);
        BackgroundPicturePage page(backgroundPicture(typeNamed(type)));
        QCOMPARE(page.selectImageButton()->title(), QStringLiteral("Select image…"));
        QCOMPARE(page.recentImagesLabel()->text(), QStringLiteral("Recent images"));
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
        QList<QWidget *> greyed{page.selectImageButton(), page.recentImagesLabel()};
        if (page.imageLabel())
            greyed.append(page.imageLabel());
        NotificationCenter &center = NotificationCenter::defaultCenter();

        center.post(otherTypesSwitch(clockType), 0);
        for (QWidget *control : greyed)
            QVERIFY(control->isEnabled());

        center.post(backgroundEnabledNotification(clockType), 0);
        for (QWidget *control : greyed)
            QVERIFY(!control->isEnabled());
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
        SlidingSheet::setDuration(40);
        QWidget window;
        window.resize(900, 640);
        window.show();
        preferencesWindowController() = &window;
        BackgroundPicturePage page(backgroundPicture(clockType));
        page.show();
        page.selectImageButton()->click();
        QPointer<ImageEditorController> editor = window.findChild<ImageEditorController *>();
        QVERIFY(editor);
        // Another crop type, so only the arrival can set the expected one.
        const ImageEditorCropType expected = backgroundCropType(clockType);
        editor->imageEditor()->setCropType(expected == ImageEditorCropType::bend ? ImageEditorCropType::analog
                                                                                 : ImageEditorCropType::bend);
        QTRY_COMPARE(editor->imageEditor()->cropType(), expected);
        preferencesWindowController().clear();
    }
};

TEMPELO_TEST_MAIN(TestBackgroundPicturePage)

} // namespace tst_BackgroundPicturePage

#include "tst_BackgroundPicturePage.moc"
