#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Stand-ins shown until a window's own subsystem provides it.

// A small desktop clock of the given type: frameless, shows the time, moves
// by dragging (unless the position is locked), opens the main menu on a
// right click.
class PlaceholderClockWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderClockWindow(const QString &identifier, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void armMinuteTimer();

    QString m_identifier;
    QPoint m_dragOffset;
    QTimer m_minuteTimer;
};

// A titled panel with one line of text, the content of a window or popover
// whose own view has not been built yet.
QWidget *makePlaceholderPanel(const QString &objectName, const QString &title, const QString &text,
                              const QSize &size);


// What the maker makes, or a "Coming soon." placeholder panel of the given
// name, title and size while the maker is unset or makes nothing. The caller
// owns the result.
QWidget *contentOrPlaceholder(const std::function<QWidget *()> &maker, const QString &name, const QString &title,
                              const QSize &size);
