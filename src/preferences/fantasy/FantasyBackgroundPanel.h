#pragma once

#include "preferences/panels/BackgroundPanel.h"

class FillTypeTabView;
struct FantasySettingsVariant;

// A fantasy face's background page: the background switch, fill type and
// opacity over the face's live settings, with the shared colour, gradient and
// picture pages beside them, which follow the face's own two names. The
// clock's size is set on the sketch page, not here.
class FantasyBackgroundPanel : public BackgroundPanel
{
    Q_OBJECT
public:
    explicit FantasyBackgroundPanel(const FantasySettingsVariant &variant, QWidget *parent = nullptr);

    FillTypeTabView *fillTypeView() const { return m_fillType; }

private:
    FillTypeTabView *m_fillType;
};
