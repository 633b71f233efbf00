/*
 * Keeps three things in step: the list m_items, the carousel that shows it and the look of the
 * desktop clock. The carousel draws its items from m_items through its data source, and a change
 * of its front item runs frontItemChanged, which shows the picture and applies the theme. Showing
 * the page captures the clock's present look and puts it at index 0 before the stored themes;
 * hiding the page takes it out again. Indexes in m_items and in the carousel must agree, so a
 * change to the vector is followed by a reload or by the same removal in the carousel.
 */
#include "preferences/panels/ThemesCarouselPage.h"

#include "clocks/ClockFaces.h"
#include "core/ColorHelpers.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/panels/ThemeCarouselItemView.h"
#include "settings/ClockTypeSettings.h"
#include "storage/DatabaseErrors.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"
#include "ui/EscapeCloses.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/controls/views/Carousel.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/ThemesBottomBackground.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/theme/Ink.h"

#include <QHideEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSqlError>

#include <algorithm>

namespace {

// The band under the carousel keeps its design width.
constexpr int themesCarouselBandWidth = 700;

// A description without a preview file becomes an empty path, which ThemesSample takes to mean
// that there is no picture.
QString themesCarouselPicturePath(const QString &imageDescription)
{
    return previewFilePath(imageDescription).value_or(QString());
}

} // namespace

// Builds the widgets and their connections but loads no theme: m_items stays empty until showEvent
// or a reload notification fills it.
ThemesCarouselPage::ThemesCarouselPage(const ThemesCarouselDescriptor &descriptor, QWidget *parent)
    : QWidget(parent), m_descriptor(descriptor)
{
    setObjectName(QString(clockTypeRow(descriptor.type).name) + QStringLiteral("ThemesCarousel"));

    m_themesBackground = new FilledView(this);
    m_band = new ThemesBottomBackground(this);

    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);

    m_themeNameLabel = new QLabel(QStringLiteral("Current theme"), this);
    m_themeNameLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_themeNameLabel->font();
    font.setPixelSize(15);
    m_themeNameLabel->setFont(font);

    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("themeRemovalError"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_errorLabel->hide();

    m_removeButton = new RemoveButtonWithImage(this);
    m_removeButton->setToolTip(QStringLiteral("Remove theme"));
    connect(m_removeButton, &RemoveButtonWithImage::actionSent, this, [this] { removeFrontTheme(); });

    m_closeButton = new StandardTextButton(this);
    m_closeButton->setTitle(QStringLiteral("Close"));
    connect(m_closeButton, &QAbstractButton::clicked, this, [this] { closeThemes(); });
    // The page is laid over the window's page it came from: Esc goes back
    // there, as Close does, and leaves the window open.
    EscapeCloses::install(this, [this] { closeThemes(); });

    const QSize picture = m_descriptor.pictureSize;
    m_carousel = new Carousel(this);
    m_carousel->setWrapEnabled(true);
    m_carousel->setScrollEnabled(true);
    m_carousel->setCenterItemWhenSelected(true);
    m_carousel->setItemWidth(picture.width());
    m_carousel->setVisibleItems(m_descriptor.visibleItems);
    // Arc and spacing are scaled from the values the carousel starts with, so running these two
    // lines again would shrink them once more.
    m_carousel->setArc(m_carousel->arc() * 0.8);
    m_carousel->setSpacing(m_carousel->spacing() * 0.8);
    connect(m_carousel, &Carousel::currentItemIndexChanged, this, [this] { frontItemChanged(); });
    // Both callbacks read m_items at the time of the call, so the vector must be up to date before
    // the carousel is told to reload. The picture size is captured by value because the local
    // variable is gone by then. Item 0 is the one that gets the current look's dot.
    m_carousel->setDataSource([this] { return int(m_items.size()); },
                              [this, picture](int index, QWidget *parent) -> QWidget * {
                                  if (index < 0 || index >= int(m_items.size()))
                                      return nullptr;
                                  return new ThemeCarouselItemView(m_items[size_t(index)], index, picture.width(),
                                                                   picture.height(), parent);
                              });
    m_removeButton->setEnabled(true);

    // Inked now and again whenever the style changes, shown or not.
    Ink::follow(this, [this] { applyInterfaceColors(); });
    ButtonSupport::observe(this, InterfaceColorNotification::verticalMenuRedraw, [this] { applyInterfaceColors(); });

    // An empty name would observe every notification.
    if (!m_descriptor.reloadNotification.isEmpty()) {
        NotificationCenter::defaultCenter().addObserver(this, m_descriptor.reloadNotification,
                                                        [this](const Notification &) { reloadThemes(); });
    }

    // A hidden widget gets its resize event only when it is about to be shown, so the children are
    // placed by hand here.
    resize(700, 460);
    layoutViews();
}

