#pragma once

#include <QWidget>

class QLabel;

// The cell of the vertical menus: one title label, nothing drawn of its own.
// The menu that makes the cell sets the title's text and colour. Neither the
// cell nor its label takes the pointer, so clicks reach the table below.
class SettingsMenuTableCellView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int titleIndent = 12;
    static constexpr int titlePixelSize = 13;

    explicit SettingsMenuTableCellView(QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    // Replaces the label (the old one is deleted); null leaves the cell empty.
    void setTitle(QLabel *label);

private:
    QLabel *m_title = nullptr;
};
