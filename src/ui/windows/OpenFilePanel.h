#pragma once

#include <QStandardPaths>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// The program's open panel: a modeless file dialog for one existing file,
// so the window behind it stays usable. `done` runs exactly once: with the
// chosen path, or with an empty string when the dialog is cancelled or
// closed; then the control that had the keyboard in parent's window when the
// dialog opened has it again. The dialog deletes itself when it closes.
class OpenFilePanel
{
public:
    OpenFilePanel() = delete;

    // nameFilter in QFileDialog's form ("Sound files (*.wav *.ogg)"); empty
    // offers every file. The dialog starts in the user's folder of startIn
    // (their Pictures, their Music), or in their home when there is none.
    static QFileDialog *open(QWidget *parent, const QString &title, const QString &nameFilter,
                             QStandardPaths::StandardLocation startIn, std::function<void(const QString &)> done);
};
