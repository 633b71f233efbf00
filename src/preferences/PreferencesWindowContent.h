#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

class LeftMenuBackgroundController;
class MenuTabController;
class PrincipalMenuController;
class PrincipalMenuLogoController;
class ViewController;

// Everything inside the preferences window: the left column (panel, close
// button, logo and principal menu) and the main area, whose tab controller
// shows one of the eleven pages. The window has no title bar: a drag on the
// empty band along its top moves it.
class PreferencesWindowContent : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize preferredSize{1040, 700};
    static constexpr int leftColumnWidth = 110;
    // Height of the band that moves the window.
    static constexpr int dragBandHeight = 36;

    explicit PreferencesWindowContent(QWidget *parent = nullptr);

    LeftMenuBackgroundController *leftPanel() const { return m_leftPanel; }
    PrincipalMenuLogoController *logo() const { return m_logo; }
    PrincipalMenuController *principalMenu() const { return m_menu; }
    ViewController *mainArea() const { return m_mainArea; }
    MenuTabController *tabs() const { return m_tabs; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    LeftMenuBackgroundController *m_leftPanel = nullptr;
    PrincipalMenuLogoController *m_logo = nullptr;
    PrincipalMenuController *m_menu = nullptr;
    ViewController *m_mainArea = nullptr;
    MenuTabController *m_tabs = nullptr;
    bool m_dragging = false;
    QPoint m_pressOffset;
};
