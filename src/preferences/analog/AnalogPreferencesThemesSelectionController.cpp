#include "preferences/analog/AnalogPreferencesThemesSelectionController.h"

#include "core/ClockNotifications.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/controls/views/Carousel.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/ThemesBottomBackground.h"
#include "preferences/panels/ThemeCarouselItemView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"

#include <QHideEvent>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QString storedPicturePath(const QString &imageDescription)
{
    return previewFilePath(imageDescription).value_or(QString());
}

} // namespace

AnalogPreferencesThemesSelectionController::AnalogPreferencesThemesSelectionController(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AnalogPreferencesThemesSelectionController"));

    m_themesBackground = new FilledView(this);
    m_themesBackground->setBackgroundColor(InterfaceColors::verticalMenuBackgroundColor());
    m_band = new ThemesBottomBackground(this);

    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);

    m_themeNameLabel = new QLabel(QStringLiteral("Current theme"), this);
    m_themeNameLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_themeNameLabel->font();
    font.setPixelSize(15);
    m_themeNameLabel->setFont(font);
    m_themeNameLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(InterfaceColors::allLabelsColors().name(QColor::HexArgb)));

    m_removeButton = new RemoveButtonWithImage(this);
    m_removeButton->setToolTip(QStringLiteral("Remove theme"));
    connect(m_removeButton, &RemoveButtonWithImage::actionSent, this, [this] { removeItem(); });

    m_closeButton = new StandardTextButton(this);
    m_closeButton->setTitle(QStringLiteral("Close"));
    connect(m_closeButton, &QAbstractButton::clicked, this, [this] { closeAnalotThemes(); });

    m_carousel = new Carousel(this);
    m_carousel->setWrapEnabled(true);
    m_carousel->setScrollEnabled(true);
    m_carousel->setCenterItemWhenSelected(true);
    m_carousel->setItemWidth(sizeItem);
    m_carousel->setVisibleItems(15);
    m_carousel->setArc(m_carousel->arc() * 0.8);
    m_carousel->setSpacing(m_carousel->spacing() * 0.8);
    connect(m_carousel, &Carousel::currentItemIndexChanged, this, [this] { carouselCurrentItemIndexDidChange(); });
    m_carousel->setDataSource([this] { return int(m_items.size()); },
                              [this](int index, QWidget *parent) -> QWidget * {
                                  if (index < 0 || index >= int(m_items.size()))
                                      return nullptr;
                                  return new ThemeCarouselItemView(m_items[size_t(index)], index, sizeItem, parent);
                              });
    m_removeButton->setEnabled(true);

    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, notificationReloadThemesDataAnalog, [this](const Notification &) {
        if (m_shown) {
            // Keep the current look in front of the re-read list.
            ThemesSample unsaved = m_items.empty() ? unsavedSample() : m_items.front();
            loadThemeItems();
            m_items.insert(m_items.begin(), unsaved);
        } else {
            loadThemeItems();
        }
        m_carousel->reloadData();
    });

    resize(700, 460);
    layoutViews();
}

int AnalogPreferencesThemesSelectionController::loadThemeItems()
{
    m_items.clear();
    std::vector<AnalogPreferencesModel> models;
    ObjectDatabase::write([&](QSqlDatabase &db) {
        models = AnalogPreferencesModel::all(db);
        return true;
    });
    std::stable_sort(models.begin(), models.end(),
                     [](const AnalogPreferencesModel &a, const AnalogPreferencesModel &b) {
                         return int(a.isDefault()) < int(b.isDefault());
                     });
    for (const AnalogPreferencesModel &model : models) {
        ThemesSample sample;
        sample.uuid = model.uuid();
        sample.name = model.name();
        sample.isDefault = model.isDefault();
        sample.imagePath = storedPicturePath(model.imageDescription());
        m_items.push_back(sample);
    }
    return int(m_items.size());
}

ThemesSample AnalogPreferencesThemesSelectionController::unsavedSample()
{
    ThemesSample sample;
    sample.uuid = QString::fromLatin1(unsavedUuid);
    sample.name = QStringLiteral("Unsaved theme");
    sample.isDefault = true;
    const QString name = QString::fromLatin1(unsavedSnapshotName);
    std::optional<QString> written;
    if (const std::optional<QImage> shot = windowImage(currentClockWindowController().data()))
        written = saveThemeSnapshot(*shot, name);
    if (!written) {
        // No window to picture: an empty item rather than the look of an earlier visit.
        removePreviewFile(QStringLiteral("description_") + name + QStringLiteral(".png"));
    }
    sample.imagePath = written.value_or(QString());
    return sample;
}

