#pragma once

// Steps of the X server tests that go through the preferences window.

#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "platform/DataFolder.h"
#include "preferences/PreferencesWindowContent.h"
#include "storage/ObjectDatabase.h"
#include "ui/controls/navigation/CustomMenuItem.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace tempelo_test {

// Opens the preferences window from the strip menu, moved to the top left;
// its window id, or empty when it did not open.
inline QString openPreferences(const QString &strip)
{
    const QString popover = openStripMenu(geometryOf(strip));
    if (popover.isEmpty())
        return {};
    CustomAppMenu menu;
    click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
    QString preferences;
    for (int i = 0; i < 50 && preferences.isEmpty(); ++i) {
        QTest::qWait(100);
        preferences = windowOfSize("Tempelo PRO", PreferencesWindowContent::preferredSize);
    }
    if (!preferences.isEmpty())
        moveWindow(preferences, QPoint(0, 40));
    QTest::qWait(600);
    return preferences;
}

// The themes of that name in a theme table of the program's database, read
// over a connection of the test's own; `preview` gets the picture of the last
// one. -1 when the database cannot be read.
inline int storedThemesNamed(const QString &table, const QString &name, QString *preview)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "themes-check");
        db.setDatabaseName(DataFolder::path() + "/" + ObjectDatabase::fileName());
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT imageDescription FROM %1 WHERE name = ?").arg(table));
            q.addBindValue(name);
            if (q.exec()) {
                count = 0;
                while (q.next()) {
                    ++count;
                    *preview = q.value(0).toString();
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("themes-check");
    return count;
}

} // namespace tempelo_test
