#pragma once

#include "breaktime/settings/InstalledApplicationInfo.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class RoundCheckBoxButton;

// A row of the wizard's application check list: check box, icon and name.
// The check box writes the exception list at once: checking adds the
// application's identifier once, unchecking removes every copy of it.
class InstalledApplicationTableCellView : public QWidget
{
    Q_OBJECT
public:
    explicit InstalledApplicationTableCellView(QWidget *parent = nullptr);

    const InstalledApplicationInfo &appInfo() const { return m_appInfo; }
    // Takes effect on screen at refreshFromAppInfo().
    void setAppInfo(const InstalledApplicationInfo &info) { m_appInfo = info; }
    // Shows the record's name and icon, and the box checked exactly when the
    // identifier is one of the exceptions.
    void refreshFromAppInfo();

    QLabel *textField() const { return m_textField; }
    QLabel *imageDescription() const { return m_imageDescription; }
    RoundCheckBoxButton *appStateButton() const { return m_appStateButton; }

    // Adds or removes the identifier by the sender's state.
    void onOffButtonAction(QAbstractButton *sender);

private:
    InstalledApplicationInfo m_appInfo;
    RoundCheckBoxButton *m_appStateButton;
    QLabel *m_imageDescription;
    QLabel *m_textField;
};
