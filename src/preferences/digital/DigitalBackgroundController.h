#pragma once

#include "preferences/panels/BackgroundPanel.h"

class DigitalBackgroundFillType;

// The digital clock's background page: the background switch, fill type and
// opacity over the digital live settings, with the fill-type tab view beside
// them. The clock's size is set on the sketch page, not here.
class DigitalBackgroundController : public BackgroundPanel
{
    Q_OBJECT
public:
    explicit DigitalBackgroundController(QWidget *parent = nullptr);

    DigitalBackgroundFillType *fillTypeView() const { return m_fillType; }

private:
    DigitalBackgroundFillType *m_fillType;
};
