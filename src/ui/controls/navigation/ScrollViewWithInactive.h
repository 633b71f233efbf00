#pragma once

#include <QScrollArea>

// A scroll area whose wheel and trackpad scrolling can be switched off, so an
// inactive dial's list stays put; its scroll bars still work.
class ScrollViewWithInactive : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollViewWithInactive(QWidget *parent = nullptr) : QScrollArea(parent) {}
    bool isEnabled() const { return m_enabled; }
    void setIsEnabled(bool on) { m_enabled = on; }

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_enabled = true;
};
