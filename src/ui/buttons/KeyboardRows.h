#pragma once

#include "ui/buttons/PointerRest.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QWidget>

#include <algorithm>

// The keys of a menu or a list whose rows are widgets side by side in one
// parent: the arrows move the keyboard focus to the row above or below
// (round from the last to the first), Home and End to the first and the last
// row, Return, Enter and Space choose the row
// that has it. A row with the focus is the highlighted one; the row under
// the pointer gives the highlight up to the arrows until the pointer moves,
// and the pointer entering a row while another row of the panel has the
// focus takes the highlight along, so there is never more than one.
namespace KeyboardRows {

inline bool isPlain(const QKeyEvent *event)
{
    return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
}

// The keys of a context menu on any desktop: the Menu key and Shift+F10.
inline bool opensMenu(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
           || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

inline bool choosesRow(const QKeyEvent *event)
{
    const int key = event->key();
    return isPlain(event) && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

// The rows of type Row in parent that the user can reach, top to bottom.
template <class Row> QList<Row *> rowsOf(const QWidget *parent)
{
    QList<Row *> rows;
    if (!parent)
        return rows;
    for (Row *row : parent->findChildren<Row *>(Qt::FindDirectChildrenOnly))
        if (row->isVisibleTo(parent) && row->isEnabled())
            rows.append(row);
    std::stable_sort(rows.begin(), rows.end(), [](const Row *a, const Row *b) { return a->y() < b->y(); });
    return rows;
}

// Gives the focus to the first row (or the last); false when there is none.
template <class Row> bool focusEnd(const QWidget *parent, bool first, Qt::FocusReason reason = Qt::OtherFocusReason)
{
    const QList<Row *> rows = rowsOf<Row>(parent);
    if (rows.isEmpty())
        return false;
    (first ? rows.first() : rows.last())->setFocus(reason);
    return true;
}

// Up and Down, and Home and End, which go to the ends.
inline bool isUpOrDown(const QKeyEvent *event)
{
    const int key = event->key();
    return isPlain(event) && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End);
}

// Where Up or Down leads among rows: from `from` to its neighbour, round the
// ends; from no row (or one not among them) to the first row for Down, the
// last for Up. Home and End lead to the first and the last row. None when
// there is no row.
template <class Row> Row *along(const QList<Row *> &rows, const Row *from, int key)
{
    if (rows.isEmpty())
        return nullptr;
    if (key == Qt::Key_Home || key == Qt::Key_End)
        return key == Qt::Key_Home ? rows.first() : rows.last();
    const qsizetype n = rows.size();
    const qsizetype at = rows.indexOf(const_cast<Row *>(from));
    if (at < 0)
        return key == Qt::Key_Down ? rows.first() : rows.last();
    return rows.at(key == Qt::Key_Down ? (at + 1) % n : (at + n - 1) % n);
}

// An arrow gives the light to `lit`: the row under the pointer shows unlit,
// as if the pointer had left it, until the pointer moves again.
template <class Row> void keysTakeTheLight(const QWidget *parent, const QList<Row *> &rows, Row *lit)
{
    PointerRest::holdFor(const_cast<QWidget *>(parent));
    for (Row *row : rows) {
        if (row != lit) {
            QEvent left(QEvent::Leave);
            QCoreApplication::sendEvent(row, &left);
        }
    }
    lit->setFocus(Qt::PopupFocusReason);
}

// Up and Down from row: the focus moves to its neighbour. True when the key
// was one of them.
template <class Row> bool step(Row *row, const QKeyEvent *event)
{
    if (!isUpOrDown(event))
        return false;
    const QList<Row *> rows = rowsOf<Row>(row->parentWidget());
    if (rows.contains(row))
        keysTakeTheLight(row->parentWidget(), rows, along(rows, row, event->key()));
    return true;
}

// Up and Down in a panel none of whose rows has the focus: every arrow moves,
// from the row the user sees lit (under the pointer, or the current choice:
// `from`), or from no row into the first or the last. True when the key was
// one of them.
template <class Row> bool stepInto(const QWidget *parent, const Row *from, const QKeyEvent *event)
{
    if (!isUpOrDown(event))
        return false;
    const QList<Row *> rows = rowsOf<Row>(parent);
    if (Row *next = along(rows, from, event->key()))
        keysTakeTheLight(parent, rows, next);
    return true;
}

// For the pointer entering row: the highlight follows it from a row of the
// same panel that has the focus.
template <class Row> void followPointer(Row *row)
{
    QWidget *focused = row->window()->focusWidget();
    if (focused && focused != row && focused->parentWidget() == row->parentWidget() && qobject_cast<Row *>(focused))
        row->setFocus(Qt::MouseFocusReason);
}

} // namespace KeyboardRows
