#include "alarms/sounds/AlarmCustomSoundTable.h"

#include "alarms/AlarmsController.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/sounds/AlarmSoundTableRowView.h"
#include "alarms/sounds/AlarmSoundsCell.h"
#include "core/ColorHelpers.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/SoundKinds.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/FocusMarkOverlay.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/ToolTips.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/KeyboardCover.h"
#include "ui/windows/OpenFilePanel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeDatabase>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

constexpr int panelMargin = 10;
constexpr int rowHeight = 28;

AlarmCustomSoundTable::FileChooser &soundFileChooser()
{
    static AlarmCustomSoundTable::FileChooser chooser;
    return chooser;
}

AlarmCustomSoundTable::AlertPresenter &alertPresenter()
{
    static AlarmCustomSoundTable::AlertPresenter presenter;
    return presenter;
}

void fileDialogChooser(QWidget *parent, std::function<void(const QString &)> done)
{
    OpenFilePanel::open(parent, QObject::tr("Choose a sound"),
                        QObject::tr("Sound files (%1)")
                            .arg(AlarmCustomSoundTable::soundFilePatterns().join(QLatin1Char(' '))),
                        QStandardPaths::MusicLocation, std::move(done));
}

} // namespace

AlarmCustomSoundTable::AlarmCustomSoundTable(QWidget *parent)
    : QWidget(parent), m_soundTableView(new FilledView(this)), m_soundsTable(new QTableView(m_soundTableView)),
      m_model(new QStandardItemModel(0, 1, this)), m_rowView(new AlarmSoundTableRowView(this)),
      m_addButton(new BorderedButton(m_soundTableView)), m_removeButton(new BorderedButton(m_soundTableView)),
      m_selectButton(new BorderedButton(m_soundTableView)), m_cancelButton(new BorderedButton(m_soundTableView)),
      m_slide(new QPropertyAnimation(m_soundTableView, "pos", this)), m_import(new CustomSoundImport(this))
{
    resize(389, 330);
    m_soundTableView->setObjectName(QStringLiteral("soundTableView"));
    m_soundTableView->setBackgroundColor(panelColor());

    m_model->setHorizontalHeaderLabels({QLatin1String(columnIdentifier)});
    m_soundsTable->setObjectName(QStringLiteral("soundsTable"));
    m_soundsTable->setModel(m_model);
    m_soundsTable->setItemDelegate(m_rowView);
    m_soundsTable->horizontalHeader()->hide();
    m_soundsTable->horizontalHeader()->setStretchLastSection(true);
    m_soundsTable->verticalHeader()->hide();
    m_soundsTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_soundsTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_soundsTable->setShowGrid(false);
    m_soundsTable->setFrameShape(QFrame::NoFrame);
    m_soundsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_soundsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_soundsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_soundsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel's colour shows through the list; the rows draw themselves.
    QPalette pal = m_soundsTable->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    m_soundsTable->setPalette(pal);
    m_soundsTable->viewport()->setAutoFillBackground(false);
    connect(m_soundsTable, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &) { reciveDoubleActionFromSoundTable(); });
    // A Tab stop like every list: its mark drawn above the rows' widgets,
    // and the row the keys are on is the lit, selected one.
    m_soundsTable->setFocusPolicy(Qt::StrongFocus);
    m_soundsTable->installEventFilter(this);
    m_soundsTable->viewport()->installEventFilter(this);
    new FocusMarkOverlay(m_soundsTable, [this] { return QRectF(m_soundsTable->rect()); }, 5,
                         {panelColor(), QColor()});

    const struct
    {
        BorderedButton *button;
        QString title;
        void (AlarmCustomSoundTable::*action)();
    } buttons[] = {
        {m_addButton, tr("Add…"), &AlarmCustomSoundTable::addButtonAction},
        {m_removeButton, tr("Remove"), &AlarmCustomSoundTable::removeButtonAction},
        {m_cancelButton, tr("Cancel"), &AlarmCustomSoundTable::cancelButtonAction},
        {m_selectButton, tr("Select"), &AlarmCustomSoundTable::selectSoundButtonAction},
    };
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    for (const auto &b : buttons) {
        b.button->setTitle(b.title);
        b.button->setFixedSize(76, 24);
        connect(b.button, &QAbstractButton::clicked, this, b.action);
        buttonRow->addWidget(b.button);
        if (b.button == m_removeButton)
            buttonRow->addStretch(1);
    }
    // Tab goes as the eye reads: the list, then the buttons left to right.
    setTabOrder(m_soundsTable, m_addButton);
    setTabOrder(m_addButton, m_removeButton);
    setTabOrder(m_removeButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_selectButton);
    auto *column = new QVBoxLayout(m_soundTableView);
    column->setContentsMargins(panelMargin, panelMargin, panelMargin, panelMargin);
    column->setSpacing(panelMargin);
    column->addWidget(m_soundsTable, 1);
    column->addLayout(buttonRow);

    m_slide->setDuration(slideMilliseconds);
    m_slide->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        if (m_restingY == hiddenY && parentWidget())
            hide();
    });

    connect(m_import, &CustomSoundImport::finished, this, &AlarmCustomSoundTable::importFinished);
    connect(m_soundsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AlarmCustomSoundTable::showSelection);
    // A switch of style while the list shows: its panel and every row anew.
    Ink::follow(this, [this] {
        m_soundTableView->setBackgroundColor(panelColor());
        showSelection();
    });

    // The list holds the keyboard over the whole editor while it shows; Esc
    // slides the panel out as Cancel does, not the editor under it.
    KeyboardCover::install(this, [this] { cancelButtonAction(); });
    placePanel();
    if (parent)
        hide();
    reloadData();
}

