#include "ui/windows/OpenFilePanel.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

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
    // The control that opened the dialog has the keyboard again once the
    // answer is handled (which may enable it again), not the one the
    // window's focus chain comes to.
    const QPointer<QWidget> opener = parent ? parent->window()->focusWidget() : QApplication::focusWidget();
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [done, answered](const QString &path) {
        *answered = true;
        done(path);
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [done, answered, opener](int) {
        if (!*answered)
            done(QString());
        if (opener && opener->isVisible() && opener->isEnabled())
            opener->setFocus(Qt::OtherFocusReason);
    });
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    return dialog;
}
