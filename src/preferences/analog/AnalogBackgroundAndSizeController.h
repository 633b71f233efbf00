#pragma once

#include "preferences/panels/BackgroundPanel.h"

class AnalogBackgroundFillType;

// The analog clock's background page (the sketch's background): the background switch,
// fill type and opacity over the analog live settings, with the fill-type tab
// view beside them.
class AnalogBackgroundAndSizeController : public BackgroundPanel
{
    Q_OBJECT
public:
    // The analog settings behind the background, fill and border pages.
    static BackgroundPanelDescriptor panelDescriptor();

    explicit AnalogBackgroundAndSizeController(QWidget *parent = nullptr);

    AnalogBackgroundFillType *fillTypeView() const { return m_fillType; }

private:
    AnalogBackgroundFillType *m_fillType;
};
