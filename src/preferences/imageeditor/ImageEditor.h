#pragma once

#include "platform/FileWriter.h"
#include "platform/PictureReader.h"
#include "preferences/imageeditor/ImageEditorCropType.h"

#include <QImage>
#include <QLatin1String>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>

class CropFrameView;
class QLabel;
class BorderedButton;
class ImageEditorDelegate;
class Slider;

// Turns a picture into a clock part's picture file. The picture is fitted
// into a square of sizeOfEditor points; a dashed selection (square, or three
// times wider than high for the digital clock) is sized with the zoom slider
// and dragged over it. Cropping copies the selected pixels one to one into
// "clock_" + UUID + ".png" in the data folder, stores that path in the crop
// type's live setting, adds it to the matching recent-image list and asks the
// delegate to close.
//
// Promises: the layout and the crop use the picture being edited, whichever
// way it came in; a picture that cannot be read or has no area is refused
// with a message and changes nothing; a crop whose file could not be written
// stores nothing anywhere and leaves the editor open with a message. Every
// message shows whole: it wraps within the editor's width, between words or
// within a long file name, and the editor grows to hold its lines (eight at
// most, the eighth then ending in "…").
//
// A crop is made and written through PictureWriter, on its thread:
// compressing the PNG of a photograph's largest selection takes seconds, and
// even the smallest selection of one (680 pixels square) a quarter of a
// second. Meanwhile the crop button reads "Saving…" and every control waits;
// a second crop is the same one and changes nothing.
// The crop asked is kept whatever comes meanwhile: an editor closed or gone
// before the write ends still has its picture stored where it goes, and a
// quit waits for the write and stores it.
//
// A file is read through PictureReader: upright, scaled to at most
// UserFile::largestSide, and, unless it is small, on a reader thread, so the
// interface answers while a photograph of hundreds of megabytes is read.
// Meanwhile the editor keeps the picture it had, the controls that act on a
// picture (zoom, selection, crop) wait disabled, a new pick or a picture
// handed in replaces the one being read, and a result that comes after the
// editor closed, or after another pick, is dropped.
//
// Geometry is in the square's own coordinates, y downwards.
class ImageEditor : public QWidget
{
    Q_OBJECT
public:
    // Posted after every stored crop; object [path (String), crop type (Int)].
    static constexpr QLatin1String notificationImageEditorDidFinishCroppingAndSave3i{
        "notificationImageEditorDidFinishCroppingAndSave3i"};

    static constexpr double sizeOfEditor = 374;
    // Picture units the smallest selection covers.
    static constexpr double minImageResolution = 680;
    static constexpr double digitalHeightProportion = 3;
    static constexpr double cornerRadius = 10;

    explicit ImageEditor(QWidget *parent = nullptr);

    ImageEditorDelegate *delegate() const { return m_delegate; }
    void setDelegate(ImageEditorDelegate *delegate) { m_delegate = delegate; }

    ImageEditorCropType cropType() const { return m_cropType; }
    void setCropType(ImageEditorCropType type) { m_cropType = type; }

    QLabel *imageViewForEditing() const { return m_imageView; }
    QWidget *cropImageArea() const { return m_cropArea; }
    Slider *zoomSlider() const { return m_zoomSlider; }
    CropFrameView *roundViewIndicator() const { return m_roundViewIndicator; }
    BorderedButton *selectImageButton() const { return m_selectImageButton; }
    BorderedButton *cancelButton() const { return m_cancelButton; }
    BorderedButton *cropButton() const { return m_cropButton; }
    // Why the last open or crop was refused; empty after a success.
    QLabel *messageLabel() const { return m_messageLabel; }
    QString message() const;

    QImage originalImageEdited() const { return m_original; }
    // The file the picture came from; empty for a picture handed in.
    QString imageURl() const { return m_imageURl; }

    // Fitted picture size (W_e, H_e) and its movement area's offset (d_x, d_y).
    QSizeF imageSizeInEditor() const { return m_imageSizeInEditor; }
    QPointF imageSizeWidhtAndHightDecale() const { return m_offset; }
    // Where the fitted picture is shown.
    QRectF pictureFrame() const { return m_pictureFrame; }
    // The selection's frame, exact (the view sits on whole pixels).
    QRectF selectionFrame() const { return m_selection; }
    // Origin: the smallest allowed selection origin; width and height: the
    // largest allowed right and bottom edges.
    QRectF movementBounds() const { return m_bounds; }

