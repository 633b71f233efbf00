/*
 * Runs a two-step city choice in which one field, one result table and one button serve both
 * steps; m_shouldSelectSecondCity tells which step a selection or press belongs to. An edit goes
 * through the search shared with AddNewClockController into m_search, whose results fill the
 * table. Selecting a row stores its city at once, so nextOrAddPickerCity only moves on or closes.
 * The city list may come after construction, and until m_cities holds it nothing is searched. Both
 * ways out set m_closing, which blocks further presses, and delete the view when their animation
 * ends; only the fade hands over the pair.
 */
#include "worldclock/AddNewWorldClockController.h"

#include "core/ColorHelpers.h"
#include "core/ShakeView.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/KeyboardCover.h"
#include "worldclock/AddNewClockFilledView.h"
#include "worldclock/AddNewClockTableRow.h"
#include "worldclock/AddNewWorldClockControllerProtocol.h"
#include "worldclock/AddWorldClockTableCellView.h"
#include "worldclock/CityTable.h"
#include "worldclock/TableViewWithReturnKeyAction.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int animationMs = 500;
constexpr int columnWidth = 480;

QString localized(const char *key)
{
    return QCoreApplication::translate("AddNewWorldClockController", key);
}

// A label passed in is only given the font size, which lets the two ElidedLabels share this
// helper; parent is then unused, so such a label must already have its own.
QLabel *makeLabel(QWidget *parent, int pixelSize, QLabel *label = nullptr)
{
    if (!label)
        label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

void setInk(QLabel *label, const QColor &ground, const QColor &preferred)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Ink::on(ground, preferred));
    label->setPalette(palette);
}

} // namespace

