#pragma once

#include "preferences/imageeditor/ImageEditorCropType.h"
#include "preferences/imageeditor/ImageEditorDelegate.h"

#include <QPointer>
#include <QWidget>

#include "ui/controls/views/OpaqueView.h"
class ImageEditor;

// The sheet that holds the image editor inside the preferences window. Every
// clock type's picture page presents it with its crop type: it slides down
// over a dimming overlay, and only when it has arrived does the editor take
// the crop type. Esc, Cancel and a stored crop slide it away again; nothing
// of it survives the close but a crop being written, which is stored when
// it is. The sheet is the editor's size, which grows with a long message.
class ImageEditorController : public QWidget, public ImageEditorDelegate
{
    Q_OBJECT
public:
    explicit ImageEditorController(QWidget *parent = nullptr);

    ImageEditor *imageEditor() const { return m_imageEditor; }
    OpaqueView *overlayView() const { return m_overlayView; }
    void setOverlayView(OpaqueView *overlay) { m_overlayView = overlay; }

    // Presents a new editor in the preferences window; none without one.
    static ImageEditorController *present(ImageEditorCropType type);
    // The same inside a given host.
    static ImageEditorController *presentIn(QWidget *host, ImageEditorCropType type);

    void closeImageEditor() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ImageEditor *m_imageEditor;
    QPointer<OpaqueView> m_overlayView;
};
