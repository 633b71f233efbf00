#pragma once

#include <QColor>
#include <QWidget>

class CustomAppMenuIcon;
class QLabel;
class CustomMenuItem;
class FilledView;

// The program's main menu, the panel of the status-bar popover (also shown
// by a right click on the clock): open the preferences, put the clock window
// above, among or behind the other windows, centre it, lock its place, give
// the keyboard to a desktop world clock (the row names the keys that do it
// from any window, and is switched off while there is none), open the
// product page, quit. The caption of the level in
// force is coloured; the lock row reads what a click would do. The keyboard
// drives it as a menu; it opens unlit unless opened by a key, and Up or Down
// then lights an end.
class CustomAppMenu : public QWidget
{
    Q_OBJECT
public:
    // The narrowest the menu is; wider where a row needs it.
    static constexpr int menuWidth = 250;

    explicit CustomAppMenu(QWidget *parent = nullptr);

    QLabel *lockOrUnlockLabel() const { return m_lockOrUnlockLabel; }
    CustomAppMenuIcon *lockOrUnlockIcon() const { return m_lockOrUnlockIcon; }
    QLabel *levelOnTopLabel() const { return m_levelOnTopLabel; }
    QLabel *levelNormalLabel() const { return m_levelNormalLabel; }
    QLabel *levelBehindLabel() const { return m_levelBehindLabel; }
    QColor selectedLevelColor() const { return m_selectedLevelColor; }
    QColor labelColor() const { return m_labelColor; }
    // The row of the given object name ("preferencesRow", "quitRow"…).
    CustomMenuItem *row(const QString &name) const;

    // Refreshes the panel before it shows.
    void viewWillAppear();
    // Lights the first row for the keyboard, as a menu opened by a key is.
    void highlightFirstRow();

    void openPreferencesWindow();
    void arrangeClockOnTop();
    void arrangeClockNormal();
    void arrangeClockBehind();
    void centerClockAction();
    void changeLockStateForClock();
    void rateHoroluxAction();
    // Gives the keyboard to the next desktop world clock.
    void nextDesktopClockAction();
    void quitAction();

    // The caption that shows a clock window at this level as chosen: above
    // for the maximum level, behind for the backstop level, normal for any
    // other level.
    enum class LevelCaption { OnTop, Normal, Behind };
    static LevelCaption captionForLevel(qint64 level);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    CustomMenuItem *addRow(const QString &name, int iconType, const QString &caption, void (CustomAppMenu::*action)(),
                             int &y);
    void arrangeClock(qint64 level);
    void highlightLevel(LevelCaption caption);
    void showLockState();
    void showDesktopClocksState();

    int m_width = menuWidth;
    FilledView *m_panel = nullptr;
    QLabel *m_lockOrUnlockLabel = nullptr;
    CustomAppMenuIcon *m_lockOrUnlockIcon = nullptr;
    QLabel *m_levelOnTopLabel = nullptr;
    QLabel *m_levelNormalLabel = nullptr;
    QLabel *m_levelBehindLabel = nullptr;
    QColor m_selectedLevelColor = QColor::fromRgbF(0.106f, 0.435f, 0.678f, 1.0f);
    QColor m_labelColor = QColor::fromRgbF(0.275f, 0.275f, 0.275f, 1.0f);
};
