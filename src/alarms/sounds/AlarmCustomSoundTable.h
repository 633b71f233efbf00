#pragma once

#include "alarms/sounds/CustomSound.h"
#include "alarms/sounds/CustomSoundImport.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPropertyAnimation;
class QStandardItemModel;
class QTableView;
class AlarmSoundTableRowView;
class AlarmSoundsCell;
class BorderedButton;
class FilledView;

// The list of the user's own alarm sounds, on a panel that slides down over
// the alarm editor's sound page. Adding checks a chosen file (size, and that
// the player decodes it) and copies it into the Ringtones folder of the data
// folder away from the GUI thread, listing the copy once it is complete; a
// refused file is named to the user in an alert. Removing deletes the
// copy and the entry; choosing (Select, a double click, Return on the lit
// row) hands the entry to whoever listens for "TPalarmCustomSoundIsSelected"
// (and to soundSelected()). Remove is switched off while no row is lit,
// Select while the list is empty.
//
// The list lives in user defaults under "customAddedSounds" and is written
// whole after every add and remove; the rows are re-read from there whenever
// the list is rebuilt. Alarms that ring with a removed sound are left as they
// are: ringing falls back to a shipped ringtone when a file has gone.
//
// The panel rests at two heights given y-up from this widget's bottom edge:
// in at 38, out at 370 (above the top). While the panel is out, a list with a
// parent hides itself so that the page beneath takes the clicks. Main thread
// only.
class AlarmCustomSoundTable : public QWidget
{
    Q_OBJECT
public:
    static constexpr int shownY = 38;
    static constexpr int hiddenY = 370;
    static constexpr int slideMilliseconds = 400;
    static constexpr int panelHeight = 292;
    // Identifier of the list's one column.
    static constexpr const char *columnIdentifier = "sounds";

    explicit AlarmCustomSoundTable(QWidget *parent = nullptr);
    ~AlarmCustomSoundTable() override;

    QTableView *soundsTable() const { return m_soundsTable; }
    FilledView *soundTableView() const { return m_soundTableView; }
    const QList<CustomSound> &recentlyAddedSounds() const { return m_recentlyAddedSounds; }
    AlarmSoundTableRowView *rowView() const { return m_rowView; }
    BorderedButton *addButton() const { return m_addButton; }
    BorderedButton *removeButton() const { return m_removeButton; }
    BorderedButton *selectButton() const { return m_selectButton; }
    BorderedButton *cancelButton() const { return m_cancelButton; }

    // Replaces the in-memory list with the stored one; anything unreadable
    // under the key leaves it as it is.
    void loadData();
    void saveData();

    // The panel's fill: the vertical menu's background as laid over the
    // editor's, always opaque.
    static QColor panelColor();
    // Slides the panel in (in panelColor()) or out.
    void showSoundsTable();
    void hideSoundsTable();
    // Where the panel's bottom edge is now, y-up from this widget's bottom.
    int panelY() const;
    bool isSliding() const;

    // The four buttons and the list's double click.
    void addButtonAction();
    void removeButtonAction();
    void selectSoundButtonAction();
    void reciveDoubleActionFromSoundTable();
    void cancelButtonAction();

    // A file being checked and copied; the add button waits meanwhile.
    bool isAdding() const;

    // Reloads the list from user defaults and returns its length.
    int numberOfRowsInTableView();
    // Rebuilds every row from the stored list, keeping the selected row index
    // while it is still a row.
    void reloadData();
    // The cell shown in a row; nullptr outside the list.
    AlarmSoundsCell *cellForRow(int row) const;
    // -1 when no row is selected.
    int selectedRow() const;
    // Selects one row; an index outside the list clears the selection.
    void selectRow(int row);

    // The sound-file chooser; a modeless file dialog unless tests put in
    // their own. The chooser calls done once, with the chosen path or an
    // empty string.
    using FileChooser = std::function<void(QWidget *parent, std::function<void(const QString &)> done)>;
    static void setFileChooser(FileChooser chooser);
    // How a warning reaches the user; the program's alert over the editor
    // unless tests put in their own.
    using AlertPresenter = std::function<void(QWidget *parent, const QString &message)>;
    static void setAlertPresenter(AlertPresenter presenter);

    // The sound file types the sound player reads, as MIME type names, and
    // their file name patterns.
    static QStringList soundMimeTypes();
    static QStringList soundFilePatterns();

signals:
    void soundSelected(const CustomSound &sound);
    // The panel went out with no sound chosen: Cancel, Esc, or Select with
    // no row lit.
    void closedWithoutChoice();
    // An add ended: listed, or refused (with an alert) or failed.
    void addFinished(bool added);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addSoundFile(const QString &chosen);
    void importFinished(CustomSoundImport::Outcome outcome);
    void appendRow(int row);
    // The text colour of a row, lit or not.
    static QColor rowInk(bool selected);
    // Each row's ink for whether it is lit; Remove on only while a row is,
    // Select while there are rows.
    void showSelection();
    void presentAlert(const QString &message);
    void slideTo(int designY);
    int panelTopFor(int designY) const;
    void placePanel();

    QList<CustomSound> m_recentlyAddedSounds;
    FilledView *m_soundTableView;
    QTableView *m_soundsTable;
    QStandardItemModel *m_model;
    AlarmSoundTableRowView *m_rowView;
    BorderedButton *m_addButton;
    BorderedButton *m_removeButton;
    BorderedButton *m_selectButton;
    BorderedButton *m_cancelButton;
    QPropertyAnimation *m_slide;
    CustomSoundImport *m_import;
    QString m_importing;
    QString m_importDestination;
    int m_restingY = hiddenY;
    // Where the focus went as Add… began to wait, while it had the focus.
    QPointer<QWidget> m_focusWhileAdding;
};
