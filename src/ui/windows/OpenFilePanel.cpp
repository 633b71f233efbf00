#include "ui/windows/OpenFilePanel.h"

#include <QFileDialog>

#include <memory>

QFileDialog *OpenFilePanel::open(QWidget *parent, const QString &title, const QString &nameFilter,
                                 std::function<void(const QString &)> done)
{
    auto *dialog = new QFileDialog(parent, title);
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
