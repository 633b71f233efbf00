#include "preferences/imageeditor/ImageEditor.h"

#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/NotificationCenter.h"
#include "platform/PictureWriter.h"
#include "platform/UserFile.h"
#include "platform/UserNotifications.h"
#include "preferences/imageeditor/ImageEditorDelegate.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImageHistoryDigital.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"
#include "settings/DigitalClockPreferences.h"
#include "settings/FantasyPreferences.h"
#include "settings/HybridClockPreferences.h"
#include "settings/LiveSettings.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/views/CropFrameView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/OpenFilePanel.h"
#include "ui/theme/Ink.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int margin = 20;
constexpr int gap = 12;
constexpr int sliderHeight = 21;
constexpr int buttonHeight = 24;
constexpr int messageHeight = 34;
// A message longer than this many lines (a path of hundreds of folders)
// ends its last one in an ellipsis.
constexpr int mostMessageLines = 8;
constexpr int sliderScale = 100; // the slider counts hundredths of a point

// Where a crop type's picture goes: one live setting, whose own change
// handler reloads or redraws the part and saves; and the recent list.
struct Destination {
    LiveSettings &(*live)();
    int setting;
    bool digitalList;
};

const std::array<Destination, imageEditorCropTypeCount> &destinations()
{
    using FS = FantasySecondsPreferences;
    using FM = FantasyMinutesPreferences;
    static const std::array<Destination, imageEditorCropTypeCount> table{{
        {&AnalogClockPreferences::live, AnalogClockPreferences::BackgroundImagePath, false},
        {&DigitalClockPreferences::live, DigitalClockPreferences::BackgroundImagePath, true},
        {&FS::live, FS::BackgroundImagePath, false},
        {&FS::live, FS::HourImagePath, false},
        {&FS::live, FS::MinutesImagePath, false},
        {&FS::live, FS::WeekDaysImagePath, false},
        {&FM::live, FM::BackgroundImagePath, false},
        {&FM::live, FM::HourImagePath, false},
        {&FM::live, FM::SecondImagePath, false},
        {&FM::live, FM::WeekDaysImagePath, false},
        {&HybridClockPreferences::live, HybridClockPreferences::BackgroundImagePath, false},
        {&BendClockPreferences::live, BendClockPreferences::BackgroundImagePath, false},
    }};
    return table;
}

ImageEditor::PictureChooser &pictureChooser()
{
    static ImageEditor::PictureChooser chooser;
    return chooser;
}

void fileDialogChooser(QWidget *parent, std::function<void(const QString &)> done)
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    OpenFilePanel::open(parent, QStringLiteral("Choose a picture"),
                        QStringLiteral("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))),
                        QStandardPaths::PicturesLocation, std::move(done));
}

BorderedButton *makeButton(const QString &title, QWidget *parent)
{
    auto *button = new BorderedButton(parent);
    button->setTitle(title);
    return button;
}

const QString &cropTitle()
{
    static const QString title = QStringLiteral("Crop and save");
    return title;
}

// Stores path as the crop type's picture and lists it as recent: the end of
// every crop, the editor's or one that outlived it.
void storeCrop(const QString &path, ImageEditorCropType type)
{
    NotificationCenter::defaultCenter().post(ImageEditor::notificationImageEditorDidFinishCroppingAndSave3i,
                                             QVariantList{path, int(type)});
    const Destination &to = destinations()[size_t(type)];
    // The setting's own handler reloads or redraws the part and saves.
    to.live().setText(to.setting, path);
    if (to.digitalList)
        RecentImageHistoryDigital::addRecentImage(path);
    else
        RecentImageHistoryAnalog::addRecentImage(path);
}

QString notSavedSentence(const QString &reason)
{
    return QStringLiteral("The picture could not be saved: %1.").arg(reason);
}

// The text in lines of at most width pixels: broken between words, or
// anywhere within a word (a file name, a path) wider than a line.
QStringList linesOf(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);
            lines.append(shown);
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines.append(QString());
    }
    return lines;
}

} // namespace

