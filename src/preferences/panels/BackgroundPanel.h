#pragma once

#include "preferences/panels/BackgroundPanelDescriptor.h"

#include <QWidget>

class QVBoxLayout;
class PopUpBorderedButton;
class RoundCheckBoxButton;
class Slider;
class UnifiedTextField;
class UnifiedTextFieldTitle;

// The background page of a clock type's settings: the background switch, the
// fill type, the opacity and, beside them, the fill-type tab view the
// subclass puts in. It keeps no settings: every control writes its live
// setting at once, and each appearance re-evaluates the switch and the fill
// type, posting both notifications, so the fill pages and the fill-type tab
// view come in step with the stored values before they are seen.
class BackgroundPanel : public QWidget
{
    Q_OBJECT
public:
    // The fill types, listed from the top in reverse: Color, Gradient, Image.
    static inline const QString backgroundTypes = QStringLiteral("Image|Gradient|Color");

    // 0 "Color", 1 "Gradient", any other code "Image".
    static QString titleForCode(int code);
    // "Color" 0, "Image" 2, any other title 1.
    static int codeForTitle(const QString &title);

    explicit BackgroundPanel(const BackgroundPanelDescriptor &descriptor, QWidget *parent = nullptr);

    const BackgroundPanelDescriptor &descriptor() const { return m_d; }

    RoundCheckBoxButton *enabledCheckBox() const { return m_enabled; }
    PopUpBorderedButton *backgroundType() const { return m_backgroundType; }
    UnifiedTextField *typeLabel() const { return m_typeLabel; }
    Slider *opacityslider() const { return m_opacityslider; }
    UnifiedTextField *opacityLabel() const { return m_opacityLabel; }
    QWidget *typeContainer() const { return m_typeContainer; }

    // The actions of the check box, the pop-up and the slider.
    void changeEnableDisabledState();
    void changeBackgroundFillType();
    void changeOpacityValue();
    // Brings the controls to the stored values, as each appearance does.
    void viewWillAppear();

protected:
    // Places the fill-type tab view beside the controls; the page owns it.
    void setFillTypeView(QWidget *view);

    void showEvent(QShowEvent *event) override;

private:
    void viewDidLoad();
    LiveSettings &live() const { return m_d.settings(); }

    BackgroundPanelDescriptor m_d;
    bool m_loaded = false;
    UnifiedTextFieldTitle *m_title;
    RoundCheckBoxButton *m_enabled;
    UnifiedTextField *m_enabledLabel;
    UnifiedTextField *m_typeLabel;
    PopUpBorderedButton *m_backgroundType;
    UnifiedTextField *m_opacityLabel;
    Slider *m_opacityslider;
    QWidget *m_typeContainer;
    QVBoxLayout *m_typeLayout;
};
