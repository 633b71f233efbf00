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

protected:
    // A line that wraps breaks where the panel is narrow; one that does not
    // stays whole and centred.
    PanelPlaceholder(const QString &text, bool wraps, QWidget *parent);

private:
    void applyColour();

    QLabel *m_label;
};
