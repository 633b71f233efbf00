/*
 * Shows a panel over the world clock page where the user searches a city by its first letters and
 * adds it as a clock. Text changes pass through a search over the city table, whose result,
 * m_search.allCityes, fills the table and sets the panel's height. The table's row numbers index
 * that list directly, so the list must not change without a table reload while a row can be
 * chosen. Cities may arrive after the panel opens; until then typing is not searched and nothing
 * can be added. Adding and cancelling both set m_closing, animate the panel away and delete it at
 * the end, so a closing panel accepts no second action.
 */
#include "worldclock/AddNewClockController.h"

#include "core/ColorHelpers.h"
#include "core/ShakeView.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/KeyboardCover.h"
#include "worldclock/AddNewClockFilledView.h"
#include "worldclock/AddNewClockTableRow.h"
#include "worldclock/AddWorldClockTableCellView.h"
#include "worldclock/CityTable.h"
#include "worldclock/ClockCollection.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/TableViewWithReturnKeyAction.h"
#include "worldclock/WorldClockViewController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QShowEvent>

namespace {

constexpr int rowHeight = 30;
constexpr int listPadding = 12;
constexpr int emptyListHeight = 42;
constexpr int fullListHeight = 312; // ten rows and the padding; more scroll
constexpr int minimumSearchLength = 3;
constexpr int panelWidth = 600;
constexpr int margin = 16;
constexpr int fieldHeight = 28;
constexpr int buttonWidth = 70;
constexpr int errorHeight = 18;
constexpr int panelTop = 84; // below the page's top bar

// Source texts for translate() as well as the English wording: a translation is looked up by the
// exact string, so rewording one here loses its translations until they are updated too.
const char *const selectLocationText = "To add a new clock please select a location.";
const char *const enterValidNameText = "To add a new clock you must to enter a valid name.";
const char *const loadingCitiesText = "Loading cities...";

// Lower case, with the capital dotted I as a plain "i": its lower case is
// "i" and a combining dot, which would keep "ist" from finding İstanbul.
QChar citySearchFoldedLetter(QChar letter)
{
    // Has to agree with the first letter citySearchFolded would produce, because filterCities
    // drops a city on this result alone.
    return letter == QChar(0x0130) ? QChar(u'i') : letter.toLower();
}

QString citySearchFolded(const QString &text)
{
    QString folded = text.toLower();
    folded.replace(QStringLiteral("i\u0307"), QStringLiteral("i"));
    return folded;
}

} // namespace

// Matches from the start of the name only, ignoring case: "york" does not find "New York". An
// empty text returns the whole list, and results keep the order of the table.
QList<city_timezone> AddNewClockController::filterCities(const QString &text, const QList<city_timezone> &cities)
{
    const QString prefix = citySearchFolded(text);
    if (prefix.isEmpty())
        return cities;
    const QChar first = prefix.front();
    QList<city_timezone> found;
    for (const city_timezone &record : cities) {
        // Most names differ from the prefix at once; folding them all is the
        // cost of a search, so the first letter, folded alone, goes first.
        if (!first.isSurrogate() && !record.city.isEmpty() && citySearchFoldedLetter(record.city.front()) != first)
            continue;
        if (citySearchFolded(record.city).startsWith(prefix))
            found.append(record);
    }
    return found;
}

// Decides from the previous text whether a search is needed, and tells the caller how much to
// redo: nothing, the table and layout, or the layout alone. Typing "l" and "lo" over an empty list
// is skipped, and "lon" runs the first search. If "xyz" finds nothing, "xyzq" is skipped as its
// extension.
AddNewClockController::SearchOutcome AddNewClockController::searchTextDidChange(SearchState &state,
                                                                                const QString &text,
                                                                                const QList<city_timezone> &cities)
{
    const int n = int(text.size());
    const int p = state.lastNumberOfCharacters;
    const QString previous = state.lastText;
    // Recorded before any early return, so a skipped change is still the base for the next
    // comparison. That keeps a run such as "xyz", "xyzq", "xyzqa" skipped step by step.
    state.lastNumberOfCharacters = n;
    state.lastText = text;

    if (n > p) {
        // A longer text cannot match when the text it extends was searched
        // and matched nothing. A paste can grow a short text or replace the
        // text at once: that is searched like the same text typed.
        const bool extendsEmptySearch = p >= minimumSearchLength && text.startsWith(previous, Qt::CaseInsensitive);
        const bool knownEmpty = n < minimumSearchLength || extendsEmptySearch;
        if (n != minimumSearchLength && state.allCityes.isEmpty() && knownEmpty)
            return SearchOutcome::Skipped;
    } else if (text.startsWith(state.lastInvalidValue)) {
        return SearchOutcome::Skipped;
    }

    if (n >= minimumSearchLength) {
        state.allCityes = filterCities(text, cities);
        ++state.searches;
        if (state.allCityes.isEmpty())
            state.lastInvalidValue = text;
        return SearchOutcome::Reloaded;
    }
    // Below three characters a partial result no longer fits the text and is emptied. A list
    // already as long as the full table is left alone, and only the layout is redone.
    if (state.allCityes.size() < cities.size()) {
        state.allCityes.clear();
        return SearchOutcome::Reloaded;
    }
    return SearchOutcome::LaidOut;
}

