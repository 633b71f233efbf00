#pragma once

#include "worldclock/WorldClockViewController.h"
#include "worldclock/city_timezone.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class AddNewClockFilledView;
class QLabel;
class QLineEdit;
class SampleTextButton;
class TableViewWithReturnKeyAction;

// The add-clock view the world-clock page lays over itself: the user types
// the beginning of a city name, picks one of the matching cities and the
// city becomes a new clock at the end of the page's grid. The view fades out
// after adding and slides out to the right on cancel, removing itself.
//
// The search reacts to every change of the text, typed or pasted, and only
// scans the city list when the result could differ: below three characters
// it shows nothing, and a text that extends a text without matches (or
// starts with the last text that matched nothing) is known to match nothing.
// Results keep the city list's descending order; none is selected until the
// user clicks one or presses the Down arrow in the field.
//
// The keyboard goes back, as the view closes, to the control that had it
// when the view opened (the plus button, as a rule); after an add that
// control may be gone with the placeholder, and the grid takes it.
//
// The view opens at once, whether the city list is read yet or not: until
// it arrives the view says it is loading and the field takes typing, which
// is searched when the list comes.
class AddNewClockController : public QWidget
{
    Q_OBJECT
public:
    // Object name of the view while it is open over the page.
    static constexpr const char *identifier = "searchForACity";

    // What the search remembers between two changes of the text.
    struct SearchState
    {
        QList<city_timezone> allCityes;
        // The last text that matched nothing.
        QString lastInvalidValue = QStringLiteral("invalidValue23723547");
        int lastNumberOfCharacters = 1000;
        QString lastText;
        // How many times the city list was scanned.
        int searches = 0;
    };
    enum class SearchOutcome { Skipped, LaidOut, Reloaded };

    // Every city whose name, lowercased, starts with text lowercased, in the
    // order of cities.
    static QList<city_timezone> filterCities(const QString &text, const QList<city_timezone> &cities);
    // Skipped: nothing to do; LaidOut: the results are unchanged but the
    // result area is laid out again; Reloaded: new results.
    static SearchOutcome searchTextDidChange(SearchState &state, const QString &text,
                                             const QList<city_timezone> &cities);
    // Height of the result area for that many results (0 hides it).
    static int resultListHeight(qsizetype count);
    // Holds the city list a view asked for. A view that was up before it
    // came (its loading label showing) starts its search afresh and gets
    // true: the text typed meanwhile is to be searched now. A view made
    // with the list at hand starts from the whole list.
    static bool takeCities(SearchState &state, std::optional<QList<city_timezone>> &held,
                           const QList<city_timezone> &cities, QLabel *loadingLabel);

    explicit AddNewClockController(QWidget *parent = nullptr);
    ~AddNewClockController() override;

    // Makes the page's add button, first-clock button and
    // "openAddANewWorldClockInterfaceNotificationvj" open this view.
    static void install();
    // Opens the view over the page unless one is open already; the new view,
    // or nullptr.
    static AddNewClockController *open(WorldClockViewController *page);

    // The page whose grid takes the new clock; without one nothing is added.
    void setDelegate(WorldClockViewController *page);
    WorldClockViewController *delegate() const;

    AddNewClockFilledView *backgroundView() const { return m_backgroundView; }
    QLabel *errorLabel() const { return m_errorLabel; }
    // Shown while the city list is being read.
    QLabel *loadingLabel() const { return m_loadingLabel; }
    bool citiesLoaded() const { return m_cities.has_value(); }
    QLineEdit *searchTextField() const { return m_searchTextField; }
    TableViewWithReturnKeyAction *table() const { return m_table; }
    QWidget *tableContent() const { return m_tableContent; }
    SampleTextButton *addButton() const { return m_addButton; }
    SampleTextButton *cancelButton() const { return m_cancelButton; }
    int heightConstant() const { return m_heightConstant; }

    const QList<city_timezone> &allCityes() const { return m_search.allCityes; }
    const SearchState &searchState() const { return m_search; }

    void addSelectedClockAction();
    void doubleActionFromTable();
    void cancelAction();

    // Fade and slide, in ms.
    static constexpr int closeDuration = 500;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel's ground and what lies on it, from the style as it is now.
    void applyColours();
    void citiesArrived(const QList<city_timezone> &cities);
    void searchTextDidChange();
    void reloadTable();
    void highlightSelectedRow();
    void layoutResultList();
    void addSelectedCity();
    void showError(const QString &key);
    void placePanel();
    // The focus leaves the closing view; `added` is the clock just added.
    void giveFocusBack(const QString &added = {});

    QPointer<WorldClockViewController> m_delegate;
    AddNewClockFilledView *m_backgroundView;
    QLabel *m_errorLabel;
    QLabel *m_loadingLabel;
    QLineEdit *m_searchTextField;
    SampleTextButton *m_addButton;
    SampleTextButton *m_cancelButton;
    QWidget *m_tableContent;
    TableViewWithReturnKeyAction *m_table;
    int m_heightConstant = 42;
    SearchState m_search;
    // The program's list once it came; the search's own state is m_search.
    std::optional<QList<city_timezone>> m_cities;
    bool m_closing = false;
};
