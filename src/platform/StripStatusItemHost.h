#pragma once

#include "platform/StatusItemHost.h"

#include <QHash>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

// Menu-bar items as buttons of a small always-on-top strip at the top right
// of the primary screen, for desktops without a system tray.
class StripStatusItemHost : public StatusItemHost
{
    Q_OBJECT
public:
    static constexpr int buttonSize = 26;

    explicit StripStatusItemHost(QObject *parent = nullptr);
    ~StripStatusItemHost() override;

    void setItem(Item item, const QIcon &icon, const QString &toolTip, Action action) override;
    void removeItem(Item item) override;
    bool hasItem(Item item) const override;
    QRect anchorRect(Item item) const override;

    QWidget *strip() const { return m_strip; }

private:
    void relayout();

    QWidget *m_strip;
    QHBoxLayout *m_layout;
    QHash<int, QToolButton *> m_buttons;
    QHash<int, Action> m_actions;
};