// The table is created inside m_tableContent, so that member has to stay declared before m_table
// in the class: members are initialised in declaration order, whatever the order of this list.
AddNewWorldClockController::AddNewWorldClockController(QWidget *parent)
    : QWidget(parent),
      m_background(new AddNewClockFilledView(this)),
      m_title(makeLabel(this, 18)),
      m_errorLabel(makeLabel(this, 12)),
      m_loadingLabel(makeLabel(this, 12)),
      m_field(new QLineEdit(this)),
      m_tableContent(new QWidget(this)),
      m_table(new TableViewWithReturnKeyAction(m_tableContent)),
      // A long city ends in "…" within its half of the column, whole in
      // its tool tip.
      m_firstCityLabel(makeLabel(this, 14, new ElidedLabel(this))),
      m_secondCityLabel(makeLabel(this, 14, new ElidedLabel(this))),
      m_nextOrAdd(new LightButton(this)),
      m_cancel(new SampleTextButton(this))
{
    setObjectName(QStringLiteral("addNewWorldClock11"));
    m_title->setText(localized("Choose two cities to compare"));
    m_field->setPlaceholderText(localized("Enter the name for the first city"));
    QFont fieldFont = m_field->font();
    fieldFont.setPixelSize(15);
    m_field->setFont(fieldFont);
    m_field->setFixedHeight(30);
    m_nextOrAdd->setFixedSize(200, 30);
    // At the size of the captions beside it: fitted to the button, the short
    // "Next" would come out twice as large as "Add new difference".
    m_nextOrAdd->setFitTitleInControl(false);
    m_nextOrAdd->setFontSize(13);
    m_cancel->setTitle(localized("Cancel"));
    m_cancel->setFixedSize(90, 30);
    m_errorLabel->setWordWrap(true);
    m_loadingLabel->setObjectName(QStringLiteral("citiesLoading"));
    m_loadingLabel->setText(localized("Loading cities..."));

    auto *contentLayout = new QVBoxLayout(m_tableContent);
    contentLayout->setContentsMargins(0, 6, 0, 6);
    contentLayout->addWidget(m_table);

    m_table->setColumnCount(1);
    m_table->setHorizontalHeaderLabels({QString::fromLatin1(cityColumnIdentifier)});
    m_table->horizontalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(resultRowHeight);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table does not take ownership of its delegate, so the delegate is made the table's child
    // to be deleted with it.
    m_table->setItemDelegate(new AddNewClockTableRow(m_table));
    m_table->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; }"));
    // Rows draw their own selection, as in the add-clock view.
    QPalette tablePalette = m_table->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        tablePalette.setColor(group, QPalette::Highlight, Qt::transparent);
    m_table->setPalette(tablePalette);
    m_table->installEventFilter(this);
    m_table->setDoubleAction([this] { nextOrAddPickerCity(); });

    auto *chosen = new QHBoxLayout;
    chosen->addWidget(m_firstCityLabel, 1);
    chosen->addWidget(m_secondCityLabel, 1);
    m_secondCityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_nextOrAdd);
    // Tab as the row reads: Cancel on the left first.
    setTabOrder(m_cancel, m_nextOrAdd);

    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    column->addWidget(m_title);
    column->addLayout(chosen);
    column->addWidget(m_field);
    column->addWidget(m_loadingLabel);
    column->addWidget(m_tableContent);
    column->addWidget(m_errorLabel);
    column->addLayout(buttons);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 40, 20, 20);
    auto *columnHolder = new QVBoxLayout;
    columnHolder->addLayout(column);
    columnHolder->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(columnHolder);
    outer->addStretch(1);
    m_field->setFixedWidth(columnWidth);
    m_tableContent->setFixedWidth(columnWidth);
    m_errorLabel->setFixedWidth(columnWidth);

    // What loading the view does: take the city list (when it comes) and
    // listen to the field.
    m_loadingLabel->hide();
    // The label is hidden before this call and its visibility decided after it. If the list is at
    // hand and the callback runs inside the call, m_cities is already set and the label stays
    // hidden; otherwise the label shows until citiesArrived.
    CityTable::whenLoaded(this, [this](const QList<city_timezone> &cities) { citiesArrived(cities); });
    m_loadingLabel->setVisible(!m_cities);
    // Only the user's edits search: emptying the field for the second city
    // leaves what the search remembers as it was.
    connect(m_field, &QLineEdit::textEdited, this, &AddNewWorldClockController::searchTextDidChange);
    m_field->installEventFilter(this);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AddNewWorldClockController::selectPickerCity);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { AddWorldClockTableCellView::highlightSelectedRow(m_table); });
    connect(m_nextOrAdd, &LightButton::actionSent, this, &AddNewWorldClockController::nextOrAddPickerCity);
    connect(m_cancel, &SampleTextButton::actionSent, this, &AddNewWorldClockController::cancelAction);
    KeyboardCover::install(this, [this] { cancelAction(); });

    m_tableContent->hide();
    m_errorLabel->hide();
    m_background->lower();
    Ink::follow(this, [this] { applyColours(); });
}

// Works out one opaque ground colour first, because the background and the text colours below are
// all derived from it. It runs on every appearance as well as through Ink::follow, so it must stay
// repeatable.
void AddNewWorldClockController::applyColours()
{
    // The panel colour at 88 % as it looks over the converter, opaque: the
    // converter's captions must not show through the picker's texts.
    QColor panel = InterfaceColors::preferencesRightPanelsBackground();
    panel.setAlphaF(0.88f);
    // Without a parent the view's own ground is taken, so a picker made on its own still gets a
    // colour.
    const QColor ground = composedOver(panel, Ink::groundUnder(parentWidget() ? parentWidget() : this));
    m_background->setBackgroundColor(ground);
    Ink::setGround(this, ground);
    setInk(m_title, ground, InterfaceColors::titleLabelColor());
    setInk(m_firstCityLabel, ground, InterfaceColors::allLabelsColors());
    setInk(m_secondCityLabel, ground, InterfaceColors::allLabelsColors());
    setInk(m_errorLabel, ground, InterfaceColors::worldClockDeleteInfoLabelColor());
    setInk(m_loadingLabel, ground, InterfaceColors::allLabelsColors());
    m_cancel->setTextColor(InterfaceColors::worldClockAddAndSettingsAndOtherButtonsColor());
    // The field's hint is quieter than what is typed, as far as it reads
    // on the field.
    QPalette fieldPalette = m_field->palette();
    const QColor field = composedOver(fieldPalette.color(QPalette::Base), ground);
    fieldPalette.setColor(QPalette::PlaceholderText, Ink::on(field, fieldPalette.color(QPalette::Text),
                                                             Ink::Kind::Text, Ink::State::Placeholder));
    m_field->setPalette(fieldPalette);
    AddWorldClockTableCellView::highlightSelectedRow(m_table);
}

