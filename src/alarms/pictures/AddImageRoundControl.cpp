#include "alarms/pictures/AddImageRoundControl.h"

#include "alarms/pictures/AlarmImagesCollection.h"
#include "alarms/pictures/AlarmPictures.h"
#include "core/ColorHelpers.h"
#include "core/Globals.h"
#include "platform/FileWriter.h"
#include "platform/FontResolver.h"
#include "platform/NotificationCenter.h"
#include "platform/PictureReader.h"
#include "platform/UserFile.h"
#include "ui/Popover.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/TopTableFadeLine.h"
#include "ui/theme/Ink.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/OpenFilePanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int popoverWidth = 222;
constexpr int popoverHeight = 244;

AddImageRoundControl::FileChooser &imageFileChooser()
{
    static AddImageRoundControl::FileChooser chooser;
    return chooser;
}

AddImageRoundControl::AlertPresenter &imageAlertPresenter()
{
    static AddImageRoundControl::AlertPresenter presenter;
    return presenter;
}

// Every picture format the program can read, in either case, as one filter.
QString imageNameFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    }
    patterns.removeDuplicates();
    return QCoreApplication::translate("AddImageRoundControl", "Images") + QStringLiteral(" (")
           + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

AddImageRoundControl::AddImageRoundControl(QWidget *parent)
    : QWidget(parent), m_popoverBackgroundColor(QColor::fromRgbF(0.333f, 0.329f, 0.333f, 1.0f))
{
    setupProperties();
}

AddImageRoundControl::~AddImageRoundControl()
{
    if (m_dialog)
        m_dialog->close();
}

void AddImageRoundControl::setupProperties()
{
    setAttribute(Qt::WA_Hover);
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);

    m_popoverViewBg = new FilledView;
    m_popoverViewBg->setObjectName(QStringLiteral("popoverViewBg"));
    m_popoverViewBg->setFixedSize(popoverWidth, popoverHeight);
    m_popoverViewBg->setBackgroundColor(m_popoverBackgroundColor);

    // Children in stacking order: the grid's scroll area at the back, then
    // the fade line over its top edge, the title and the button.
    m_scrollViewImages = new QScrollArea(m_popoverViewBg);
    m_scrollViewImages->setObjectName(QStringLiteral("scrollViewImages"));
    m_scrollViewImages->setGeometry(0, popoverHeight - 222, popoverWidth, 222);
    m_scrollViewImages->setFrameShape(QFrame::NoFrame);
    // The grid inside is the stop, with a ring of its own.
    m_scrollViewImages->setFocusPolicy(Qt::NoFocus);
    m_scrollViewImages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollViewImages->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollViewImages->setWidgetResizable(false);
    m_scrollViewImages->viewport()->setAutoFillBackground(false);
    m_scrollViewImages->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; }"
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 90); border-radius: 3px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));

    m_imagesController = new AlarmImagesCollection;
    m_imagesController->setObjectName(QStringLiteral("imagesController"));
    m_imagesController->setAutoFillBackground(false);
    m_imagesController->setDelegate(this);
    m_scrollViewImages->setWidget(m_imagesController);
    // The grid is as wide as what the scroll bar leaves and as tall as its rows.
    m_scrollViewImages->viewport()->installEventFilter(this);

    m_topLine = new TopTableFadeLine(m_popoverViewBg);
    m_topLine->setObjectName(QStringLiteral("topLine"));
    m_topLine->setGeometry(0, popoverHeight - 211 - 12, popoverWidth, 12);
    m_topLine->setColor(m_topLineColor);

    m_topLabel = new QLabel(tr("Select an image"), m_popoverViewBg);
    m_topLabel->setObjectName(QStringLiteral("topLabel"));
    m_topLabel->setGeometry(0, popoverHeight - 224 - 18, popoverWidth, 18);
    m_topLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont = font();
    titleFont.setPixelSize(12);
    m_topLabel->setFont(titleFont);
    m_topLabel->setAttribute(Qt::WA_TranslucentBackground);
    setTopLabelColor(m_topLabelColor);

    m_openImageButton = new LightButton(m_popoverViewBg);
    m_openImageButton->setObjectName(QStringLiteral("openImageButton"));
    m_openImageButton->setGeometry(175, popoverHeight - 225 - 16, 44, 16);
    m_openImageButton->setBgOpacity(0);
    m_openImageButton->setBgOpacityOnHover(0.3);
    m_openImageButton->setBgOpacityOnMouseDown(0.5);
    m_openImageButton->setChangeTextColorOnHover(true);
    m_openImageButton->setTitleFont(0);
    m_openImageButton->setBorderWidth(1);
    m_openImageButton->resetLayersProperties();
    m_openImageButton->setCorenrRadius(4);
    m_openImageButton->resetLayersProperties();
    m_openImageButton->setFitTitleInControl(true);
    m_openImageButton->resetLayersProperties();
    m_openImageButton->setTitle(tr("Browse", "Browse button to select a custom image for a new alarm"));
    m_openImageButton->raise();
    connect(m_openImageButton, &LightButton::actionSent, this, &AddImageRoundControl::selectCustomImageForAlarm);

    m_popover = new Popover(QStringLiteral("selectIconsPopover"), this);
    m_popover->setBackgroundColor(m_popoverBackgroundColor);
    m_popover->setContentViewController(m_popoverViewBg);
    m_popover->installEventFilter(this);

    refreshLabels();
    // After a switch of style its labels take their inks again, once the
    // window it lies in has named its new ground.
    NotificationCenter::defaultCenter().addObserver(
        this, QString::fromLatin1(Ink::styleChangedNotification()),
        [this](const Notification &) { QTimer::singleShot(0, this, [this] { refreshLabels(); }); });
}