    // The zoom range and value in points (the slider itself counts hundredths).
    double zoomMinimum() const { return m_zoomMinimum; }
    double zoomMaximum() const { return m_zoomMaximum; }
    double zoomValue() const { return m_zoomValue; }

    // Opens a picture file: false (with the message shown) when it is
    // refused at once; true when it opened, or is being read
    // (isOpeningPicture) and pictureOpened will tell.
    bool openImageWithThisURLInEditor(const QString &path);
    // A file is being read; the editor shows the picture it had meanwhile.
    bool isOpeningPicture() const { return m_opening; }
    // A picture dropped on or handed to the editor; name is used in a refusal.
    bool imageHasBeenDropped(const QImage &image, const QString &name = {});
    bool openImageInEditorWithImage(const QImage &image, const QString &name = {});
    void reloadOriginalImageInEditor();
    void revertToOriginalImage();

    // Layout steps, run in this order by every open.
    bool calculateEditorSize();
    void calculateMinSizeForCircleIndicator();
    void putSelectionFrameToCenter();
    // Resizes the selection to width v around its centre, inside its bounds.
    void changeCropSize(double v);
    // Moves the selection as a drag would, kept inside its bounds.
    void moveSelectionTo(QPointF origin);

    // The selected pixels at the picture's own scale.
    QImage croppedImage() const;
    // Writes, stores and dispatches the selection, then closes; see above.
    void cropAndSave();
    // A crop is being written; cropSaved will tell when it is over.
    bool isSaving() const { return m_saving; }
    void cancelAdnsDismissController();
    // Stores path as the crop type's picture and lists it as recent.
    void launcNotificationWithPathToSave(const QString &path);

    // The picture chooser; opens a file dialog unless tests put in their own.
    // The chooser calls done once, with the chosen path or an empty string.
    using PictureChooser = std::function<void(QWidget *parent, std::function<void(const QString &)> done)>;
    static void setPictureChooser(PictureChooser chooser);
    void openImageInEditor();

signals:
    // An open of a file is over: the picture shows, or it was refused and
    // message() tells why.
    void pictureOpened(bool opened);
    // A crop written off the interface thread is over: stored (and the
    // editor asked to close), or not, and message() tells why.
    void cropSaved(bool stored);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool takePicture(const QImage &image, const QString &name);
    // The end of an open of the file at the path.
    bool finishOpening(const QString &path, const PictureReader::Picture &picture);
    // Drops any open in flight; its result will be ignored.
    void forgetOpening();
    void setOpening(bool opening);
    void setSaving(bool saving);
    // Enables what acts on a picture, and the rest, as reading and writing allow.
    void updateControls();
    // The end of the write of a crop to the path.
    void finishSaving(const QString &path, const FileWriter::Outcome &written);
    void refuse(const QString &name);
    void showMessage(const QString &text);
    // Lays the message out in lines and gives the editor the height they need.
    void layOutMessage();
    // The picture's pixels the selection covers; may reach past the picture.
    QRect cropSource() const;
    static QImage cropOf(const QImage &picture, const QRect &source);
    void placeSelectionView();
    void updateSlider();
    QRectF clampedToBounds(QRectF frame) const;
    void closeEditor();

    ImageEditorDelegate *m_delegate = nullptr;
    ImageEditorCropType m_cropType = ImageEditorCropType::analog;

    QWidget *m_cropArea;
    QLabel *m_imageView;
    CropFrameView *m_roundViewIndicator;
    Slider *m_zoomSlider;
    BorderedButton *m_selectImageButton;
    BorderedButton *m_cancelButton;
    BorderedButton *m_cropButton;
    QLabel *m_messageLabel;

    QImage m_original;
    QString m_imageURl;
    QSizeF m_imageSizeInEditor;
    QPointF m_offset;
    QRectF m_pictureFrame;
    QRectF m_selection;
    QRectF m_bounds;
    double m_zoomMinimum = 100;
    double m_zoomMaximum = sizeOfEditor;
    double m_zoomValue = sizeOfEditor / 2;
    bool m_placingSelection = false;
    bool m_opening = false;
    bool m_saving = false;
    bool m_cropHadTheKeys = false;
    // The message as said; the label shows it in lines.
    QString m_message;
    // Counts opens: a read whose number is no longer the last is stale.
    quint64 m_openSerial = 0;
};
