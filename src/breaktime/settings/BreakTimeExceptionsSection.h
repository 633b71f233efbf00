#pragma once

#include "breaktime/settings/InstalledApplicationInfo.h"

#include <QFileDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class AddButton;
class InstalledAppsTableView;
class LightButton;

// The Exceptions section of the break settings: the applications during
// which no break starts ("BTActiveAppsIDs"), each with its icon, name and a
// remove button, an add button that picks a desktop entry, and a view of its
// own while the list is empty. Only application entries are taken, each
// identifier once; any other file is refused with a message and stored
// nowhere. Every change is stored at once.
class BreakTimeExceptionsSection : public QWidget
{
    Q_OBJECT
public:
    explicit BreakTimeExceptionsSection(QWidget *parent = nullptr);
    ~BreakTimeExceptionsSection() override;

    // Re-reads the options and shows one row per stored identifier, in order;
    // an identifier no longer installed keeps its row, named "nil".
    void reloadExceptions();

    // The page observes removals only while it is shown.
    void startObservingRemovals();
    void stopObservingRemovals();

    const QList<InstalledApplicationInfo> &allUserApps() const { return m_allUserApps; }
    InstalledAppsTableView *userInstalledAppsTable() const { return m_userInstalledAppsTable; }
    QWidget *addNewAppViewInterface() const { return m_addNewAppViewInterface; }
    AddButton *addExeptionButton() const { return m_addExeptionButton; }
    LightButton *addNewAppButtonInTable() const { return m_addNewAppButtonInTable; }
    // The reason the last chosen file was not added; hidden otherwise.
    QLabel *refusalLabel() const { return m_refusalLabel; }

    // Opens the open panel on the applications folders for one desktop
    // entry; both add buttons stay disabled while it is up.
    void addANewExceptionApp();
    // The panel's answer: the chosen file, empty when cancelled. Adds the
    // application unless it is listed already, refuses a file that is no
    // installed application entry, and enables the add buttons again.
    void openPanelDidEnd(const QString &path);
    QFileDialog *openPanel() const { return m_openPanel; }

    // Where identifiers are looked up; the desktop's folders unless set.
    QStringList applicationFolders() const { return m_applicationFolders; }
    void setApplicationFolders(const QStringList &folders) { m_applicationFolders = folders; }

signals:
    // The user picked a file that cannot be an exception.
    void exceptionRefused(const QString &message);

private:
    void removeAppFromTable(const QString &identifier);
    void refuse(const QString &message);
    void setAddButtonsEnabled(bool enabled);
    void showEmptyViewIfNeeded();

    QList<InstalledApplicationInfo> m_allUserApps;
    QStringList m_applicationFolders;
    InstalledAppsTableView *m_userInstalledAppsTable;
    AddButton *m_addExeptionButton;
    QWidget *m_addNewAppViewInterface;
    LightButton *m_addNewAppButtonInTable;
    QLabel *m_refusalLabel;
    QPointer<QFileDialog> m_openPanel;
    quint64 m_removeAppFromTableNot = 0;
};
