#pragma once

#include "preferences/panels/ThemesCarouselDescriptor.h"
#include "preferences/panels/ThemesSample.h"
#include "settings/ThemeRecord.h"

#include <QWidget>

#include <optional>
#include <vector>

class Carousel;
class QLabel;
class FilledView;
class RemoveButtonWithImage;
class StandardTextButton;
class ThemesBottomBackground;

// One clock type's themes carousel: the look the clock had when the page was
// shown ("Current theme") in front, then the user's own themes, then the
// factory themes. Bringing an item to the front applies it to the desktop
// clock at once; the current look comes back with the first item. The stored
// themes are read again each time the page is shown, so a theme saved
// meanwhile is listed at once. Leaving the page keeps whatever theme is in
// front. Only the user's own themes can be removed; a theme the database
// will not delete stays listed, its picture kept, and the page says why.
class ThemesCarouselPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *unsavedUuid = "unsaved";
    // One picture of the current look, shared by every clock type's carousel.
    static constexpr const char *unsavedSnapshotName = "unsavedThemeDescription";

    explicit ThemesCarouselPage(const ThemesCarouselDescriptor &descriptor, QWidget *parent = nullptr);

    const ThemesCarouselDescriptor &descriptor() const { return m_descriptor; }
    Carousel *carousel() const { return m_carousel; }
    QLabel *themeNameLabel() const { return m_themeNameLabel; }
    // The front item's picture, large.
    QLabel *previewPicture() const { return m_picture; }
    RemoveButtonWithImage *removeButton() const { return m_removeButton; }
    StandardTextButton *closeButton() const { return m_closeButton; }
    FilledView *themesBackgroundView() const { return m_themesBackground; }
    // Why the last removal failed; hidden while there is nothing to say.
    QLabel *errorLabel() const { return m_errorLabel; }
    const std::vector<ThemesSample> &items() const { return m_items; }

    // The stored themes of the type, user themes first; the number of them.
    int loadThemeItems();
    // The front item changed: picture, caption, remove button, apply.
    void frontItemChanged();
    // Deletes the front theme when it is a user theme; a failed delete keeps
    // it and is told.
    void removeFrontTheme();
    // Back to the customise page.
    void closeThemes();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    LiveSettings &live() const;
    void reloadThemes();
    ThemesSample unsavedSample();
    void showPicture(const ThemesSample &sample);
    void applyThemeByUuid(const QString &uuid);
    void layoutViews();
    // The page's ground and the inks on it, from the style in force.
    void applyInterfaceColors();

    ThemesCarouselDescriptor m_descriptor;
    Carousel *m_carousel = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_themeNameLabel = nullptr;
    QLabel *m_errorLabel = nullptr;
    RemoveButtonWithImage *m_removeButton = nullptr;
    StandardTextButton *m_closeButton = nullptr;
    FilledView *m_themesBackground = nullptr;
    ThemesBottomBackground *m_band = nullptr;

    std::vector<ThemesSample> m_items;
    std::optional<ThemeRecord> m_unsavedThemeObject;
    bool m_letApplyUnsaved = true;
    bool m_shown = false;
};
