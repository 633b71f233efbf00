#pragma once

// The add-clock view's header needs the page complete for its inline setter.
#include "worldclock/WorldClockViewController.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/city_timezone.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class AddNewWorldClockControllerProtocol;
class QLabel;
class QLineEdit;
class AddNewClockFilledView;
class LightButton;
class SampleTextButton;
class TableViewWithReturnKeyAction;

// The time converter's two-step city picker: the user searches the city
// table and chooses the first city, presses Next, searches again and
// chooses the second, then presses Add. The picker fades out, hands both
// cities to its delegate and removes itself; Cancel slides it out to the
// right and hands over nothing. The search, its result rows and the
// Return key are the add-clock view's; moving to the second city keeps what
// the search remembers about texts that matched nothing. As there, the
// picker opens before the city list is read, says it is loading and
// searches what was typed once the list comes. As it closes, the keyboard
// goes back to the control that had it when the picker opened.
class AddNewWorldClockController : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *cityColumnIdentifier = "city";
    static constexpr int resultRowHeight = 30;

    explicit AddNewWorldClockController(QWidget *parent = nullptr);
    ~AddNewWorldClockController() override;

    AddNewWorldClockControllerProtocol *delegate = nullptr;

    AddNewClockFilledView *backgroundView() const { return m_background; }
    QLabel *errorLabel() const { return m_errorLabel; }
    // Shown while the city list is being read.
    QLabel *loadingLabel() const { return m_loadingLabel; }
    bool citiesLoaded() const { return m_cities.has_value(); }
    QLineEdit *searchTextField() const { return m_field; }
    QWidget *tableContent() const { return m_tableContent; }
    TableViewWithReturnKeyAction *table() const { return m_table; }
    LightButton *nextOrAddButton() const { return m_nextOrAdd; }
    SampleTextButton *cancelButton() const { return m_cancel; }
    QLabel *firstCityLabel() const { return m_firstCityLabel; }
    QLabel *secondCityLabel() const { return m_secondCityLabel; }
    // Height of the result area.
    int heightConstant() const { return m_heightConstant; }

    const QList<city_timezone> &allCityes() const { return m_search.allCityes; }
    const AddNewClockController::SearchState &searchState() const { return m_search; }
    bool shouldSelectSecondCity() const { return m_shouldSelectSecondCity; }
    const ClockInfo &firstCity() const { return m_firstCity; }
    const ClockInfo &secondCity() const { return m_secondCity; }

    void viewWillAppear();
    void viewDidAppear();
    // Reaction to every edit of the search field.
    void searchTextDidChange();
    void layoutResultList();
    void selectPickerCity();
    // Next in the first step, Add in the second.
    void nextOrAddPickerCity();
    void cancelAction();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColours();
    void citiesArrived(const QList<city_timezone> &cities);
    void reloadTable();
    void closeAndRemove();

    AddNewClockFilledView *m_background;
    QLabel *m_title;
    QLabel *m_errorLabel;
    QLabel *m_loadingLabel;
    QLineEdit *m_field;
    QWidget *m_tableContent;
    TableViewWithReturnKeyAction *m_table;
    QLabel *m_firstCityLabel;
    QLabel *m_secondCityLabel;
    LightButton *m_nextOrAdd;
    SampleTextButton *m_cancel;
    int m_heightConstant = 42;

    AddNewClockController::SearchState m_search;
    std::optional<QList<city_timezone>> m_cities;
    bool m_shouldSelectSecondCity = false;
    bool m_closing = false;
    ClockInfo m_firstCity;
    ClockInfo m_secondCity;
};
