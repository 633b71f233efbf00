#pragma once

#include "preferences/panels/ThemesSample.h"
#include "settings/AnalogPreferencesModel.h"

#include <QWidget>

#include <optional>
#include <vector>

class Carousel;
class QLabel;
class FilledView;
class RemoveButtonWithImage;
class StandardTextButton;
class ThemesBottomBackground;

// The analog themes carousel: the look the clock had when the page was shown
// ("Current theme") in front, then the user's own themes, then the factory
// themes. Bringing an item to the front applies it to the desktop clock at
// once; the current look comes back with the first item. The stored themes
// are read again each time the page is shown, so a theme saved meanwhile is
// listed at once. Leaving the page keeps whatever theme is in front.
class AnalogPreferencesThemesSelectionController : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *unsavedUuid = "unsaved";
    static constexpr const char *unsavedSnapshotName = "unsavedThemeDescription";
    static constexpr int sizeItem = 120;

    explicit AnalogPreferencesThemesSelectionController(QWidget *parent = nullptr);

    Carousel *carousel() const { return m_carousel; }
    QLabel *themeNameLabel() const { return m_themeNameLabel; }
    QLabel *curentSelectedThemeImageDescription() const { return m_picture; }
    RemoveButtonWithImage *removeCurrentTheme() const { return m_removeButton; }
    StandardTextButton *closeButton() const { return m_closeButton; }
    FilledView *themesBackgroundView() const { return m_themesBackground; }
    const std::vector<ThemesSample> &items() const { return m_items; }

    // The stored themes, user themes first; the number of them.
    int loadThemeItems();
    // The front item changed: picture, caption, remove button, apply.
    void carouselCurrentItemIndexDidChange();
    // Deletes the front theme when it is a user theme; a failed delete keeps it.
    void removeItem();
    // Back to the customise page.
    void closeAnalotThemes();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ThemesSample unsavedSample();
    void showPicture(const ThemesSample &sample);
    void applyThemeByUuid(const QString &uuid);
    void layoutViews();

    Carousel *m_carousel = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_themeNameLabel = nullptr;
    RemoveButtonWithImage *m_removeButton = nullptr;
    StandardTextButton *m_closeButton = nullptr;
    FilledView *m_themesBackground = nullptr;
    ThemesBottomBackground *m_band = nullptr;

    std::vector<ThemesSample> m_items;
    std::optional<AnalogPreferencesModel> m_unsavedThemeObject;
    bool m_letApplyUnsaved = true;
    bool m_shown = false;
};