// The table is a child and is deleted only by the base class destructor, after m_search and the
// two chosen cities are gone. A selection change sent during that teardown would run
// selectPickerCity on destroyed members, so the connections are cut here.
AddNewWorldClockController::~AddNewWorldClockController()
{
    m_table->selectionModel()->disconnect(this);
}

// Puts the picker back at the first step. The results are emptied before reloadTable, which fills
// the rows from them; the field's text and the rest of m_search stay as they are.
void AddNewWorldClockController::viewWillAppear()
{
    m_tableContent->hide();
    m_errorLabel->hide();
    m_search.allCityes.clear();
    reloadTable();
    m_shouldSelectSecondCity = false;
    m_nextOrAdd->setTitle(localized("Next"));
    applyColours();
}

void AddNewWorldClockController::viewDidAppear()
{
    // Caret at the start, nothing selected; the field is not focused here.
    m_field->selectAll();
    m_field->setCursorPosition(0);
    m_field->deselect();
}

void AddNewWorldClockController::citiesArrived(const QList<city_timezone> &cities)
{
    // takeCities has to come first in the condition because it also stores the list. When it
    // returns true, text typed during loading is searched here, since no further edit may follow
    // to start that search.
    if (AddNewClockController::takeCities(m_search, m_cities, cities, m_loadingLabel) && !m_field->text().isEmpty())
        searchTextDidChange();
}

void AddNewWorldClockController::searchTextDidChange()
{
    // Dereferencing the empty optional below would be undefined. An edit made this early is not
    // lost, as its text stays in the field for citiesArrived.
    if (!m_cities)
        return;
    const AddNewClockController::SearchOutcome outcome =
        AddNewClockController::searchTextDidChange(m_search, m_field->text(), *m_cities);
    if (outcome == AddNewClockController::SearchOutcome::Skipped)
        return;
    // Only new results refill the table, which would drop the selection; an outcome of LaidOut
    // keeps the rows and just sets the height again.
    if (outcome == AddNewClockController::SearchOutcome::Reloaded)
        reloadTable();
    layoutResultList();
}

void AddNewWorldClockController::layoutResultList()
{
    const qsizetype k = m_search.allCityes.size();
    m_heightConstant = AddNewClockController::resultListHeight(k);
    m_tableContent->setFixedHeight(m_heightConstant);
    m_tableContent->setVisible(k > 0);
}

// selectPickerCity uses a table row as an index into m_search.allCityes, so after a change to that
// list the rows must be refilled before the user can select again.
void AddNewWorldClockController::reloadTable()
{
    AddWorldClockTableCellView::fillTable(m_table, m_search.allCityes);
}

// Stores the city as soon as its row is selected, so the last row selected in a step wins. An
// empty selection returns early and keeps the stored city, which is how the first city survives
// the emptying of the table between the steps.
void AddNewWorldClockController::selectPickerCity()
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = rows.first().row();
    // The list changes before the table is refilled, so a selection signal in between can carry an
    // old row. With row 4 still selected and 2 cities left, 4 >= 2 returns instead of reading past
    // the end.
    if (row < 0 || row >= m_search.allCityes.size())
        return;
    const city_timezone &city = m_search.allCityes.at(row);
    const ClockInfo clock(city.city, city.city, city.timezone, 0, city.locID, city.longitude, city.latitude);
    if (!m_shouldSelectSecondCity) {
        m_firstCity = clock;
        m_firstCityLabel->setText(clock.clockCity);
    } else {
        m_secondCity = clock;
        m_secondCityLabel->setText(clock.clockCity);
    }
}

