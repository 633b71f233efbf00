#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QWidget;

// Snapshots of the clock window and the theme preview pictures written from
// them. A preview lives in the data folder as "description_" + name + ".png";
// a theme record keeps only that bare file name, or "nil" when it has none.

// What the window draws, at its device pixel ratio, over a transparent
// ground whether or not the window itself is translucent; none when there
// is no window or it has no size.
std::optional<QImage> windowImage(QWidget *window);

// Writes picture as the preview file of name (a theme's new UUID, or
// "unsavedThemeDescription") and returns its absolute path. None when the
// name is not a bare name, the folder cannot be made or the PNG cannot be
// written in full, so no caller ever stores the name of a missing file.
std::optional<QString> saveThemeSnapshot(const QImage &picture, const QString &name);

// What a theme record stores for a written preview: the path's file name, or
// "nil" when none was written.
QString imageDescriptionFor(const std::optional<QString> &path);

// True only for a bare "description_*.png" name made of letters, digits, '-'
// and '_': anything read back from storage must pass before it becomes a path.
bool isPreviewFileName(const QString &storedName);
// True only for the names the program gives the previews it writes: a new
// theme's picture ("description_" + an upper-case UUID + ".png") and the
// carousel's picture of the unsaved theme. A user's picture beside them
// ("description_mine.png") is not one, whatever it looks like otherwise.
bool isProgramPreviewName(const QString &fileName);
// The preview's path in the data folder, or none when storedName fails
// isPreviewFileName ("nil", paths, "..").
std::optional<QString> previewFilePath(const QString &storedName);
// Removes the preview named by a theme record; a name that is not a preview
// name is never turned into a path. True when such a file existed and is gone.
bool removePreviewFile(const QString &storedName);