// One city gives 30 + 12 = 42, nine give 282, and ten or more stay at 312, where the table
// scrolls. An empty list also gets 42, but layoutResultList hides the container then.
int AddNewClockController::resultListHeight(qsizetype count)
{
    if (count <= 0)
        return emptyListHeight;
    if (count < 10)
        return int(count) * rowHeight + listPadding;
    return fullListHeight;
}

AddNewClockController::AddNewClockController(QWidget *parent)
    : QWidget(parent)
    , m_backgroundView(new AddNewClockFilledView(this))
    , m_errorLabel(new QLabel(m_backgroundView))
    , m_loadingLabel(new QLabel(m_backgroundView))
    , m_searchTextField(new QLineEdit(m_backgroundView))
    , m_addButton(new SampleTextButton(m_backgroundView))
    , m_cancelButton(new SampleTextButton(m_backgroundView))
    , m_tableContent(new QWidget(m_backgroundView))
    , m_table(new TableViewWithReturnKeyAction(m_tableContent))
{
    setObjectName(QLatin1String(identifier));
    m_backgroundView->setCornerRadius(6);

    m_searchTextField->setFrame(true);
    m_searchTextField->setClearButtonEnabled(false);
    if (m_searchTextField->placeholderText().isEmpty())
        m_searchTextField->setPlaceholderText(QStringLiteral("Enter city name..."));
    // The filter lets the Down key in the field step into the results.
    m_searchTextField->installEventFilter(this);
    // Every change, typed, pasted, dropped or cut, goes through the search.
    connect(m_searchTextField, &QLineEdit::textChanged, this, [this] { searchTextDidChange(); });

    m_errorLabel->hide();
    m_loadingLabel->setObjectName(QStringLiteral("citiesLoading"));
    m_loadingLabel->setText(QCoreApplication::translate("AddNewClockController", loadingCitiesText));
    m_loadingLabel->hide();

    m_addButton->setTitle(QCoreApplication::translate("AddNewClockController", "Add"));
    m_cancelButton->setTitle(QCoreApplication::translate("AddNewClockController", "Cancel"));
    for (SampleTextButton *button : {m_addButton, m_cancelButton}) {
        button->setFontSize(13);
        button->setTextColor(InterfaceColors::worldClockAddAndSettingsAndOtherButtonsColor());
    }
    connect(m_addButton, &SampleTextButton::actionSent, this, &AddNewClockController::addSelectedClockAction);
    connect(m_cancelButton, &SampleTextButton::actionSent, this, &AddNewClockController::cancelAction);
    KeyboardCover::install(this, [this] { cancelAction(); });

    m_table->setColumnCount(1);
    m_table->setHorizontalHeaderLabels({QStringLiteral("city")});
    m_table->horizontalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setItemDelegate(new AddNewClockTableRow(m_table));
    // Rows draw their own selection (AddNewClockTableRow); the style's
    // highlight stays out of the way.
    QPalette tablePalette = m_table->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        tablePalette.setColor(group, QPalette::Base, Qt::transparent);
        tablePalette.setColor(group, QPalette::Highlight, Qt::transparent);
    }
    m_table->setPalette(tablePalette);
    m_table->viewport()->setAutoFillBackground(false);
    m_table->setFocusPolicy(Qt::StrongFocus);
    m_table->installEventFilter(this);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AddNewClockController::highlightSelectedRow);
    // A double click on the table takes the same route as the Add button.
    m_table->setDoubleAction([this] { doubleActionFromTable(); });
    m_tableContent->hide();

    // The panel is a plain child covering the page and no layout resizes it, so it watches its
    // parent for resize events.
    if (parent)
        parent->installEventFilter(this);

    // Registered after the widgets exist because citiesArrived uses the labels and lays out the
    // panel. The loading label must still be hidden here: takeCities reads a hidden label as
    // cities that came without a wait.
    CityTable::whenLoaded(this, [this](const QList<city_timezone> &cities) { citiesArrived(cities); });
    // Follows the registration on purpose: if the callback has already filled m_cities, the user
    // never sees the loading line.
    m_loadingLabel->setVisible(!m_cities);
    Ink::follow(this, [this] { applyColours(); });
}