ImageEditor::ImageEditor(QWidget *parent)
    : QWidget(parent),
      m_cropArea(new QWidget(this)),
      m_imageView(new QLabel(m_cropArea)),
      m_roundViewIndicator(new CropFrameView(m_cropArea)),
      m_zoomSlider(new Slider(this)),
      m_selectImageButton(makeButton(QStringLiteral("Select image…"), this)),
      m_cancelButton(makeButton(QStringLiteral("Cancel"), this)),
      m_cropButton(makeButton(cropTitle(), this)),
      m_messageLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("TPImageEditor"));
    setAcceptDrops(true);
    // The buttons take their inks from the panel colour the editor paints.
    // The message's red too, taken as far as it must be to read on that colour.
    const auto nameGround = [this] {
        const QColor ground = InterfaceColors::preferencesLeftBackground();
        Ink::setGround(this, ground);
        QPalette messagePalette = m_messageLabel->palette();
        messagePalette.setColor(QPalette::WindowText, Ink::on(ground, QColor(255, 90, 80)));
        m_messageLabel->setPalette(messagePalette);
    };
    Ink::follow(this, nameGround);
    ButtonSupport::observe(this, InterfaceColorNotification::leftPanel, nameGround);
    const int side = int(sizeOfEditor);
    const int width = side + 2 * margin;
    m_cropArea->setGeometry(margin, margin, side, side);
    m_cropArea->setAutoFillBackground(true);
    QPalette areaPalette = m_cropArea->palette();
    areaPalette.setColor(QPalette::Window, QColor(0, 0, 0, 60));
    m_cropArea->setPalette(areaPalette);
    m_imageView->setScaledContents(true);
    m_imageView->setGeometry(0, 0, 0, 0);
    m_roundViewIndicator->setStrokeColor(Qt::white);
    m_roundViewIndicator->installEventFilter(this);

    int y = margin + side + gap;
    m_zoomSlider->setOrientation(Qt::Horizontal);
    m_zoomSlider->setGeometry(margin, y, side, sliderHeight);
    y += sliderHeight + gap;
    m_selectImageButton->setGeometry(margin, y, 120, buttonHeight);
    m_cropButton->setGeometry(margin + side - 110, y, 110, buttonHeight);
    m_cancelButton->setGeometry(margin + side - 110 - 8 - 80, y, 80, buttonHeight);
    y += buttonHeight + 8;
    m_messageLabel->setGeometry(margin, y, side, messageHeight);
    // Broken into lines here, so that a long file name wraps too.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messageLabel->installEventFilter(this);
    setFixedSize(width, y + messageHeight + 8);

    connect(m_zoomSlider, &QSlider::valueChanged, this, [this](int value) {
        changeCropSize(double(value) / sliderScale);
    });
    connect(m_selectImageButton, &QAbstractButton::clicked, this, [this] { openImageInEditor(); });
    connect(m_cancelButton, &QAbstractButton::clicked, this, [this] { cancelAdnsDismissController(); });
    connect(m_cropButton, &QAbstractButton::clicked, this, [this] { cropAndSave(); });

    // Before any picture: the whole square, the selection at half of it.
    m_bounds = QRectF(0, 0, sizeOfEditor, sizeOfEditor);
    m_selection = QRectF(0, 0, m_zoomValue, m_zoomValue);
    updateSlider();
    putSelectionFrameToCenter();
}

QString ImageEditor::message() const
{
    return m_message;
}

void ImageEditor::showMessage(const QString &text)
{
    m_message = text;
    layOutMessage();
}

void ImageEditor::layOutMessage()
{
    const int width = m_messageLabel->width();
    QStringList lines = linesOf(m_message, m_messageLabel->font(), width);
    if (lines.size() > mostMessageLines) {
        lines.resize(mostMessageLines);
        lines.last() = m_messageLabel->fontMetrics().elidedText(lines.last() + QChar(0x2026), Qt::ElideRight, width);
    }
    const QString shown = m_message.isEmpty() ? QString() : lines.join(QLatin1Char('\n'));
    if (m_messageLabel->text() != shown)
        m_messageLabel->setText(shown);
    const int height = std::max(messageHeight, m_messageLabel->sizeHint().height());
    m_messageLabel->resize(width, height);
    // The editor grows with its message and shrinks back once it is gone.
    const QSize size(this->width(), m_messageLabel->y() + height + 8);
    if (size != this->size())
        setFixedSize(size);
}

void ImageEditor::refuse(const QString &name)
{
    showMessage(UserFile::refusalSentence(name, UserFile::Refusal::NotAPicture));
}

bool ImageEditor::openImageWithThisURLInEditor(const QString &path)
{
    // A new pick replaces one still being read.
    forgetOpening();
    const quint64 serial = m_openSerial;
    if (const std::optional<PictureReader::Picture> now = PictureReader::readIfSmall(path))
        return finishOpening(path, *now);
    setOpening(true);
    PictureReader::readLater(path, QSize(), this, [this, serial, path](const PictureReader::Picture &picture) {
        if (serial == m_openSerial)
            finishOpening(path, picture);
    });
    return true;
}

