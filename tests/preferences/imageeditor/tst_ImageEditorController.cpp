#include "ImageEditorFixture.h"

#include "ui/windows/SlidingSheet.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/FocusMark.h"
#include "ui/controls/views/OpaqueView.h"
#include "ui/windows/AppWindows.h"

#include <QPointer>
#include <QPushButton>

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

    // With no picture yet, the crop frame and the zoom have nothing to act
    // on: once the editor has come to rest, the keyboard is on "Select
    // image…", its mark in sight. Waits for the arrival itself (the crop
    // type comes with it), however slow the machine.
    void opensWithTheFocusOnSelectImage()
    {
        QWidget host;
        host.resize(900, 640);
        auto *opener = new QPushButton(QStringLiteral("Open"), &host);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        opener->setFocus();
        QPointer<ImageEditorController> controller = ImageEditorController::presentIn(&host, ImageEditorCropType::bend);
        QVERIFY(controller);
        QTRY_COMPARE_WITH_TIMEOUT(controller->imageEditor()->cropType(), ImageEditorCropType::bend, 60000);
        QCOMPARE(controller->pos(), QPoint((host.width() - controller->width()) / 2, 12));
        BorderedButton *select = controller->imageEditor()->selectImageButton();
        QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() == select,
                                  QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                              : "nothing",
                                  60000);
        QVERIFY(FocusMark::isSeen(select));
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