void AddImageRoundControl::setPopoverBackgroundColor(const QColor &color)
{
    m_popoverBackgroundColor = color;
    m_popoverViewBg->setBackgroundColor(color);
    m_popover->setBackgroundColor(color);
}

void AddImageRoundControl::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void AddImageRoundControl::setTopLineColor(const QColor &color)
{
    m_topLineColor = color;
    m_topLine->setColor(color);
}

void AddImageRoundControl::setTopLabelColor(const QColor &color)
{
    m_topLabelColor = color;
    QPalette palette = m_topLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    m_topLabel->setPalette(palette);
}

void AddImageRoundControl::setImageName(const QString &name)
{
    const bool changed = name != m_imageName;
    m_imageName = name;
    if (!name.isEmpty()) {
        requestPicture(AlarmPictures::shownPath(name));
        closePopover();
        refreshLabels();
    }
    if (changed)
        emit imageNameChanged(name);
}

QImage AddImageRoundControl::image()
{
    if (m_shownImage.isNull() && !m_waiting)
        setImageName(defaultImageName());
    return m_shownImage;
}

void AddImageRoundControl::requestPicture(const QString &path)
{
    forgetPicture();
    if (path != m_takenCopy)
        m_takenCopy.clear();
    if (path.isEmpty()) {
        emit pictureArrived();
        return;
    }
    m_picturePath = path;
    m_waiting = true;
    const QSize pixels = (QSizeF(pictureSide, pictureSide) * devicePixelRatioF()).toSize();
    const auto ready = [this, path](const AlarmPictureCache::Picture &read) { pictureRead(path, read); };
    if (const AlarmPictureCache::Picture atHand = AlarmPictureCache::picture(path, pixels, this, ready))
        pictureRead(path, atHand);
}

void AddImageRoundControl::pictureRead(const QString &path, const AlarmPictureCache::Picture &picture)
{
    // A picture named since, or this one delivered twice, is not the one to show.
    if (!m_waiting || path != m_picturePath)
        return;
    m_waiting = false;
    m_picture = picture;
    if (path == m_takenCopy) {
        m_takenCopy.clear();
        if (picture->isNull()) {
            // Its header said a picture, its pixels did not: the copy goes
            // and the alarm has the picture it had.
            QFile::remove(path);
            forgetPicture();
            setImageName(m_nameBeforeTaken);
            refreshLabels();
            presentAlert(refusalMessage(m_takenFrom, UserFile::Refusal::NotAPicture));
            return;
        }
    }
    showImage(*picture);
    emit pictureArrived();
}

void AddImageRoundControl::forgetPicture()
{
    m_picturePath.clear();
    m_picture.reset();
    m_waiting = false;
    showImage(QImage());
}

void AddImageRoundControl::reset()
{
    setImageName(QString());
    forgetPicture();
    m_state = 0;
    refreshLabels();
    update();
}

void AddImageRoundControl::imageWasSelected(const QImage &, const QString &name)
{
    setImageName(name);
}

void AddImageRoundControl::setFileChooser(FileChooser chooser)
{
    imageFileChooser() = std::move(chooser);
}

void AddImageRoundControl::selectCustomImageForAlarm()
{
    // A popup keeps the keyboard and the pointer to itself, so the dialog
    // could not be used while it is open.
    closePopover();
    QPointer<AddImageRoundControl> guard(this);
    auto done = [guard](const QString &path) {
        if (guard && !path.isEmpty())
            guard->useChosenFile(path);
    };
    if (imageFileChooser())
        imageFileChooser()(window(), done);
    else
        openFileDialog(done);
}