bool ImageEditor::finishOpening(const QString &path, const PictureReader::Picture &picture)
{
    setOpening(false);
    bool opened = false;
    if (picture.why != UserFile::Refusal::None || picture.image.isNull())
        showMessage(UserFile::refusalSentence(path, picture.why, picture.header));
    else if (takePicture(picture.image, QFileInfo(path).fileName()))
        opened = true;
    if (opened)
        m_imageURl = path;
    emit pictureOpened(opened);
    return opened;
}

void ImageEditor::forgetOpening()
{
    ++m_openSerial;
    setOpening(false);
}

void ImageEditor::setOpening(bool opening)
{
    m_opening = opening;
    updateControls();
    if (opening)
        showMessage(QString());
}

void ImageEditor::setSaving(bool saving)
{
    // The button the crop was asked by has the keyboard again should the
    // write fail, as it had before it waited, disabled.
    if (saving)
        m_cropHadTheKeys = window()->focusWidget() == m_cropButton;
    m_saving = saving;
    m_cropButton->setTitle(saving ? QStringLiteral("Saving\u2026") : cropTitle());
    // While a crop is written, every control waits: the picture and its
    // selection are those asked for, and the crop can no longer be taken back.
    m_selectImageButton->setEnabled(!saving);
    m_cancelButton->setEnabled(!saving);
    updateControls();
    if (!saving && m_cropHadTheKeys)
        m_cropButton->setFocus(Qt::OtherFocusReason);
}

void ImageEditor::updateControls()
{
    // What acts on a picture waits for the one being read (Select image…
    // and Cancel stay, so the user may pick again or leave), and for a crop
    // being written.
    const bool picture = !m_opening && !m_saving;
    m_zoomSlider->setEnabled(picture);
    m_roundViewIndicator->setEnabled(picture);
    m_cropButton->setEnabled(picture);
}

bool ImageEditor::imageHasBeenDropped(const QImage &image, const QString &name)
{
    forgetOpening();
    if (!takePicture(image, name))
        return false;
    m_imageURl.clear();
    return true;
}

bool ImageEditor::openImageInEditorWithImage(const QImage &image, const QString &name)
{
    return imageHasBeenDropped(image, name);
}

bool ImageEditor::takePicture(const QImage &image, const QString &name)
{
    // No area, no fitting: such a picture changes nothing.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        refuse(name);
        return false;
    }
    m_original = image;
    m_original.setDevicePixelRatio(1);
    showMessage(QString());
    calculateEditorSize();
    calculateMinSizeForCircleIndicator();
    putSelectionFrameToCenter();
    return true;
}

void ImageEditor::reloadOriginalImageInEditor()
{
    if (!m_imageURl.isEmpty())
        openImageWithThisURLInEditor(m_imageURl);
}

void ImageEditor::revertToOriginalImage()
{
    if (m_original.isNull())
        return;
    m_imageView->setPixmap(QPixmap::fromImage(m_original));
}

