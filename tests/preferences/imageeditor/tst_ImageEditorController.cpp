#include "ImageEditorFixture.h"

#include "ui/windows/SlidingSheet.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/views/OpaqueView.h"
#include "ui/windows/AppWindows.h"

#include <QPointer>

namespace tst_ImageEditorController {

using namespace editor_test;

class TestImageEditorController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        resetAllClockSettings();
        // Short, but long enough to see the editor before it arrives.
        SlidingSheet::setDuration(40);
    }

    // The crop type arrives with the editor, not before; it rests 12 below
    // the top of the content, centred, over an overlay the size of the host.
    void presentSetsTheCropTypeOnArrival()
    {
        QWidget host;
        host.resize(900, 640);
        host.show();
        QPointer<ImageEditorController> controller =
            ImageEditorController::presentIn(&host, ImageEditorCropType::fantasyMinutesSeconds);
        QVERIFY(controller);
        QCOMPARE(controller->parentWidget(), &host);
        QCOMPARE(controller->imageEditor()->cropType(), ImageEditorCropType::analog);
        QVERIFY(controller->overlayView());
        QCOMPARE(controller->overlayView()->geometry(), host.rect());

        QTRY_COMPARE(controller->imageEditor()->cropType(), ImageEditorCropType::fantasyMinutesSeconds);
        QCOMPARE(controller->pos(), QPoint((host.width() - controller->width()) / 2, 12));
        QCOMPARE(controller->imageEditor()->delegate(), static_cast<ImageEditorDelegate *>(controller.data()));
    }

    void presentWithoutHostShowsNothing()
    {
        preferencesWindowController().clear();
        QVERIFY(!ImageEditorController::present(ImageEditorCropType::analog));
    }

    void closesWithOverlay_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("crop without a picture") << "crop";
    }

    void closesWithOverlay()
    {
        QFETCH(QString, way);
        QWidget host;
        host.resize(900, 640);
        host.show();
        QPointer<ImageEditorController> controller = ImageEditorController::presentIn(&host, ImageEditorCropType::bend);
        QPointer<OpaqueView> overlay = controller->overlayView();
        QTRY_COMPARE(controller->imageEditor()->cropType(), ImageEditorCropType::bend);

        if (way == QLatin1String("esc"))
            QTest::keyClick(controller.data(), Qt::Key_Escape);
        else if (way == QLatin1String("cancel"))
            controller->imageEditor()->cancelButton()->click();
        else
            controller->imageEditor()->cropButton()->click();
        QTRY_VERIFY(!controller);
        QTRY_VERIFY(!overlay);
    }
};

TEMPELO_TEST_MAIN(TestImageEditorController)

} // namespace tst_ImageEditorController

#include "tst_ImageEditorController.moc"
