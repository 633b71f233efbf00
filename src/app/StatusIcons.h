#pragma once

#include <QIcon>
#include <QString>

// The six named images of the menu-bar items: "colorfullMenuIcon",
// "blackAndWhiteMenuIcon", "colorfullWorldClockMenuIcon",
// "blackAndWhiteWorldClockMenuIcon", "colorfullAlarmsMenuIcon" and
// "blackAndWhiteAlarmsIcon". Drawn at every size asked for; an unknown name
// gives a null icon.
QIcon statusItemImage(const QString &name);
