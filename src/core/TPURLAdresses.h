#pragma once

#include <QUrl>

// The program's fixed web addresses.
class TPURLAdresses
{
public:
    static const QUrl &netwardenAppPage();
    static const QUrl &veilorAppPage();
    static const QUrl &gaugelyAppPage();
    static const QUrl &quenfordHome();
    static const QUrl &appPage();
    static const QUrl &appHelpPage();
    static const QUrl &breakTimeFunFact();
    // Kept for completeness: the jokes the break screen shows ship with the program.
    static const QUrl &breakTimeIronjawJoke();
};
