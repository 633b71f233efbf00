#pragma once

#include <QStringList>
#include <QWidget>

#include <array>

class IconButton;
class PopUpBorderedButton;
class QStackedWidget;
class RoundColorWell;
class SegmentedView;
class SettingRowsPage;
class UnifiedTextField;

// The page of the hybrid clock's lower block, which shows either the date
// (day, month and year in circles) or three usage gauges (RAM, CPU, disk).
// The "Date"/"System info" choice stores the block's content and shows the
// options of that content: the date's switches, colours and font, or one
// gauge's four colours at a time, picked by a segmented choice. The lock,
// kept only while the page lives, makes a gauge colour follow on the other
// two gauges in the same role (in RAM, CPU, disk order, each its own change)
// and their wells show it at once; while locked the gauge choice is greyed
// and a note says why.
class HybridDateController : public QWidget
{
    Q_OBJECT
public:
    enum class Gauge { ram, cpu, disk };
    // A gauge's colours: its track, its value arc, the percentage and the
    // caption.
    enum class Role { base, indicator, value, infoLabel };
    static constexpr int gaugeCount = 3;
    static constexpr int roleCount = 4;

    // The content choice's entries, in the order of the codes they store.
    static inline const QString dateTitle = QStringLiteral("Date");
    static inline const QString systemInfoTitle = QStringLiteral("System info");

    // The live setting of a gauge's colour in a role.
    static int setting(Gauge gauge, Role role);
    // The date font pop-up's entries: 21 names.
    static QStringList dateFonts();

    explicit HybridDateController(QWidget *parent = nullptr);

    PopUpBorderedButton *currentSelectionItem() const { return m_currentSelectionItem; }
    // Index 0 the date options, 1 the gauges.
    QStackedWidget *tabView() const { return m_tabView; }
    SettingRowsPage *datePage() const { return m_datePage; }
    SegmentedView *segmentedView() const { return m_segmentedView; }
    QStackedWidget *systemInfoTabView() const { return m_systemInfoTabView; }
    SettingRowsPage *gaugePage(Gauge gauge) const { return m_gaugePages[size_t(gauge)]; }
    RoundColorWell *gaugeWell(Gauge gauge, Role role) const;
    IconButton *lockAllColorsButton() const { return m_lock; }
    UnifiedTextField *infoLabel() const { return m_infoLabel; }

    // The actions of the content choice, the gauge choice and the lock.
    void switchBetweenDateAndSystemInfo();
    void changeSystemInfoTab();
    void buttonHasBeenPressed(IconButton *sender);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();
    void followLock(Gauge gauge, Role role);

    PopUpBorderedButton *m_currentSelectionItem;
    QStackedWidget *m_tabView;
    SettingRowsPage *m_datePage;
    SegmentedView *m_segmentedView;
    QStackedWidget *m_systemInfoTabView;
    std::array<SettingRowsPage *, gaugeCount> m_gaugePages{};
    IconButton *m_lock;
    UnifiedTextField *m_infoLabel;
};
