#pragma once

#include <QWidget>

class QLabel;

// A quiet stand-in for a settings page that is not built yet: one dimmed,
// centred line in the interface's label colour.
class PanelPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit PanelPlaceholder(const QString &text, QWidget *parent = nullptr);

    QString text() const;

private:
    void applyColour();

    QLabel *m_label;
};