AddNewClockController::~AddNewClockController() = default;

void AddNewClockController::setDelegate(WorldClockViewController *page)
{
    m_delegate = page;
}

WorldClockViewController *AddNewClockController::delegate() const
{
    return m_delegate;
}

void AddNewClockController::install()
{
    WorldClockViewController::setOpenAddClock([](WorldClockViewController *page) { open(page); });
}

// Returns null without a page or when the page already holds a panel. A panel that is still
// animating away counts too, since it remains a child until it is deleted. The page owns the new
// panel as its parent.
AddNewClockController *AddNewClockController::open(WorldClockViewController *page)
{
    if (!page || page->findChild<QWidget *>(QLatin1String(identifier), Qt::FindDirectChildrenOnly))
        return nullptr;
    auto *view = new AddNewClockController(page);
    view->setDelegate(page);
    view->setGeometry(page->rect());
    view->raise();
    view->show();
    return view;
}

void AddNewClockController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a window being restored after
    // minimising. The search in progress is kept then.
    if (event->spontaneous())
        return;
    m_tableContent->hide();
    m_errorLabel->hide();
    // Drops the full list that takeCities stores when the cities came at once, so the panel opens
    // with no results below the field.
    m_search.allCityes.clear();
    reloadTable();
    applyColours();
    placePanel();

    // Caret at the start, nothing selected, typing goes to the field.
    m_searchTextField->selectAll();
    m_searchTextField->deselect();
    m_searchTextField->setCursorPosition(0);
    m_searchTextField->setFocus(Qt::OtherFocusReason);
}

void AddNewClockController::applyColours()
{
    // The panel colour at 88 % as it looks over the bare page, opaque: the
    // rows are read here, and nothing of the page beneath (its placeholder,
    // the grid's clocks) may show through them.
    QColor background = InterfaceColors::preferencesRightPanelsBackground();
    background.setAlphaF(0.88f);
    // Computed first because every ink below is chosen against it. The ground is taken from the
    // parent, which is what lies under the panel, and from the panel itself only when it has no
    // parent.
    const QColor ground = composedOver(background, Ink::groundUnder(parentWidget() ? parentWidget() : this));
    m_backgroundView->setBackgroundColor(ground);
    setProperty("interfaceGround", ground);
    m_addButton->setFocusGround(ground);
    m_cancelButton->setFocusGround(ground);
    for (SampleTextButton *button : {m_addButton, m_cancelButton})
        button->setTextColor(InterfaceColors::worldClockAddAndSettingsAndOtherButtonsColor());
    // The refusal in its warning red and the wait in a quiet grey, each as
    // far as it reads on the panel.
    m_errorLabel->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(Ink::on(ground, QColor(0xff, 0x6b, 0x5e)).name()));
    m_loadingLabel->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(Ink::on(ground, QColor(Qt::gray)).name()));
    // The field's hint is quieter than what is typed, as far as it reads
    // on the field.
    QPalette fieldPalette = m_searchTextField->palette();
    // The field's base colour may be translucent, so it is composed over the panel before the
    // hint's ink is picked for it.
    const QColor field = composedOver(fieldPalette.color(QPalette::Base), ground);
    fieldPalette.setColor(QPalette::PlaceholderText, Ink::on(field, fieldPalette.color(QPalette::Text),
                                                             Ink::Kind::Text, Ink::State::Placeholder));
    m_searchTextField->setPalette(fieldPalette);
    // The rows on it take their inks again.
    AddWorldClockTableCellView::highlightSelectedRow(m_table);
}