// Serves both the button and the table's double action. The m_closing check keeps a second press
// during the fade from starting another one, which would add the pair twice.
void AddNewWorldClockController::nextOrAddPickerCity()
{
    // Nothing can be chosen before the cities come.
    if (m_closing || !m_cities)
        return;
    if (m_table->selectionModel()->selectedRows().isEmpty()) {
        // An empty field or a search without results asks for a valid name; results with no row
        // selected ask for a choice among them.
        const bool nothingToChoose = m_field->text().isEmpty() || m_search.allCityes.isEmpty();
        m_errorLabel->setText(nothingToChoose ? localized("To add a new clock you must to enter a valid name.")
                                              : localized("To add a new clock please select a location."));
        m_errorLabel->show();
        shakeView(m_errorLabel, 0.4);
        return;
    }
    if (!m_shouldSelectSecondCity) {
        m_shouldSelectSecondCity = true;
        m_nextOrAdd->setTitle(localized("Add new difference"));
        m_field->setPlaceholderText(localized("Enter the name for the second city"));
        m_field->clear();
        // Clearing the field by code starts no search, so the first city's results are removed by
        // hand: the list, then the rows, then the height, which hides the empty area.
        m_search.allCityes.clear();
        reloadTable();
        layoutResultList();
        m_field->setFocus();
        return;
    }
    closeAndRemove();
}

// The pair is handed over only after the fade, so the delegate, a plain pointer read 500 ms after
// the press, must still be alive or be null by then. A null delegate drops the pair.
void AddNewWorldClockController::closeAndRemove()
{
    m_closing = true;
    KeyboardCover::release(this);
    auto *fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    auto *animation = new QPropertyAnimation(fade, "opacity", this);
    animation->setDuration(animationMs);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    connect(animation, &QPropertyAnimation::finished, this, [this] {
        hide();
        if (delegate)
            delegate->addConverterPair(m_firstCity, m_secondCity);
        // Deletion is deferred because this runs inside a signal of the animation, which is itself
        // a child of the view.
        deleteLater();
    });
    animation->start();
}

// Shares m_closing with closeAndRemove, so whichever starts first rules out the other.
void AddNewWorldClockController::cancelAction()
{
    if (m_closing)
        return;
    m_closing = true;
    KeyboardCover::release(this);
    auto *slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(animationMs);
    // No start value is set, so the slide begins at the current position. A view 800 px wide at
    // (0, 0) travels to (800, 0), its full width to the right.
    slide->setEndValue(QPoint(width(), 0));
    connect(slide, &QPropertyAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
    slide->start();
}

// Every show made by the program restarts at the first city. Doing so for a restored window would
// throw away the results and the step the user had reached.
void AddNewWorldClockController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window coming back from the taskbar is not the view appearing anew.
    if (event->spontaneous())
        return;
    viewWillAppear();
    viewDidAppear();
}

void AddNewWorldClockController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The background lies in no layout, so it has to be resized by hand to keep covering the view.
    m_background->setGeometry(rect());
}

bool AddNewWorldClockController::eventFilter(QObject *watched, QEvent *event)
{
    // The lit row shows only while the table has the focus.
    if (watched == m_table && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        AddWorldClockTableCellView::highlightSelectedRow(m_table);
    if (watched == m_field && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && !m_search.allCityes.isEmpty()) {
        m_table->setFocus(Qt::TabFocusReason);
        // Clearing first makes selecting row 0 a change even if it was selected already, so
        // selectPickerCity runs and stores that city for the current step.
        m_table->clearSelection();
        m_table->selectRow(0);
        // The field still moves its caret.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