// While the page is shown, index 0 holds the look captured on arrival. Loading clears m_items, so
// that entry is copied out first and put back in front. A hidden page has no such entry and takes
// the stored themes alone.
void ThemesCarouselPage::reloadThemes()
{
    if (m_shown) {
        // Keep the current look in front of the re-read list.
        ThemesSample unsaved = m_items.empty() ? unsavedSample() : m_items.front();
        loadThemeItems();
        m_items.insert(m_items.begin(), unsaved);
    } else {
        loadThemeItems();
    }
    m_carousel->reloadData();
}

LiveSettings &ThemesCarouselPage::live() const
{
    return ClockTypeSettings::live(m_descriptor.type);
}

// Fills m_items with the stored themes alone; the callers put the current look in front
// themselves, after this returns.
int ThemesCarouselPage::loadThemeItems()
{
    m_items.clear();
    // Only the heads: a theme's fields are read when it comes to the front.
    std::vector<ThemeRecord::Head> heads;
    // The heads are fetched inside a database write block although nothing is changed; returning
    // true reports success.
    ObjectDatabase::write([&](QSqlDatabase &db) {
        heads = ThemeRecord::fetchHeads(live().descriptor(), db);
        return true;
    });
    // False sorts before true, so user themes come first, and the stable sort keeps the fetched
    // order within each group: factory A, user B, factory C, user D becomes B, D, A, C.
    std::stable_sort(heads.begin(), heads.end(), [](const ThemeRecord::Head &a, const ThemeRecord::Head &b) {
        return int(a.isDefault) < int(b.isDefault);
    });
    // One place more than the heads, for the current look inserted in front afterwards.
    m_items.reserve(heads.size() + 1);
    for (const ThemeRecord::Head &head : heads) {
        ThemesSample sample;
        sample.uuid = head.uuid;
        sample.name = head.name;
        sample.isDefault = head.isDefault;
        sample.imagePath = themesCarouselPicturePath(head.imageDescription);
        m_items.push_back(sample);
    }
    return int(m_items.size());
}

// Pictures the clock as it is now and describes it as an item with the reserved uuid. That uuid
// has no record in the database: frontItemChanged and removeFrontTheme compare against it before
// they go there.
ThemesSample ThemesCarouselPage::unsavedSample()
{
    ThemesSample sample;
    sample.uuid = QString::fromLatin1(unsavedUuid);
    sample.name = QStringLiteral("Unsaved theme");
    // Marked as a factory theme so that the remove button stays disabled for it and its item gets
    // no green dot.
    sample.isDefault = true;
    const QString name = QString::fromLatin1(unsavedSnapshotName);
    std::optional<QString> written;
    if (const std::optional<QImage> shot = ClockFaces::preview(currentClockWindowController().data())) {
        // One the disk refuses leaves the earlier file as it was, and the
        // item empty.
        written = saveThemeSnapshot(*shot, name);
    } else {
        // No window to picture: an empty item rather than the look of an earlier visit.
        removePreviewFile(QStringLiteral("description_") + name + QStringLiteral(".png"));
    }
    sample.imagePath = written.value_or(QString());
    return sample;
}

