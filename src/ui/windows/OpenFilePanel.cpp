#include "ui/windows/OpenFilePanel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

QFileDialog *OpenFilePanel::open(QWidget *parent, const QString &title, const QString &nameFilter,
                                 QStandardPaths::StandardLocation startIn, std::function<void(const QString &)> done)
{
    // Never the program's working folder, which means nothing to the user.
    const QString usersFolder = QStandardPaths::writableLocation(startIn);
    auto *dialog = new QFileDialog(parent, title,
                                   !usersFolder.isEmpty() && QFileInfo(usersFolder).isDir() ? usersFolder
                                                                                           : QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setOption(QFileDialog::ReadOnly);
    if (!nameFilter.isEmpty())
        dialog->setNameFilter(nameFilter);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [done, answered](const QString &path) {
        *answered = true;
        done(path);
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [done, answered](int) {
        if (!*answered)
            done(QString());
    });
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    return dialog;
}