void AddNewClockController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePanel();
}

bool AddNewClockController::eventFilter(QObject *watched, QEvent *event)
{
    // Not while closing: setting the geometry would put the panel back at the page's corner in the
    // middle of the slide.
    if (watched == parent() && event->type() == QEvent::Resize && !m_closing)
        setGeometry(parentWidget()->rect());
    // Selection changes already refresh the rows; this refreshes them when the table gains or
    // loses the keyboard focus with the selection unchanged.
    if (watched == m_table && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        highlightSelectedRow();
    if (watched == m_searchTextField && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Down moves from the field to the first result. With no results the focus stays in the
        // field, as there is no row to select.
        if (key->key() == Qt::Key_Down && !m_search.allCityes.isEmpty()) {
            m_table->setFocus(Qt::TabFocusReason);
            m_table->clearSelection();
            m_table->selectRow(0);
        }
        // The field still moves its caret.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

bool AddNewClockController::takeCities(SearchState &state, std::optional<QList<city_timezone>> &held,
                                      const QList<city_timezone> &cities, QLabel *loadingLabel)
{
    // isHidden reports an explicit hide, whereas isVisible would also be false for a label whose
    // panel is not on screen yet. The state must be read before the hide below overwrites it.
    const bool late = !loadingLabel->isHidden();
    held = cities;
    loadingLabel->hide();
    if (!late) {
        state.allCityes = cities;
        return false;
    }
    // Text typed during the wait never reached the search state, so it starts afresh. The true
    // result tells citiesArrived to search whatever the field holds now.
    state = SearchState();
    return true;
}

void AddNewClockController::citiesArrived(const QList<city_timezone> &cities)
{
    if (takeCities(m_search, m_cities, cities, m_loadingLabel) && !m_searchTextField->text().isEmpty())
        searchTextDidChange();
    placePanel();
}

void AddNewClockController::searchTextDidChange()
{
    // Typing before the cities arrive is ignored here, and citiesArrived makes up for it with one
    // search of the current text.
    if (!m_cities)
        return;
    const SearchOutcome outcome = searchTextDidChange(m_search, m_searchTextField->text(), *m_cities);
    if (outcome == SearchOutcome::Skipped)
        return;
    if (outcome == SearchOutcome::Reloaded)
        reloadTable();
    layoutResultList();
}

void AddNewClockController::reloadTable()
{
    // Keeps table rows and m_search.allCityes in step, which addSelectedCity needs to turn a row
    // into a city.
    AddWorldClockTableCellView::fillTable(m_table, m_search.allCityes);
}

void AddNewClockController::highlightSelectedRow()
{
    AddWorldClockTableCellView::highlightSelectedRow(m_table);
}

void AddNewClockController::layoutResultList()
{
    const qsizetype k = m_search.allCityes.size();
    // Set before placePanel, which reads it for both the list and the panel's total height.
    m_heightConstant = resultListHeight(k);
    m_tableContent->setVisible(k > 0);
    placePanel();
}

void AddNewClockController::placePanel()
{
    // 16 pixels are left free on each side, within limits of 320 and 600: a page 1000 wide gives
    // 600, one 500 wide gives 468, and one 300 wide still gives 320 and is overlapped.
    const int width = qMin(panelWidth, qMax(320, this->width() - 2 * margin));
    int y = margin;
    // At width 600 the field gets 600 - 32 - 156 = 412. It spans 16 to 428, Add 436 to 506 and
    // Cancel 514 to 584, which leaves the same 16 at the right.
    const int fieldWidth = width - 2 * margin - 2 * (buttonWidth + 8);
    m_searchTextField->setGeometry(margin, y, fieldWidth, fieldHeight);
    m_addButton->setGeometry(margin + fieldWidth + 8, y, buttonWidth, fieldHeight);
    m_cancelButton->setGeometry(margin + fieldWidth + 8 + buttonWidth + 8, y, buttonWidth, fieldHeight);
    y += fieldHeight + 6;
    // Only lines that are shown take up height, so whoever shows or hides a label has to call
    // placePanel afterwards.
    for (QLabel *line : {m_loadingLabel, m_errorLabel}) {
        if (line->isHidden())
            continue;
        line->setGeometry(margin, y, width - 2 * margin, errorHeight);
        y += errorHeight + 4;
    }
    if (!m_tableContent->isHidden()) {
        m_tableContent->setGeometry(margin, y, width - 2 * margin, m_heightConstant);
        // The padding is split above and below the table, so three rows in a container of 102 get
        // exactly 90 pixels and need no scrolling.
        m_table->setGeometry(0, listPadding / 2, width - 2 * margin, m_heightConstant - listPadding);
        y += m_heightConstant;
    }
    // Together with the 6 pixel gap under the field row this makes a bottom margin of 16. With no
    // label and no list the panel is 60 high.
    y += margin - 6;
    m_backgroundView->setGeometry((this->width() - width) / 2, panelTop, width, y);
}

void AddNewClockController::addSelectedClockAction()
{
    addSelectedCity();
}

void AddNewClockController::doubleActionFromTable()
{
    addSelectedCity();
}

void AddNewClockController::showError(const QString &key)
{
    m_errorLabel->setText(QCoreApplication::translate("AddNewClockController", key.toUtf8().constData()));
    m_errorLabel->show();
    // The label has to be shown first, since placePanel skips hidden lines; after this it has its
    // place and can be shaken there.
    placePanel();
    shakeView(m_errorLabel, 0.4);
}

void AddNewClockController::addSelectedCity()
{
    // Nothing can be chosen before the cities come.
    if (m_closing || !m_cities)
        return;
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    // No selection becomes -1, so one range check covers both that and a row beyond the current
    // results.
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    if (row < 0 || row >= m_search.allCityes.size()) {
        // An empty field or a search without results asks for a valid name. With results listed
        // but none selected, the message asks to choose a location.
        const bool noName = m_searchTextField->text().isEmpty() || m_search.allCityes.isEmpty();
        showError(QLatin1String(noName ? enterValidNameText : selectLocationText));
        return;
    }
    const city_timezone &record = m_search.allCityes.at(row);
    // Built as a separate object because it is used when the fade ends; the lambda captures it by
    // value and does not depend on the result list.
    const ClockInfo clock(record.city, record.city, record.timezone, 0, record.locID, record.longitude,
                          record.latitude);

    // Set before the animation starts, so a second click or a cancel during the fade cannot add
    // the clock twice or start another animation.
    m_closing = true;
    auto *fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(1.0);
    setGraphicsEffect(fade);
    auto *animation = new QPropertyAnimation(fade, "opacity", this);
    animation->setDuration(closeDuration);
    animation->setEndValue(0.0);
    // The clock is added when the fade finishes, not on the click. With the panel as context
    // object, the lambda does not run if the panel is destroyed earlier, and no clock is added
    // then.
    connect(animation, &QPropertyAnimation::finished, this, [this, clock] {
        if (m_delegate)
            m_delegate->worldClockCollection()->addClock(clock);
        // Must come after addClock, because it looks for the new clock's identifier in the grid.
        giveFocusBack(clock.identifier);
        hide();
        deleteLater();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void AddNewClockController::cancelAction()
{
    if (m_closing)
        return;
    m_closing = true;
    // Focus returns before the slide begins, so the keyboard is usable on the page while the panel
    // is still moving out.
    giveFocusBack();
    auto *slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(closeDuration);
    // Ends one panel width to the right, just outside the page, since the panel fills the page
    // from its left edge.
    slide->setEndValue(QPoint(width(), 0));
    connect(slide, &QPropertyAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void AddNewClockController::giveFocusBack(const QString &added)
{
    // When release returns true the focus needs no further handling. Otherwise it goes to the
    // clock just added, or to the page's add button after a cancel or when the grid takes no
    // focus.
    if (KeyboardCover::release(this) || !m_delegate)
        return;
    ClockCollection *grid = m_delegate->worldClockCollection();
    if (!added.isEmpty() && grid->focusPolicy() != Qt::NoFocus) {
        // Found by identifier rather than taken as the last entry, so the selection does not
        // depend on where the collection puts a new clock.
        for (int i = 0; i < grid->clocksInfo().size(); ++i)
            if (grid->clocksInfo().at(i).identifier == added)
                grid->selectIndex(i);
        grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_delegate->addButton()->setFocus(Qt::OtherFocusReason);
}