void AddImageRoundControl::openFileDialog(std::function<void(const QString &)> done)
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = OpenFilePanel::open(window(), tr("Choose a picture"), imageNameFilter(), QStandardPaths::PicturesLocation,
                                   std::move(done));
}

namespace {

// What became of a file chosen as the alarm's picture.
struct TakenPicture
{
    enum class Result { Taken, Refused, NotWritten };
    Result result = Result::Refused;
    UserFile::Refusal why = UserFile::Refusal::None;
    PictureHeader header;
};

// Reads the chosen file once, so the picture shown and the copy kept are
// the same bytes (a pipe or a device is refused without waiting), checks it
// from its header alone, as every slot that takes a picture does
// (UserFile::refusalFor), and writes the copy, byte for byte. The pixels
// are decoded later, off the interface thread too, and a copy they make no
// picture of is dropped then.
TakenPicture takePicture(const QString &path, const QString &copy, const QString &what)
{
    TakenPicture taken;
    const std::optional<QByteArray> bytes = UserFile::read(path, UserFile::pictureLimit, &taken.why);
    if (!bytes)
        return taken;
    // A camera's photograph is read at the frame's size as it is decoded;
    // a picture that cannot be read so small (one whose few bytes claim
    // hundreds of millions of pixels, a progressive JPEG whose decoder
    // would hold gigabytes) would hold every list and ringing window that
    // showed it, so it is not taken.
    taken.header = PictureHeader::of(*bytes);
    taken.why = UserFile::refusalFor(taken.header);
    if (taken.why != UserFile::Refusal::None)
        return taken;
    // A copy the disk does not take is told by the writer, and the alarm
    // keeps the picture it had rather than name a file that is not there.
    taken.result = FileWriter::write(copy, *bytes, what) ? TakenPicture::Result::Taken
                                                         : TakenPicture::Result::NotWritten;
    return taken;
}

} // namespace

void AddImageRoundControl::useChosenFile(const QString &path)
{
    if (m_taking)
        return;
    m_taking = true;
    const QString name = AlarmPictures::newCustomName(path);
    const QString copy = applicationSupportPath() + QLatin1Char('/') + name;
    const QString what = tr("The picture chosen for the alarm");
    // A photograph runs to a hundred megabytes and more: read and copied
    // off the interface thread, so the program stays with the user and the
    // ringing alarms meanwhile. Only the interface thread looks at the
    // control, which may be gone by then.
    PictureReader::run<TakenPicture>(
        this, [path, copy, what] { return takePicture(path, copy, what); },
        [this, path, name, copy](const TakenPicture &taken) {
            m_taking = false;
            // The alarm keeps the picture it had: a name is never given to a
            // file that was not written, nor to one that shows nothing.
            closePopover();
            switch (taken.result) {
            case TakenPicture::Result::Refused:
                presentAlert(refusalMessage(path, taken.why, taken.header));
                return;
            case TakenPicture::Result::NotWritten:
                return;
            case TakenPicture::Result::Taken:
                break;
            }
            m_takenCopy = copy;
            m_takenFrom = path;
            m_nameBeforeTaken = m_imageName;
            setState(0);
            setImageName(name);
            closePopover();
        },
        [copy](const TakenPicture &taken) {
            // The copy is the program's own, named by it a moment ago for
            // an alarm that no longer asks for it.
            if (taken.result == TakenPicture::Result::Taken)
                QFile::remove(copy);
        });
}

QString AddImageRoundControl::refusalMessage(const QString &path, UserFile::Refusal why, const PictureHeader &header)
{
    return UserFile::refusalSentence(path, why, header) + u' ' + tr("The alarm keeps its picture.");
}

void AddImageRoundControl::setAlertPresenter(AlertPresenter presenter)
{
    imageAlertPresenter() = std::move(presenter);
}

void AddImageRoundControl::presentAlert(const QString &message)
{
    if (imageAlertPresenter()) {
        imageAlertPresenter()(window(), message);
        return;
    }
    AlertWindow::present(window(), message);
}

void AddImageRoundControl::showImage(const QImage &image)
{
    m_shownImage = image;
    update();
}

void AddImageRoundControl::closePopover()
{
    if (m_popover->isShown())
        m_popover->close();
}

void AddImageRoundControl::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    refreshLabels();
    update();
}