void AnalogPreferencesThemesSelectionController::showPicture(const ThemesSample &sample)
{
    const QImage image = sample.image();
    if (image.isNull()) {
        m_picture->clear();
        return;
    }
    const int side = std::max(1, std::min(m_picture->width(), m_picture->height()));
    m_picture->setPixmap(QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void AnalogPreferencesThemesSelectionController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_letApplyUnsaved = true;
    m_themeNameLabel->setText(QStringLiteral("Current theme"));
    m_unsavedThemeObject = AnalogClockPreferences::makeThemeModel();
    loadThemeItems();
    m_items.insert(m_items.begin(), unsavedSample());
    showPicture(m_items.front());
    m_carousel->reloadData();
    if (m_carousel->currentItemIndex() != 0)
        m_carousel->scrollToItemAtIndex(0, false);
    m_removeButton->setEnabled(false);
    m_themesBackground->setBackgroundColor(InterfaceColors::verticalMenuBackgroundColor());
    m_themesBackground->update();
    m_carousel->setFocus(Qt::OtherFocusReason);
}

void AnalogPreferencesThemesSelectionController::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only a real hide of the page, not its window being minimised.
    if (!m_shown || event->spontaneous())
        return;
    m_shown = false;
    m_letApplyUnsaved = false;
    if (!m_items.empty()) {
        m_items.erase(m_items.begin());
        // The theme in front stays as it is applied.
        const QSignalBlocker quiet(m_carousel);
        m_carousel->removeItemAtIndex(0, false);
    }
}

void AnalogPreferencesThemesSelectionController::carouselCurrentItemIndexDidChange()
{
    const int index = m_carousel->currentItemIndex();
    if (index < 0 || index >= int(m_items.size()))
        return;
    const ThemesSample &sample = m_items[size_t(index)];
    showPicture(sample);
    m_themeNameLabel->setText(QString::number(index));
    m_removeButton->setEnabled(!sample.isDefault);
    if (sample.uuid == QLatin1String(unsavedUuid)) {
        if (m_unsavedThemeObject && m_letApplyUnsaved)
            AnalogClockPreferences::applyThemeModel(*m_unsavedThemeObject);
        return;
    }
    applyThemeByUuid(sample.uuid);
}

void AnalogPreferencesThemesSelectionController::applyThemeByUuid(const QString &uuid)
{
    std::vector<AnalogPreferencesModel> found;
    ObjectDatabase::write([&](QSqlDatabase &db) {
        found = AnalogPreferencesModel::withUuid(db, uuid);
        return true;
    });
    if (!found.empty())
        AnalogClockPreferences::applyThemeModel(found.front());
}

void AnalogPreferencesThemesSelectionController::removeItem()
{
    const int index = m_carousel->currentItemIndex();
    if (m_items.empty() || index < 0 || index >= int(m_items.size()))
        return;
    const QString uuid = m_items[size_t(index)].uuid;
    if (uuid == QLatin1String(unsavedUuid))
        return;
    const bool deleted = ObjectDatabase::write([&](QSqlDatabase &) { return AnalogClockPreferences::deleteThemeModel(uuid); });
    if (!deleted) {
        qWarning("The theme %s could not be removed.", qPrintable(uuid));
        return;
    }
    m_items.erase(m_items.begin() + index);
    {
        // The theme now in front is applied once, below.
        const QSignalBlocker quiet(m_carousel);
        m_carousel->removeItemAtIndex(index, true);
    }
    carouselCurrentItemIndexDidChange();
}

void AnalogPreferencesThemesSelectionController::closeAnalotThemes()
{
    NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection, 0);
}

namespace {
constexpr int bandWidth = 700;
}

void AnalogPreferencesThemesSelectionController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

void AnalogPreferencesThemesSelectionController::layoutViews()
{
    const int w = width();
    const int h = height();
    m_themesBackground->setGeometry(0, 0, w, h);
    m_picture->setGeometry(w / 2 - 110, 16, 220, 220);
    m_themeNameLabel->setGeometry(0, 240, w, 22);
    m_closeButton->setGeometry(w - 86, 12, 74, 24);
    m_removeButton->setGeometry(w / 2 - 15, h - 200, 30, 30);
    // The band keeps its design width; centred, its notch sits under the remove button.
    const int bandLeft = (w - bandWidth) / 2;
    m_band->setGeometry(bandLeft, h - 170, bandWidth, 170);
    m_carousel->setGeometry(bandLeft, h - 165, bandWidth, 160);
    m_band->lower();
    m_themesBackground->lower();
    if (!m_items.empty())
        showPicture(m_items[size_t(std::clamp(m_carousel->currentItemIndex(), 0, int(m_items.size()) - 1))]);
}
