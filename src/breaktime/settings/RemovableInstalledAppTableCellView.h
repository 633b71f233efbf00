#pragma once

#include "breaktime/settings/InstalledApplicationInfo.h"

#include <QWidget>

class ExceptionRemoveButton;
class QLabel;

// A row of the exceptions list: icon, name and a remove button. The button
// only announces the removal, with "removeAppFromTableNotification" and the
// row's identifier; the list's owner takes the application out.
class RemovableInstalledAppTableCellView : public QWidget
{
    Q_OBJECT
public:
    explicit RemovableInstalledAppTableCellView(QWidget *parent = nullptr);

    const InstalledApplicationInfo &appInfo() const { return m_appInfo; }
    // Takes effect on screen at refreshFromAppInfo().
    void setAppInfo(const InstalledApplicationInfo &info) { m_appInfo = info; }
    void refreshFromAppInfo();

    QLabel *textField() const { return m_textField; }
    QLabel *imageDescription() const { return m_imageDescription; }
    ExceptionRemoveButton *removeButton() const { return m_removeButton; }

    // Posts the removal of this row's application.
    void removeCurrentApp();

private:
    InstalledApplicationInfo m_appInfo;
    QLabel *m_imageDescription;
    QLabel *m_textField;
    ExceptionRemoveButton *m_removeButton;
};
