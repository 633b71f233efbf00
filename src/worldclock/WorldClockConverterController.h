#pragma once

#include "worldclock/AddNewWorldClockControllerProtocol.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class AddButton;
class BottomTableFadeLine;
class RemoveButton;
class SampleTextButton;
class TopTableFadeLine;
class UnifiedDifferenceLabelsInfo;
class WorldClockConverterBackgroundView;
class WorldClockDifferencesView;

// The time converter: a page that slides down over the world-clock page and
// lists the stored pairs of cities, each with both current times, the time
// difference and the distance between them. The plus button slides in the
// two-step pair picker; the minus button removes the selected pair. Every
// change is stored at once under "kWorldClockConverterUserDefaults", so the
// pairs survive quitting in the order they were added. While shown, the
// table refreshes every 20 s.
//
// By keyboard: the converter opens with the focus in its table (on its plus
// button while there is no pair), whose arrows select a pair and whose
// Delete removes it as the minus button does; Esc closes the converter, and
// the focus goes back to what opened it.
class WorldClockConverterController : public QWidget, public AddNewWorldClockControllerProtocol
{
    Q_OBJECT
public:
    // Object name the converter carries over its page, and the one of its picker.
    static constexpr const char *converterName = "wcDiffCont";
    static constexpr const char *pickerName = "searchWorldClockDifference";
    static constexpr int refreshIntervalMs = 20000;

    explicit WorldClockConverterController(QWidget *parent = nullptr);

    // Slides a new converter down over page; nothing while one is open there.
    static WorldClockConverterController *openOver(QWidget *page);
    // Makes the world-clock page's "Time converter" button open the
    // converter over the page on screen.
    static void install();

    WorldClockDifferencesView *table() const { return m_table; }
    // The table the selection colour reloads.
    WorldClockDifferencesView *wcDifferencesTabele() const { return m_table; }
    AddButton *addButton() const { return m_addButton; }
    RemoveButton *removeButton() const { return m_removeButton; }
    SampleTextButton *closeButton() const { return m_closeButton; }
    TopTableFadeLine *topLine() const { return m_topLine; }
    BottomTableFadeLine *bottomLine() const { return m_bottomLine; }
    QTimer *refreshTimer() const { return m_refreshTimer; }

    void reloadTable();
    void updateWorldClockColors();
    void updateTable();
    void openPairPicker();
    void removeSelectedConverterPair();
    void closeWorldClockDifferences();
    void addConverterPair(const ClockInfo &firstCity, const ClockInfo &secondCity) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WorldClockConverterBackgroundView *m_background;
    UnifiedDifferenceLabelsInfo *m_firstCaption;
    UnifiedDifferenceLabelsInfo *m_middleCaption;
    UnifiedDifferenceLabelsInfo *m_secondCaption;
    TopTableFadeLine *m_topLine;
    WorldClockDifferencesView *m_table;
    BottomTableFadeLine *m_bottomLine;
    AddButton *m_addButton;
    RemoveButton *m_removeButton;
    SampleTextButton *m_closeButton;
    QPointer<QTimer> m_refreshTimer;
    bool m_closing = false;
};
