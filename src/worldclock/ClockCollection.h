#pragma once

#include "worldclock/ClockInfo.h"

#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class ContentShape;
class Popover;
class QPropertyAnimation;
class SampleTextButton;
class WorldClockPopoverInfoController;

namespace worldclock {
class ClockFace;
}

// The grid of world clocks on the world-clock page: one face per stored
// clock, four to a row, in the order of the stored list
// "archivedClockInfoData" (index 0 is the top-left cell). The user reorders
// clocks by dragging a face onto another cell, pins a clock on the desktop
// by dragging it out of the grid's scroll view, and opens a clock's info
// popover with a right click; removing a clock from there drops it here.
//
// Promises: after every add, remove and drop the stored list equals the
// grid's list; during a drag only the order in memory changes. The grid
// never writes any list but its own. A missing stored list is an empty grid;
// one that does not read as clocks leaves the grid as it was (empty at
// first) and is only overwritten by the user's next change.
//
// The drag is made by hand: the grid keeps the pointer from the press to the
// release and a frameless window with the face's picture follows it.
//
// By keyboard the grid is one Tab stop while it holds a clock: the arrows
// move the selection (the clock ringed by the focus mark), Space, Return,
// the Menu key and Shift+F10 open the selected clock's info popover with
// its Remove button focused, Delete removes the clock, and Ctrl with an
// arrow moves it to the neighbouring cell, saved at once. Esc in the popover
// closes it and the grid has the focus again.
//
// In a scroll view, faces are made for the rows in view (and one row either
// side) and dropped as they scroll away, so a hundred clocks cost a
// screenful of faces; the face being dragged stays while the drag lasts.
// A grid that does not show has none: the scroll view's size before the
// first show is not the one the user sees. Without a scroll view every
// clock has its face.
class ClockCollection : public QWidget
{
    Q_OBJECT
public:
    static constexpr int columns = 4;
    static constexpr int moveAniamtionDuration = 170; // ms, every cell move
    // Half the side of a desktop clock: a dropped clock is centred on the
    // pointer.
    static constexpr int desktopDropOffset = 100;

    explicit ClockCollection(QWidget *parent = nullptr);
    // The grid as the content of the scroll view from the start, so the
    // first load makes no face the view will not show.
    explicit ClockCollection(QScrollArea *scroller);
    ~ClockCollection() override;

    const QList<ClockInfo> &clocksInfo() const { return m_clocksInfo; }
    double clockSize() const { return m_clockSize; }

    // The scroll view the grid lives in; the drag's inside test uses its
    // frame. Without one the grid's own rectangle counts.
    void setScroller(QScrollArea *scroller);
    QScrollArea *scroller() const { return m_scroller; }
    // Shown while a dragged clock is outside the grid.
    void setDeleteMesage(QWidget *label);
    QWidget *deleteMesage() const { return m_deleteMesage; }

    QString selectedClock() const { return m_selectedClock; }
    // Index of the selected clock, or -1.
    int selectedIndex() const;
    // Selects the clock at the index and brings its cell into view.
    void selectIndex(int index);
    // The keyboard's selection shows: the grid has the focus, not from a
    // click, and a clock is selected.
    bool showsSelection() const;
    const std::optional<ClockInfo> &currentDraggedClockInfo() const { return m_currentDraggedClockInfo; }
    bool isDragging() const { return m_dragging; }
    // The picture following the pointer while dragging.
    QWidget *dragWindow() const { return m_dragWindow; }

    // Rebuilds every face from the stored list.
    void createViews();
    // Appends the clock, shows its face and saves.
    void addClock(const ClockInfo &clock);
    // Drops the first clock with the identifier (if any), saves, lays out.
    void removeClock(const QString &identifier);

    // The faces keep their hands current while the page shows.
    void startRefreshTimers();
    void stopRefreshTimers();
    // Repaints every face and its hands.
    void redrawClocks();
    void goToTop();

    // The clock's face; null when it has none now (out of view).
    worldclock::ClockFace *faceWithIdentifier(const QString &identifier) const;
    // The faces there are, in list order.
    QList<worldclock::ClockFace *> faces() const;
    // How many faces the grid has made in its life.
    int facesMade() const { return m_facesMade; }

    // Geometry, in the grid's coordinates (y down).
    QRect cellRect(int index) const;
    // Index of the clock under the point, or -1.
    int hitIndex(const QPointF &point) const;
    static int hitIndex(const QPointF &point, double clockSize, int count);
    // Height for that many clocks: the scroll view's while there are fewer
    // than three rows, else the rows themselves.
    static int gridHeight(int count, double clockSize, int scrollerHeight);

    Popover *infoPopover();
    WorldClockPopoverInfoController *infoController();

    // Who takes a clock dropped outside the grid, with the global top-left of
    // its new window. Without one, a clock dropped outside stays in the grid.
    using DropHandler = std::function<void(const ClockInfo &clock, const QPoint &globalOrigin)>;
    static void setDropOnDesktopHandler(DropHandler handler);
    // What a drop outside the grid does, for the clock the info shows: by
    // its button, the keyboard's way there. The new window stands where the
    // clock's cell is.
    void putShownClockOnDesktop();

signals:
    // After every change of the list (load, add, remove, move).
    void colectionDidChange();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    void loadList();
    void saveList();
    // Drops the clock's face and record, saving nothing.
    void forgetClock(const QString &identifier);
    worldclock::ClockFace *makeFace(const ClockInfo &clock);
    // Makes the face of the clock at the index in its cell.
    worldclock::ClockFace *showFace(int index);
    // The first and last index of the clocks in view (or all without a
    // scroll view); last < first when none.
    std::pair<int, int> indicesInView() const;
    // Makes the faces that came into view and drops the others.
    void followView();
    void sizeGrid();
    void followScroller();
    void layOut(bool animated = true);
    bool isOverGrid(const QPoint &globalPos) const;
    void beginDrag(int index, const QPoint &globalPos);
    void dragTo(const QPoint &globalPos);
    void endDrag(const QPoint &globalPos);
    void showInfo(int index, const QPoint &localPos);
    // Hands the clock to the drop handler, the grid's list saved without it.
    void moveToDesktop(ClockInfo clock, const QPoint &globalOrigin);
    // The keys of the selection; true when the key was one of them.
    bool selectionKey(QKeyEvent *event);
    // Moves the selected clock to the index and saves.
    void moveSelectedTo(int index);
    void updateSelectionMark(int index);
    void setDeleteMesageVisible(bool visible);

    QList<ClockInfo> m_clocksInfo;
    double m_clockSize = 150;
    QPointer<QScrollArea> m_scroller;
    QPointer<QWidget> m_deleteMesage;
    QString m_selectedClock;
    std::optional<ClockInfo> m_currentDraggedClockInfo;
    bool m_dragging = false;
    QPoint m_lastDragPos;
    QLabel *m_dragWindow = nullptr;
    ContentShape *m_dragShape = nullptr;
    Popover *m_infoPopover = nullptr;
    WorldClockPopoverInfoController *m_infoController = nullptr;
    SampleTextButton *m_toDesktopButton = nullptr;
    QHash<QWidget *, QPointer<QPropertyAnimation>> m_moves;
    bool m_refreshing = false;
    // The focus came by Tab or a key; a click shows no selection.
    bool m_keyboardSelection = false;
    int m_facesMade = 0;
};
