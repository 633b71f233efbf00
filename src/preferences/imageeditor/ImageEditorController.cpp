#include "preferences/imageeditor/ImageEditorController.h"

#include "ui/windows/KeyboardCover.h"
#include "ui/windows/SlidingSheet.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/views/OpaqueView.h"

#include <QEvent>
#include <QPointer>

namespace {
// Where the editor comes to rest below the top of the content, and how far
// past its own height it rises when it leaves.
constexpr int topGap = 12;
constexpr int extraLift = 20;
} // namespace

ImageEditorController::ImageEditorController(QWidget *parent)
    : QWidget(parent), m_imageEditor(new ImageEditor(this))
{
    setObjectName(QStringLiteral("imageEditor"));
    setFocusPolicy(Qt::StrongFocus);
    m_imageEditor->setDelegate(this);
    m_imageEditor->move(0, 0);
    setFixedSize(m_imageEditor->size());
    // The editor grows to show a long message whole; the sheet with it.
    m_imageEditor->installEventFilter(this);
    KeyboardCover::install(this, [this] { closeImageEditor(); });
}

ImageEditorController *ImageEditorController::present(ImageEditorCropType type)
{
    return presentIn(SlidingSheet::host(), type);
}

ImageEditorController *ImageEditorController::presentIn(QWidget *host, ImageEditorCropType type)
{
    if (!host)
        return nullptr;
    auto *controller = new ImageEditorController;
    QPointer<ImageEditorController> guard(controller);
    OpaqueView *overlay = SlidingSheet::presentIn(host, controller, topGap, [guard, type] {
        if (!guard)
            return;
        guard->m_imageEditor->setCropType(type);
        guard->m_imageEditor->update();
        // While it slid in, none of its controls was in sight to take the
        // keyboard, so the editor itself held it, with no mark. With no
        // picture yet, choosing one is the first thing to do. Asked of the
        // window, not of the application: a window not yet active gives
        // the keyboard to this button when it becomes so.
        if (guard->window()->focusWidget() == guard)
            guard->m_imageEditor->selectImageButton()->setFocus(Qt::OtherFocusReason);
    });
    controller->setOverlayView(overlay);
    return controller;
}

bool ImageEditorController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imageEditor && event->type() == QEvent::Resize)
        setFixedSize(m_imageEditor->size());
    return QWidget::eventFilter(watched, event);
}

void ImageEditorController::closeImageEditor()
{
    SlidingSheet::dismiss(this, m_overlayView, extraLift);
}
