#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QScrollArea;
class PopButton;

// The pop-up button's list: a pop-up window holding a scrollable column of
// 25-high rows, the current choice marked. Any change of its inputs rebuilds
// the rows. Titles are held bottom row first. The keyboard drives it as a
// list: the arrows light the rows in turn, scrolled into view, Return or
// Space chooses, Esc closes it; opened by a key, it lights the current
// choice (the top row when there is none).
class CustomPopoverWithButtons : public QWidget
{
    Q_OBJECT
public:
    explicit CustomPopoverWithButtons(QWidget *parent = nullptr);
    CustomPopoverWithButtons(const QStringList &items, const QString &selectedItem, qreal width,
                               int numberOfVisibleItems, int shrinkLabelsAfter, QWidget *parent = nullptr);

    qreal viewWidth() const { return m_viewWidth; }
    void setViewWidth(qreal width) { m_viewWidth = width; }
    QStringList buttonTitles() const { return m_buttonTitles; }
    void setButtonTitles(const QStringList &titles);
    QString titleOfSelectedItem() const { return m_titleOfSelectedItem; }
    void setTitleOfSelectedItem(const QString &title);
    QColor itemsBackgroundColor() const { return m_itemsBackgroundColor; }
    void setItemsBackgroundColor(const QColor &c);
    QColor itemsTextColor() const { return m_itemsTextColor; }
    void setItemsTextColor(const QColor &c);
    QColor itemSelectedTextColor() const { return m_itemSelectedTextColor; }
    void setItemSelectedTextColor(const QColor &c);
    QColor itemsBackgroundHoverColor() const { return m_itemsBackgroundHoverColor; }
    void setItemsBackgroundHoverColor(const QColor &c);
    int numberOfVisibleItems() const { return m_numberOfVisibleItems; }
    void setNumberOfVisibleItems(int count);
    int charactersBeforeShrink() const { return m_charactersBeforeShrink; }
    void setCharactersBeforeShrink(int count) { m_charactersBeforeShrink = count; }
    // What each row shows for its title; the row still reports the title.
    void setDisplayNames(std::function<QString(const QString &)> name);

    QScrollArea *scroller() const { return m_scroller; }
    QList<PopButton *> rows() const;

    // Rebuilds every row from the current inputs.
    void setupButtons();
    // Puts the selected row at the top of the visible rows.
    void scrollToSelection(int itemCount, int selectedIndex);

    bool isShown() const { return isVisible(); }
    // Gives the keyboard the current choice's row, else the top row.
    void highlightChoice();

signals:
    void didChangeSelection(const QString &title);
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followFocus();

    qreal m_viewWidth = 100;
    QStringList m_buttonTitles;
    std::function<QString(const QString &)> m_displayName;
    QString m_titleOfSelectedItem;
    bool m_hasSelection = false;
    QColor m_itemsBackgroundColor = Qt::lightGray;
    QColor m_itemsTextColor = Qt::black;
    QColor m_itemSelectedTextColor = Qt::darkGray;
    QColor m_itemsBackgroundHoverColor = Qt::white;
    int m_numberOfVisibleItems = 11;
    int m_charactersBeforeShrink = 14;
    QScrollArea *m_scroller = nullptr;
};
