#pragma once

// What the analog settings page tests share: fresh analog settings stored in
// a file of the test's own home, a log of the face's redraw notifications,
// and the user's ways of working a page's controls.

#include "TestMain.h"

#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/AnalogClockPreferences.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/theme/InterfaceColors.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace analog_page_test {

using P = AnalogClockPreferences;

inline const QString ticks = QString(notificationRedrawAnalogTicks);
inline const QString numbers = QString(notificationRedrawNumbers943875);
inline const QString date = QString(notificationRedrawDate87346876);
inline const QString alarms = QString(notificationRedrawAlarms938457);

inline void initProgram()
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/analog-pages.json"));
}

// Defaults live, nothing stored, and loaded, so the next write saves.
inline void resetSettings()
{
    UserDefaults::standard().removePersistentDomain();
    P::live().resetToInitialState();
    P::loadFromDefaults();
}

// The analog settings dictionary as saved.
inline QVariantMap stored()
{
    return UserDefaults::standard().object(QStringLiteral("TPAnalogPreferences")).toMap();
}

inline void forgetStored()
{
    UserDefaults::standard().removeObject(QStringLiteral("TPAnalogPreferences"));
}

// A live analog setting by its key, as a plain value.
inline QVariant liveValue(const QString &key)
{
    const int id = P::live().indexOfKey(key);
    if (id < 0)
        return {};
    return std::visit([](const auto &v) { return QVariant::fromValue(v); }, P::live().value(id));
}

// The setting's live value is what the dictionary holds under its key.
inline bool savedAsLive(const QString &key)
{
    const int id = P::live().indexOfKey(key);
    return id >= 0 && stored().value(key) == LiveSettings::toStored(P::live().setting(id).kind, P::live().value(id));
}

// The analog face's redraw notifications, in the order posted.
class RedrawLog : public QObject
{
public:
    RedrawLog()
    {
        NotificationCenter::defaultCenter().addObserver(this, QString(), [this](const Notification &n) {
            if (n.name == ticks || n.name == numbers || n.name == date || n.name == alarms
                || n.name == QString(notificationRedrawAanlogHands)
                || n.name == QString(notificationRedrawBackground03782))
                names << n.name;
        });
    }
    QStringList names;
};

// A page inside the panels' background, as the tab view holds it.
template <class Page>
struct Shown
{
    QWidget host;
    Page *page;

    Shown() : page(new Page)
    {
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, InterfaceColors::preferencesRightPanelsBackground());
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        host.resize(860, 330);
        host.show();
    }
    // Leaves and comes back, as a sketch click on another part and back does.
    void showAgain()
    {
        page->hide();
        page->show();
    }
};

// The user picks a colour in the shared colour panel for this well.
inline void pickColour(RoundColorWell *well, const QColor &colour)
{
    well->activate();
    RoundColorWellBase::sharedColorPanel()->setCurrentColor(colour);
    well->deactivate();
    RoundColorWellBase::sharedColorPanel()->hide();
}

inline void pressAt(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The user opens the pop-up's list and picks the entry; false when the list
// has no such entry.
inline bool pick(PopUpBorderedButton *button, const QString &entry)
{
    pressAt(button);
    CustomPopoverWithButtons *list = button->popupViewWithButtons();
    if (!list)
        return false;
    for (PopButton *row : list->rows()) {
        if (row->fullTitle() == entry) {
            pressAt(row);
            return true;
        }
    }
    list->hide();
    return false;
}

} // namespace analog_page_test
