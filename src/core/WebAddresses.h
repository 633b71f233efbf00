#pragma once

#include <QUrl>

// The program's web addresses. The maker's site is reached through one base
// address, "https://www.quenford.com" unless the environment variable
// TEMPELO_URL_BASE names another (a local server in tests), so nothing the
// tests run ever goes out to the internet.
class WebAddresses
{
public:
    static const QUrl &netwardenAppPage();
    static const QUrl &veilorAppPage();
    static const QUrl &gaugelyAppPage();
    static const QUrl &quenfordHome();
    static const QUrl &appPage();
    static const QUrl &appHelpPage();
    // Read afresh on every call, so a test can point it elsewhere before it
    // makes the objects that download.
    static QString siteBase();
    static QUrl helpVersionFile();
    static QUrl helpArchive();
    // The number-facts service; under TEMPELO_URL_BASE, that base instead.
    static QUrl breakTimeFunFact();
    // Kept for completeness: the jokes the break screen shows ship with the program.
    static const QUrl &breakTimeIronjawJoke();
};