bool ImageEditor::calculateEditorSize()
{
    if (m_original.isNull() || m_original.width() <= 0 || m_original.height() <= 0)
        return false;
    const double S = sizeOfEditor;
    const double w = m_original.width();
    const double h = m_original.height();
    const bool landscape = w > h;
    const double We = landscape ? S : w * S / h;
    const double He = landscape ? h * S / w : S;
    m_imageSizeInEditor = QSizeF(We, He);

    if (m_cropType == ImageEditorCropType::digital)
        m_zoomMaximum = std::min(We, digitalHeightProportion * He);
    else
        m_zoomMaximum = landscape ? He : We;

    m_pictureFrame = landscape ? QRectF(0, (S - He) * 0.5, We, He) : QRectF((S - We) * 0.5, 0, We, He);
    m_imageView->setGeometry(m_pictureFrame.toAlignedRect().intersected(m_cropArea->rect()));
    m_imageView->setPixmap(QPixmap::fromImage(
        m_original.scaled(m_imageView->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));

    // The whole points left over, halved with the remainder dropped.
    const double d = double(int(std::floor(landscape ? S - He : S - We)) / 2);
    m_offset = landscape ? QPointF(0, d) : QPointF(d, 0);
    m_bounds = landscape ? QRectF(0, d, S, He + d) : QRectF(d, 0, We + d, S);
    m_roundViewIndicator->setSuperFrame(m_bounds);
    return true;
}

void ImageEditor::calculateMinSizeForCircleIndicator()
{
    if (m_original.isNull())
        return;
    const double w = m_original.width();
    const double h = m_original.height();
    if (h < minImageResolution || w < minImageResolution) {
        m_zoomMinimum = m_zoomMaximum - 2;
    } else {
        const double L = w > h ? w : h;
        m_zoomMinimum = sizeOfEditor / (L / minImageResolution);
    }
    // A sliver of a picture still needs a selection with an area.
    m_zoomMinimum = std::max(m_zoomMinimum, std::min(m_zoomMaximum, 1.0));
    m_zoomValue = m_zoomMinimum;
    updateSlider();
    changeCropSize(m_zoomMinimum);
}

void ImageEditor::putSelectionFrameToCenter()
{
    QRectF frame = m_selection;
    frame.moveTopLeft(QPointF((sizeOfEditor - frame.width()) / 2, (sizeOfEditor - frame.height()) / 2));
    // The movement area sits on whole points, the picture may not: keep the
    // centred frame inside it so the crop never reaches past the picture.
    m_selection = clampedToBounds(frame);
    placeSelectionView();
}

QRectF ImageEditor::clampedToBounds(QRectF frame) const
{
    double x = std::min(frame.x(), m_bounds.width() - frame.width());
    double y = std::min(frame.y(), m_bounds.height() - frame.height());
    x = std::max(m_bounds.x(), x);
    y = std::max(m_bounds.y(), y);
    frame.moveTopLeft(QPointF(x, y));
    return frame;
}

void ImageEditor::changeCropSize(double v)
{
    const double h = m_selection.height();
    const double w = m_selection.width();
    const double newHeight = m_cropType == ImageEditorCropType::digital ? v / digitalHeightProportion : v;
    const double dx = (v - w) / 2;
    const double dy = (newHeight - h) / 2;
    // Grows around the centre; the far limit is applied last.
    double x = std::max(m_bounds.x(), m_selection.x() - dx);
    if (x > m_bounds.width() - v)
        x = m_bounds.width() - v;
    double y = std::max(m_bounds.y(), m_selection.y() - dy);
    if (y > m_bounds.height() - newHeight)
        y = m_bounds.height() - newHeight;
    m_selection = QRectF(x, y, v, newHeight);
    m_zoomValue = v;
    placeSelectionView();
}

void ImageEditor::moveSelectionTo(QPointF origin)
{
    QRectF frame = m_selection;
    frame.moveTopLeft(origin);
    m_selection = clampedToBounds(frame);
    placeSelectionView();
}

void ImageEditor::placeSelectionView()
{
    m_placingSelection = true;
    m_roundViewIndicator->setGeometry(qRound(m_selection.x()), qRound(m_selection.y()), qRound(m_selection.width()),
                                      qRound(m_selection.height()));
    m_placingSelection = false;
}

void ImageEditor::updateSlider()
{
    const QSignalBlocker blocker(m_zoomSlider);
    m_zoomSlider->setRange(int(std::lround(m_zoomMinimum * sliderScale)),
                           int(std::lround(m_zoomMaximum * sliderScale)));
    m_zoomSlider->setValue(int(std::lround(m_zoomValue * sliderScale)));
}

bool ImageEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_messageLabel && event->type() == QEvent::FontChange)
        layOutMessage();
    // A drag moves the frame view on whole pixels; the selection follows it.
    // A move that only puts the view where the selection already is (also
    // one delivered late, when the editor is first shown) keeps the exact
    // selection.
    if (watched == m_roundViewIndicator && event->type() == QEvent::Move && !m_placingSelection
        && m_roundViewIndicator->pos() != QPoint(qRound(m_selection.x()), qRound(m_selection.y()))) {
        QRectF frame = m_selection;
        frame.moveTopLeft(m_roundViewIndicator->pos());
        m_selection = clampedToBounds(frame);
    }
    return QWidget::eventFilter(watched, event);
}

QImage ImageEditor::croppedImage() const
{
    return cropOf(m_original, cropSource());
}

QRect ImageEditor::cropSource() const
{
    if (m_original.isNull() || m_imageSizeInEditor.isEmpty() || m_selection.width() <= 0)
        return {};
    const double iw = m_original.width();
    const double ih = m_original.height();
    const double We = m_imageSizeInEditor.width();
    const double He = m_imageSizeInEditor.height();
    const double outWidth = iw * m_selection.width() / We;
    const double outHeight =
        m_cropType == ImageEditorCropType::digital ? outWidth / digitalHeightProportion : outWidth;
    const double sx = (m_selection.x() - m_offset.x()) * iw / We;
    const double sy = (m_selection.y() - m_offset.y()) * ih / He;
    return QRect(int(std::lround(sx)), int(std::lround(sy)), std::max(1, int(std::lround(outWidth))),
                 std::max(1, int(std::lround(outHeight))));
}

