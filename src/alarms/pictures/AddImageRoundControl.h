#pragma once

#include "alarms/pictures/AlarmImagesCollectionDelegate.h"
#include "alarms/pictures/AlarmPictureCache.h"
#include "platform/UserFile.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class Popover;
class QFileDialog;
class QLabel;
class QScrollArea;
class AlarmImagesCollection;
class FilledView;
class LightButton;
class TopTableFadeLine;

// The picture picker of the alarm editor: a rounded frame showing the alarm's
// picture ("Add Image" while there is none, "Edit" on hover once there is).
// A click opens a popover with the grid of shipped pictures and a "Browse"
// button for a picture file of the user's own, which is copied into the data
// folder under a fresh "custom…" name, so the alarm never depends on the
// user's file staying where it was; a file that is no picture it can show
// (or too large to read) is refused with its reason, and the alarm keeps the
// picture it had. What the picker yields is the picture
// name the alarm stores (`imageName`); every assignment of it shows the
// picture it names and closes the popover.
//
// No picture is decoded on the interface thread: the one named is read
// through AlarmPictureCache, as a copy no larger than the editor shows, and
// the frame shows empty until it is there (pictureArrived). A chosen file
// is measured from its header alone before it is taken.
//
// The control is a Tab stop; Space or Return opens the popover as a click
// does, with the keyboard in the grid, and Esc closes it again.
class AddImageRoundControl : public QWidget, public AlarmImagesCollectionDelegate
{
    Q_OBJECT
public:
    // Asks the user for a file and calls `done` with its path, or with an
    // empty string when the user gives up; `done` may run later.
    using FileChooser = std::function<void(QWidget *parent, std::function<void(const QString &)> done)>;

    explicit AddImageRoundControl(QWidget *parent = nullptr);
    ~AddImageRoundControl() override;

    QColor popoverBackgroundColor() const { return m_popoverBackgroundColor; }
    void setPopoverBackgroundColor(const QColor &color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    QColor topLineColor() const { return m_topLineColor; }
    void setTopLineColor(const QColor &color);
    QColor topLabelColor() const { return m_topLabelColor; }
    void setTopLabelColor(const QColor &color);

    QString defaultImageName() const { return QStringLiteral("defaultAlarm"); }
    QString imageName() const { return m_imageName; }
    // Every assignment shows the named picture (an empty name changes
    // nothing on screen) and, for a picture, closes the popover.
    void setImageName(const QString &name);
    // The picture shown, null while the one named is read; when none is
    // shown or coming, the default one is named (`imageName` is
    // "defaultAlarm" from then on) and given once it is read.
    QImage image();
    // What the frame shows now, null when nothing.
    QImage shownImage() const { return m_shownImage; }
    // The picture named is being read; the frame shows empty meanwhile.
    bool isWaitingForPicture() const { return m_waiting; }
    // A file chosen through "Browse" is still being read and copied.
    bool isTakingPicture() const { return m_taking; }
    // The side of the frames the picture is read for: the editor's summary
    // shows it at this size, larger than the picker itself.
    static constexpr int pictureSide = 106;
    // 1 while the pointer is over the control (in the active window), else 0.
    int state() const { return m_state; }

    Popover *selectIconsPopover() const { return m_popover; }
    FilledView *popoverViewBg() const { return m_popoverViewBg; }
    QScrollArea *scrollViewImages() const { return m_scrollViewImages; }
    AlarmImagesCollection *imagesController() const { return m_imagesController; }
    TopTableFadeLine *topLine() const { return m_topLine; }
    QLabel *topLabel() const { return m_topLabel; }
    LightButton *openImageButton() const { return m_openImageButton; }

    // Back to no picture: empty name, nothing shown, not hovered.
    void reset();
    // The "Browse" action.
    void selectCustomImageForAlarm();
    void imageWasSelected(const QImage &image, const QString &name) override;

    // The labels over the frame, told apart by their object names "11",
    // "12" and "13".
    void initBgLabel();
    void initBgLabelHover();
    void initBgEditLabel();
    void removeLabels();

    qreal cornerRadius() const { return width() * 0.15; }
    static constexpr qreal borderWidth = 1.3;

    // Tests answer the file dialog through this; an empty chooser restores
    // the dialog.
    static void setFileChooser(FileChooser chooser);
    // Shows a refusal to the user; tests record it through this, an empty
    // presenter restores the program's alert over the window.
    using AlertPresenter = std::function<void(QWidget *parent, const QString &message)>;
    static void setAlertPresenter(AlertPresenter presenter);
    // What the user is told when the file at path is no picture the alarm
    // can take: why, in the words every slot uses, then that the alarm
    // keeps its picture.
    static QString refusalMessage(const QString &path, UserFile::Refusal why, const PictureHeader &header = {});

signals:
    void imageNameChanged(const QString &name);
    // The picture named shows now (or nothing, when it could not be read).
    void pictureArrived();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupProperties();
    void setState(int state);
    // The labels that fit the picture, the hover state and the popover.
    void refreshLabels();
    void showImage(const QImage &image);
    // Shows the picture file at the path once it is read; nothing for the
    // empty path.
    void requestPicture(const QString &path);
    void pictureRead(const QString &path, const AlarmPictureCache::Picture &picture);
    void forgetPicture();
    void closePopover();
    // Opens the popover, or closes it when it is open; true when it opened.
    bool togglePopover();
    // Takes the chosen file as the alarm's picture, or tells why not and
    // changes nothing; the file is read and copied off the interface thread.
    void useChosenFile(const QString &path);
    void presentAlert(const QString &message);
    void openFileDialog(std::function<void(const QString &)> done);
    QLabel *makeLabel(const QString &identifier, const QRect &frame, const QString &text, qreal pixelSize,
                      const QString &styleSheet);

    QColor m_popoverBackgroundColor;
    QColor m_borderColor = Qt::white;
    QColor m_topLineColor = Qt::white;
    QColor m_topLabelColor = Qt::white;
    QString m_imageName;
    QImage m_shownImage;
    // The file shown or being read, and the copy held for it.
    QString m_picturePath;
    AlarmPictureCache::Picture m_picture;
    bool m_waiting = false;
    // A copy just taken from the user's file and not yet read, the file it
    // came from and the name the alarm had before: a copy that decodes to
    // nothing is dropped and that name comes back.
    QString m_takenCopy;
    QString m_takenFrom;
    QString m_nameBeforeTaken;
    // A chosen file is being read and copied.
    bool m_taking = false;
    int m_state = 0;

    Popover *m_popover = nullptr;
    FilledView *m_popoverViewBg = nullptr;
    QScrollArea *m_scrollViewImages = nullptr;
    AlarmImagesCollection *m_imagesController = nullptr;
    TopTableFadeLine *m_topLine = nullptr;
    QLabel *m_topLabel = nullptr;
    LightButton *m_openImageButton = nullptr;
    QPointer<QFileDialog> m_dialog;
};