QLabel *AddImageRoundControl::makeLabel(const QString &identifier, const QRect &frame, const QString &text,
                                          qreal pixelSize, const QString &styleSheet)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(identifier);
    label->setGeometry(frame);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), pixelSize));
    label->setStyleSheet(styleSheet);
    label->show();
    return label;
}

void AddImageRoundControl::initBgLabel()
{
    const int w = width(), h = height();
    makeLabel(QStringLiteral("11"), QRect(0, qRound(h * 0.15), w, qRound(h * 0.6)), tr("Add Image"), 12,
              QStringLiteral("color: %1; background: transparent;")
                  .arg(cssRgba(Ink::on(ButtonSupport::groundUnder(this), QColor(128, 128, 128, 204)))));
}

void AddImageRoundControl::initBgLabelHover()
{
    const int w = width(), h = height();
    makeLabel(QStringLiteral("12"), QRect(0, qRound(h * 0.15), w, qRound(h * 0.6)), tr("Add Image"), 12,
              QStringLiteral("color: %1; background: transparent;")
                  .arg(cssRgba(Ink::on(ButtonSupport::groundUnder(this), QColor::fromRgbF(0, 0.698f, 0.969f)))));
}

void AddImageRoundControl::initBgEditLabel()
{
    const int w = width(), h = height();
    makeLabel(QStringLiteral("13"), QRect(9, qRound(h * 0.54), w - 18, qRound(h * 0.34)), tr("Edit"), 13,
              QStringLiteral("color: white; background-color: %1; border-radius: 4px;")
                  .arg(cssRgba(QColor(128, 128, 128, 166))));
}

void AddImageRoundControl::removeLabels()
{
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QString id = label->objectName();
        if (id == QLatin1String("11") || id == QLatin1String("12") || id == QLatin1String("13"))
            delete label;
    }
}

void AddImageRoundControl::refreshLabels()
{
    removeLabels();
    if (m_imageName.isEmpty()) {
        if (m_state == 1)
            initBgLabelHover();
        else
            initBgLabel();
    } else if (m_state == 1 && !m_popover->isShown()) {
        initBgEditLabel();
    }
}

void AddImageRoundControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    const qreal radius = cornerRadius();
    if (!m_shownImage.isNull()) {
        QPainterPath clip;
        clip.addRoundedRect(r, radius, radius);
        p.setClipPath(clip);
        const QSizeF filled = QSizeF(m_shownImage.size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(r.center() - QPointF(filled.width() / 2, filled.height() / 2), filled), m_shownImage);
        p.setClipping(false);
    }
    // The style's white frame vanishes on a light editor: it is the one
    // outline of the control while no picture fills it.
    const QColor frame = Ink::on(ButtonSupport::groundUnder(this), m_borderColor, Ink::Kind::Mark);
    p.setPen(QPen(frame, borderWidth));
    p.setBrush(Qt::NoBrush);
    const qreal inset = borderWidth / 2;
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius, radius);
    FocusMark::drawIfFocused(p, this, radius, {}, {QColor(), frame});
}

void AddImageRoundControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    togglePopover();
}

bool AddImageRoundControl::togglePopover()
{
    if (m_popover->isShown()) {
        m_popover->close();
        return false;
    }
    m_popover->showRelativeToRect(QRect(mapToGlobal(QPoint(0, 0)), size()));
    return true;
}

void AddImageRoundControl::keyPressEvent(QKeyEvent *event)
{
    if (!KeyboardRows::choosesRow(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (togglePopover())
        m_imagesController->setFocus(Qt::TabFocusReason);
}

void AddImageRoundControl::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Hover shows only in the active window, as the editor is the window in use.
    if (isActiveWindow())
        setState(1);
}

void AddImageRoundControl::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setState(0);
}

void AddImageRoundControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshLabels();
}

void AddImageRoundControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        setState(0);
}

bool AddImageRoundControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popover) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            refreshLabels();
            break;
        case QEvent::MouseButtonPress: {
            // A click on this control while the popover is open only closes
            // it; replayed to the control, the same click would open it again.
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const bool onControl = rect().contains(mapFromGlobal(mouse->globalPosition().toPoint()));
            m_popover->setAttribute(Qt::WA_NoMouseReplay, onControl);
            break;
        }
        default:
            break;
        }
    } else if (watched == m_scrollViewImages->viewport() && event->type() == QEvent::Resize) {
        const int width = m_scrollViewImages->viewport()->width();
        m_imagesController->resize(width, m_imagesController->heightForWidth(width));
    }
    return QWidget::eventFilter(watched, event);
}