// The picture is read from its file and scaled to the label's present size, so layoutViews calls
// this again after a resize. A 240 × 120 picture in the 220 × 220 label becomes 220 × 110.
void ThemesCarouselPage::showPicture(const ThemesSample &sample)
{
    const QImage image = sample.image();
    if (image.isNull()) {
        m_picture->clear();
        return;
    }
    // At least one pixel each way, so that the scaled size is never empty.
    const int width = std::max(1, m_picture->width());
    const int height = std::max(1, m_picture->height());
    m_picture->setPixmap(
        QPixmap::fromImage(image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ThemesCarouselPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A minimised window leaves m_shown set, since hideEvent ignores that case. Coming back from
    // it therefore keeps the list, the front item and the look captured on arrival.
    if (m_shown)
        return;
    m_shown = true;
    m_letApplyUnsaved = true;
    m_themeNameLabel->setText(QStringLiteral("Current theme"));
    // The look is captured before the list and the carousel change, so a front item reported
    // during the reload already finds the model to apply.
    m_unsavedThemeObject = live().makeThemeModel();
    loadThemeItems();
    m_items.insert(m_items.begin(), unsavedSample());
    showPicture(m_items.front());
    m_carousel->reloadData();
    if (m_carousel->currentItemIndex() != 0)
        m_carousel->scrollToItemAtIndex(0, false);
    // The first item is the current look, which cannot be removed.
    m_removeButton->setEnabled(false);
    m_errorLabel->hide();
    applyInterfaceColors();
    m_carousel->setFocus(Qt::OtherFocusReason);
}

void ThemesCarouselPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only a real hide of the page, not its window being minimised.
    if (!m_shown || event->spontaneous())
        return;
    m_shown = false;
    m_letApplyUnsaved = false;
    if (!m_items.empty()) {
        // Index 0 leaves both the vector and the carousel. With the signal blocked, the shift of
        // the indexes does not reach frontItemChanged, which would apply a theme while the page is
        // going away.
        m_items.erase(m_items.begin());
        // The theme in front stays as it is applied.
        const QSignalBlocker quiet(m_carousel);
        m_carousel->removeItemAtIndex(0, false);
    }
}

void ThemesCarouselPage::frontItemChanged()
{
    const int index = m_carousel->currentItemIndex();
    if (index < 0 || index >= int(m_items.size()))
        return;
    const ThemesSample &sample = m_items[size_t(index)];
    showPicture(sample);
    // The caption is the position in the list. While the page is shown the current look is 0, so
    // the first stored theme reads "1".
    m_themeNameLabel->setText(QString::number(index));
    m_removeButton->setEnabled(!sample.isDefault);
    // The current look is applied from the model kept in memory, and only between show and hide;
    // the other items are looked up in the database by uuid.
    if (sample.uuid == QLatin1String(unsavedUuid)) {
        if (m_unsavedThemeObject && m_letApplyUnsaved)
            live().applyThemeModel(*m_unsavedThemeObject);
        return;
    }
    applyThemeByUuid(sample.uuid);
}

// Reads the whole record now, since m_items holds only heads. A theme deleted in the meantime
// gives an empty result, and the clock keeps the look it has.
void ThemesCarouselPage::applyThemeByUuid(const QString &uuid)
{
    std::vector<ThemeRecord> found;
    ObjectDatabase::write([&](QSqlDatabase &db) {
        found = ThemeRecord::fetch(live().descriptor(), db, uuid);
        return true;
    });
    if (!found.empty())
        live().applyThemeModel(found.front());
}

void ThemesCarouselPage::removeFrontTheme()
{
    const int index = m_carousel->currentItemIndex();
    if (m_items.empty() || index < 0 || index >= int(m_items.size()))
        return;
    // A copy, because the item it comes from is erased further down.
    const QString uuid = m_items[size_t(index)].uuid;
    if (uuid == QLatin1String(unsavedUuid))
        return;
    QSqlDatabase db = sharedDatabase();
    QSqlError failure;
    // The deletion comes before any change to the list, so on failure the vector, the carousel and
    // the clock are as they were and only the message appears.
    const bool deleted = ObjectDatabase::write(
        db, [&](QSqlDatabase &d) { return ThemeRecord::remove(live().descriptor(), d, uuid); }, &failure);
    if (!deleted) {
        const QString reason = DatabaseErrors::reasonFor(failure);
        qWarning("The theme %s could not be removed: %s.", qPrintable(uuid), qPrintable(reason));
        m_errorLabel->setText(QStringLiteral("The theme could not be removed: %1.").arg(reason));
        m_errorLabel->show();
        m_errorLabel->raise();
        return;
    }
    m_errorLabel->hide();
    // The vector shrinks first, since the carousel counts its items through it.
    m_items.erase(m_items.begin() + index);
    {
        // The theme now in front is applied once, below.
        const QSignalBlocker quiet(m_carousel);
        m_carousel->removeItemAtIndex(index, true);
    }
    // Called by hand because the signal was blocked: the neighbour that moved to the front gets
    // its picture, caption and button state, and is applied to the clock.
    frontItemChanged();
}

void ThemesCarouselPage::applyInterfaceColors()
{
    const QColor ground = InterfaceColors::verticalMenuBackgroundColor();
    // The buttons on the page take their inks from the ground it names.
    Ink::setGround(this, ground);
    m_themesBackground->setBackgroundColor(ground);
    QPalette palette = m_themeNameLabel->palette();
    palette.setColor(QPalette::WindowText, Ink::of(m_themeNameLabel, InterfaceColors::allLabelsColors()));
    m_themeNameLabel->setPalette(palette);
    m_removeButton->setIconColor(InterfaceColors::allLabelsColors());
    QPalette errorPalette = m_errorLabel->palette();
    errorPalette.setColor(QPalette::WindowText, Ink::of(m_errorLabel, QColor(255, 107, 90)));
    m_errorLabel->setPalette(errorPalette);
    update();
}

void ThemesCarouselPage::closeThemes()
{
    // Only asks for the change of page; the list is tidied by hideEvent once the page is really
    // hidden.
    NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection, 0);
}

void ThemesCarouselPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

// Across the page, positions count from the middle; the band, carousel and remove button hang from
// the bottom edge. At 700 × 460 the picture spans x 240 to 460, the error text ends at 228, and
// the remove button ends at y 290, where the band begins.
void ThemesCarouselPage::layoutViews()
{
    const int w = width();
    const int h = height();
    m_themesBackground->setGeometry(0, 0, w, h);
    m_picture->setGeometry(w / 2 - 110, 16, 220, 220);
    m_themeNameLabel->setGeometry(0, 240, w, 22);
    // Beside the picture, clear of it and of the Close button.
    m_errorLabel->setGeometry(12, 16, std::max(0, w / 2 - 110 - 24), 200);
    m_closeButton->setGeometry(w - 86, 12, 74, 24);
    m_removeButton->setGeometry(w / 2 - 15, h - 200, 30, 30);
    // Centred, the band's notch sits under the remove button.
    const int bandLeft = (w - themesCarouselBandWidth) / 2;
    m_band->setGeometry(bandLeft, h - 170, themesCarouselBandWidth, 170);
    m_carousel->setGeometry(bandLeft, h - 165, themesCarouselBandWidth, 160);
    // The band is lowered first and the ground after it, which leaves the ground at the very
    // bottom with the band just above it.
    m_band->lower();
    m_themesBackground->lower();
    if (!m_items.empty())
        showPicture(m_items[size_t(std::clamp(m_carousel->currentItemIndex(), 0, int(m_items.size()) - 1))]);
}