AlarmCustomSoundTable::~AlarmCustomSoundTable() = default;

bool AlarmCustomSoundTable::eventFilter(QObject *watched, QEvent *event)
{
    // Return chooses the lit row as Select does; it never reaches the
    // editor under the panel.
    if (watched == m_soundsTable && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (selectedRow() >= 0 && !key->isAutoRepeat())
                selectSoundButtonAction();
            return true;
        }
    }
    // Reached by the keyboard, the list lights a row at once, where the keys
    // are (its first row at first), so Select always has one to choose.
    if (watched == m_soundsTable && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason && selectedRow() < 0) {
        const QModelIndex current = m_soundsTable->currentIndex();
        selectRow(current.isValid() ? current.row() : 0);
    }
    // The rows let the pointer through to the list: the list shows the
    // whole name of a row that ends in "…".
    if (watched == m_soundsTable->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const AlarmSoundsCell *cell = cellForRow(m_soundsTable->indexAt(help->pos()).row());
        const QString tip = cell ? cell->soundName()->toolTip() : QString();
        ToolTips::show(help->globalPos(), tip);
        return !tip.isEmpty();
    }
    return QWidget::eventFilter(watched, event);
}

void AlarmCustomSoundTable::loadData()
{
    const QVariant stored = UserDefaults::standard().object(CustomSound::defaultsKey());
    if (!stored.isValid())
        return;
    if (std::optional<QList<CustomSound>> sounds = CustomSound::unarchive(stored)) {
        // Lists stored before names were kept apart may hold a sound called
        // like a shipped ringtone; it shows apart, and keeps its file.
        CustomSound::keepNamesApart(*sounds, Ringtones::chooserTitles());
        m_recentlyAddedSounds = *sounds;
    }
}

void AlarmCustomSoundTable::saveData()
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(CustomSound::defaultsKey(), CustomSound::archive(m_recentlyAddedSounds));
    defaults.synchronize();
}

QColor AlarmCustomSoundTable::panelColor()
{
    // The vertical menu's colour as it looks over the editor, but opaque:
    // the sound page beneath must not show through the list.
    return composedOver(InterfaceColors::verticalMenuBackgroundColor(), InterfaceColors::preferencesLeftBackground());
}

int AlarmCustomSoundTable::panelTopFor(int designY) const
{
    return height() - designY - m_soundTableView->height();
}

int AlarmCustomSoundTable::panelY() const
{
    return height() - m_soundTableView->geometry().bottom() - 1;
}

bool AlarmCustomSoundTable::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

void AlarmCustomSoundTable::placePanel()
{
    m_soundTableView->resize(std::max(0, width() - 2 * panelMargin), panelHeight);
    const QPoint resting(panelMargin, panelTopFor(m_restingY));
    if (isSliding())
        m_slide->setEndValue(resting);
    else
        m_soundTableView->move(resting);
}

void AlarmCustomSoundTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePanel();
}

