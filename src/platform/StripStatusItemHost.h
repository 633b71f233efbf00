#pragma once

#include "platform/StatusItemHost.h"

#include <QHash>
#include <QWidget>

class QHBoxLayout;
class QScreen;
class QToolButton;

// Menu-bar items as buttons of a small always-on-top strip at the top right
// of the primary screen, for desktops without a system tray. The strip stays
// wholly inside the screen's available area whatever its width, and it is a
// panel to the window manager, never an entry of the task bar or pager.
class StripStatusItemHost : public StatusItemHost
{
    Q_OBJECT
public:
    static constexpr int buttonSize = 26;
    // Distance from the available area's top and right edges.
    static constexpr int screenMargin = 8;

    explicit StripStatusItemHost(QObject *parent = nullptr);
    ~StripStatusItemHost() override;

    void setItem(Item item, const QIcon &icon, const QString &toolTip, Action action) override;
    void removeItem(Item item) override;
    bool hasItem(Item item) const override;
    QRect anchorRect(Item item) const override;
    bool inTray() const override { return false; }

    QWidget *strip() const { return m_strip; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();
    void place();
    void watchScreen(QScreen *screen);

    QWidget *m_strip;
    QHBoxLayout *m_layout;
    QHash<int, QToolButton *> m_buttons;
    QHash<int, Action> m_actions;
    QMetaObject::Connection m_screenWatch;
};
