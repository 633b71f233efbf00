#pragma once

#include <QStackedWidget>
#include <QString>
#include <QVariant>

// The panel area of the customise page: the six clock types' panel sets, page
// index = clock-type number. It follows the sketch area through
// "notificationChangeCustomizePanelsSet587345" and reports every real change
// of set as a "Customize" event. The first notification after it is made is
// ignored: it names the set already shown.
class PanelsTabsController : public QStackedWidget
{
    Q_OBJECT
public:
    explicit PanelsTabsController(QWidget *parent = nullptr);

    // The panel-set identifier of each page, in page order.
    static QString panelSetIdentifierAt(int index);

    bool firstCall() const { return m_firstCall; }
    QString lastTab() const { return m_lastTab; }

    // Object: the panel-set identifier to show.
    void changeToAnotherTab(const QVariant &object);

private:
    bool m_firstCall = true;
    QString m_lastTab;
};