void AlarmCustomSoundTable::slideTo(int designY)
{
    m_restingY = designY;
    m_slide->stop();
    m_slide->setStartValue(m_soundTableView->pos());
    m_slide->setEndValue(QPoint(m_soundTableView->x(), panelTopFor(designY)));
    m_slide->start();
}

void AlarmCustomSoundTable::showSoundsTable()
{
    if (parentWidget()) {
        show();
        raise();
    }
    m_soundTableView->setBackgroundColor(panelColor());
    reloadData();
    slideTo(shownY);
}

void AlarmCustomSoundTable::hideSoundsTable()
{
    KeyboardCover::release(this);
    slideTo(hiddenY);
}

int AlarmCustomSoundTable::numberOfRowsInTableView()
{
    loadData();
    return int(m_recentlyAddedSounds.size());
}

void AlarmCustomSoundTable::appendRow(int row)
{
    auto *item = new QStandardItem(m_recentlyAddedSounds.at(row).songName);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_model->appendRow(item);
    auto *cell = new AlarmSoundsCell;
    cell->setRow(row, m_recentlyAddedSounds.at(row).songName);
    cell->setTextColor(rowInk(row == selectedRow()));
    m_soundsTable->setIndexWidget(m_model->index(row, 0), cell);
    showSelection();
}

QColor AlarmCustomSoundTable::rowInk(bool selected)
{
    // The lit row's grey is the same in every style: its text takes the
    // label colour only where it reads there.
    return Ink::on(selected ? AlarmSoundTableRowView::selectionFill() : panelColor(),
                   InterfaceColors::verticalMenuLabelsColor(), Ink::Kind::Text,
                   selected ? Ink::State::Selected : Ink::State::Normal);
}

void AlarmCustomSoundTable::showSelection()
{
    const int selected = selectedRow();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (AlarmSoundsCell *cell = cellForRow(row))
            cell->setTextColor(rowInk(row == selected));
    // Both act on the lit row: with none they are switched off, and say so.
    // A Select that stood ready with nothing lit would only close the panel,
    // the alarm keeping its old sound, which reads as a choice made.
    m_removeButton->setEnabled(selected >= 0);
    m_selectButton->setEnabled(selected >= 0);
}

void AlarmCustomSoundTable::reloadData()
{
    const int selected = selectedRow();
    const int rows = numberOfRowsInTableView();
    m_model->setRowCount(0);
    for (int row = 0; row < rows; ++row)
        appendRow(row);
    selectRow(selected);
    showSelection();
}

AlarmSoundsCell *AlarmCustomSoundTable::cellForRow(int row) const
{
    if (row < 0 || row >= m_model->rowCount())
        return nullptr;
    return qobject_cast<AlarmSoundsCell *>(m_soundsTable->indexWidget(m_model->index(row, 0)));
}

int AlarmCustomSoundTable::selectedRow() const
{
    const QModelIndexList rows = m_soundsTable->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void AlarmCustomSoundTable::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        m_soundsTable->clearSelection();
        return;
    }
    m_soundsTable->selectRow(row);
}

void AlarmCustomSoundTable::setFileChooser(FileChooser chooser)
{
    soundFileChooser() = std::move(chooser);
}

void AlarmCustomSoundTable::setAlertPresenter(AlertPresenter presenter)
{
    alertPresenter() = std::move(presenter);
}

void AlarmCustomSoundTable::presentAlert(const QString &message)
{
    if (alertPresenter())
        alertPresenter()(this, message);
    else
        AlertWindow::present(window(), message);
}

QStringList AlarmCustomSoundTable::soundMimeTypes()
{
    // What the sound player decodes: WAVE, MP3, Ogg (Vorbis, Opus), FLAC,
    // MPEG-4 audio and raw AAC, AIFF.
    const QMimeDatabase db;
    QStringList types;
    for (const SoundKinds::Kind &kind : SoundKinds::all) {
        const QMimeType type = db.mimeTypeForName(QLatin1String(kind.mimeType));
        if (type.isValid() && !types.contains(type.name()))
            types.append(type.name());
    }
    return types;
}

QStringList AlarmCustomSoundTable::soundFilePatterns()
{
    const QMimeDatabase db;
    QStringList patterns;
    for (const QString &name : soundMimeTypes())
        for (const QString &glob : db.mimeTypeForName(name).globPatterns())
            if (!patterns.contains(glob))
                patterns.append(glob);
    return patterns;
}