QImage ImageEditor::cropOf(const QImage &picture, const QRect &source)
{
    if (picture.isNull() || source.isEmpty())
        return {};
    // Pixels copied one to one; whatever lies outside the picture stays clear.
    QImage out(source.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const QRect inside = source.intersected(picture.rect());
    if (!inside.isEmpty()) {
        QPainter painter(&out);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(inside.topLeft() - source.topLeft(), picture, inside);
    }
    return out;
}

void ImageEditor::cropAndSave()
{
    // The picture being read is not the one the selection was made on; a
    // crop being written is the one asked for again.
    if (m_opening || m_saving)
        return;
    if (m_original.isNull()) {
        closeEditor();
        return;
    }
    const QRect source = cropSource();
    QString reason;
    const std::optional<QString> path = DataFolder::filePath(
        QStringLiteral("clock_") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png"),
        &reason);
    if (!path) {
        showMessage(notSavedSentence(reason));
        return;
    }
    // All or nothing: no clock part ever names a half-written file.
    setSaving(true);
    showMessage(QString());
    const ImageEditorCropType type = m_cropType;
    PictureWriter::writeLater(
        *path, [picture = m_original, source] { return cropOf(picture, source); }, "PNG", this,
        [this, path = *path](const FileWriter::Outcome &written) { finishSaving(path, written); },
        [path = *path, type](const FileWriter::Outcome &written) {
            // The user asked for it before the editor went: it is kept.
            if (written)
                storeCrop(path, type);
            else
                UserNotifications::deliver(QStringLiteral("The cropped picture was not kept"),
                                           notSavedSentence(written.reason));
        });
}

void ImageEditor::finishSaving(const QString &path, const FileWriter::Outcome &written)
{
    const bool wasSaving = m_saving;
    if (wasSaving)
        setSaving(false);
    if (!written) {
        showMessage(notSavedSentence(written.reason));
    } else {
        showMessage(QString());
        launcNotificationWithPathToSave(path);
        closeEditor();
    }
    if (wasSaving)
        emit cropSaved(bool(written));
}

void ImageEditor::cancelAdnsDismissController()
{
    closeEditor();
}

void ImageEditor::closeEditor()
{
    // A picture still being read is for an editor that is no longer shown.
    forgetOpening();
    if (m_delegate)
        m_delegate->closeImageEditor();
}

void ImageEditor::launcNotificationWithPathToSave(const QString &path)
{
    storeCrop(path, m_cropType);
}

void ImageEditor::setPictureChooser(PictureChooser chooser)
{
    pictureChooser() = std::move(chooser);
}

void ImageEditor::openImageInEditor()
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_selectImageButton, &leave);
    QPointer<ImageEditor> guard(this);
    // The button waits, disabled, while the chooser is open, and has the
    // keyboard again after it if it had it before: the user's next Space is
    // meant for it, never for Cancel, which the disabled button hands the
    // focus on to meanwhile.
    const bool hadTheKeys = window()->focusWidget() == m_selectImageButton;
    auto answered = std::make_shared<bool>(false);
    auto done = [guard, hadTheKeys, answered](const QString &path) {
        *answered = true;
        if (!guard)
            return;
        guard->m_selectImageButton->setEnabled(true);
        if (hadTheKeys)
            guard->m_selectImageButton->setFocus(Qt::OtherFocusReason);
        if (!path.isEmpty())
            guard->openImageWithThisURLInEditor(path);
    };
    // Disabled once the chooser is open, so the chooser knows the button as
    // the control that opened it; a chooser that answered at once leaves it
    // as it is.
    if (pictureChooser())
        pictureChooser()(this, done);
    else
        fileDialogChooser(this, done);
    if (!*answered)
        m_selectImageButton->setEnabled(false);
}

void ImageEditor::dragEnterEvent(QDragEnterEvent *event)
{
    // The picture being cropped stays until its crop is written.
    if (m_saving)
        return;
    const QMimeData *data = event->mimeData();
    if (data->hasImage() || (data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile()))
        event->acceptProposedAction();
}

void ImageEditor::dropEvent(QDropEvent *event)
{
    if (m_saving)
        return;
    const QMimeData *data = event->mimeData();
    if (data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile())
        openImageWithThisURLInEditor(data->urls().first().toLocalFile());
    else if (data->hasImage())
        imageHasBeenDropped(qvariant_cast<QImage>(data->imageData()));
    event->acceptProposedAction();
}

void ImageEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(path, InterfaceColors::preferencesLeftBackground());
}