void AlarmCustomSoundTable::addButtonAction()
{
    if (isAdding())
        return;
    QPointer<AlarmCustomSoundTable> guard(this);
    auto done = [guard](const QString &path) {
        if (guard && !path.isEmpty())
            guard->addSoundFile(path);
    };
    if (soundFileChooser())
        soundFileChooser()(this, done);
    else
        fileDialogChooser(this, done);
}

void AlarmCustomSoundTable::addSoundFile(const QString &chosen)
{
    const QString folder = AlarmsController::createRingtonesFolder();
    // "nil" (or anything but a folder path) must never become a destination
    // relative to the working directory.
    if (!QDir::isAbsolutePath(folder)) {
        presentAlert(tr("The folder for your sounds cannot be made, so the sound was not added."));
        return;
    }
    const QString destination = folder + QFileInfo(chosen).fileName();
    const QFileInfo existing(destination);
    if (existing.exists() || existing.isSymLink()) {
        presentAlert(tr("This sound aready exist."));
        return;
    }
    if (!m_import->start(chosen, destination))
        return;
    m_importing = chosen;
    m_importDestination = destination;
    const bool addHadTheKeys = window()->focusWidget() == m_addButton;
    m_addButton->setEnabled(false);
    // The waiting button hands the focus on to its neighbour; it takes it
    // back once it can act again, unless the user moved it meanwhile.
    m_focusWhileAdding = addHadTheKeys ? window()->focusWidget() : nullptr;
}

bool AlarmCustomSoundTable::isAdding() const
{
    return m_import->isRunning();
}

void AlarmCustomSoundTable::importFinished(CustomSoundImport::Outcome outcome)
{
    m_addButton->setEnabled(true);
    if (m_focusWhileAdding && window()->focusWidget() == m_focusWhileAdding)
        m_addButton->setFocus(Qt::OtherFocusReason);
    m_focusWhileAdding = nullptr;
    const QString chosen = std::exchange(m_importing, QString());
    const QString destination = std::exchange(m_importDestination, QString());
    if (outcome != CustomSoundImport::Outcome::Copied) {
        if (const QString message = CustomSoundImport::messageFor(outcome, m_import->failureReason());
            !message.isEmpty())
            presentAlert(message);
        emit addFinished(false);
        return;
    }
    CustomSound sound;
    sound.songName = CustomSound::nameForFile(chosen);
    sound.songPath = destination;
    m_recentlyAddedSounds.append(sound);
    // The file's name stays visible, but never reads like a shipped ringtone
    // or another listed sound.
    CustomSound::keepNamesApart(m_recentlyAddedSounds, Ringtones::chooserTitles());
    saveData();
    // The rows are the in-memory list up to the new one; only that row is new.
    if (m_model->rowCount() == m_recentlyAddedSounds.size() - 1)
        appendRow(int(m_recentlyAddedSounds.size() - 1));
    else
        reloadData();
    emit addFinished(true);
}

void AlarmCustomSoundTable::removeButtonAction()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_recentlyAddedSounds.size())
        return;
    // Only our own copy goes: a path elsewhere (a damaged or hand-edited
    // list) is the user's file, not ours to delete.
    const QString path = m_recentlyAddedSounds.at(row).songPath;
    const QString folder = AlarmsController::createRingtonesFolder();
    if (QDir::isAbsolutePath(path) && QDir::isAbsolutePath(folder)
        && QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(folder)) {
        // A copy already gone or not removable does not keep the entry.
        QFile::remove(path);
    }
    m_recentlyAddedSounds.removeAt(row);
    saveData();
    m_soundsTable->clearSelection();
    reloadData();
    const int count = m_model->rowCount();
    selectRow(row < count ? row : count - 1);
}

void AlarmCustomSoundTable::selectSoundButtonAction()
{
    hideSoundsTable();
    const int row = selectedRow();
    if (row < 0 || row >= m_recentlyAddedSounds.size()) {
        emit closedWithoutChoice();
        return;
    }
    const CustomSound sound = m_recentlyAddedSounds.at(row);
    NotificationCenter::defaultCenter().post(TPalarmCustomSoundIsSelected, QVariant::fromValue(sound));
    emit soundSelected(sound);
}

void AlarmCustomSoundTable::reciveDoubleActionFromSoundTable()
{
    selectSoundButtonAction();
}

void AlarmCustomSoundTable::cancelButtonAction()
{
    hideSoundsTable();
    emit closedWithoutChoice();
}
