/*
 * Puts together the addresses of the maker's pages and downloads and of two outside services.
 * Maker addresses go through makerPage, which joins a path to the current siteBase. Pages in
 * static locals freeze the result at first use, whereas helpVersionFile, helpArchive and
 * breakTimeFunFact follow a later change of TEMPELO_URL_BASE.
 */
#include "core/WebAddresses.h"

#include <QtGlobal>

namespace {
QUrl makerPage(const char *path)
{
    return QUrl(WebAddresses::siteBase() + QLatin1String(path));
}
} // namespace

QString WebAddresses::siteBase()
{
    QString base = qEnvironmentVariable("TEMPELO_URL_BASE");
    // A variable set to nothing counts as unset, the same test breakTimeFunFact makes.
    if (base.isEmpty())
        return QStringLiteral("https://www.quenford.com");
    // A base ending in "//" loses both slashes; the paths given to makerPage bring their own.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QUrl WebAddresses::helpVersionFile()
{
    return makerPage("/help/horoluxpro/helpVersion.txt");
}

QUrl WebAddresses::helpArchive()
{
    return makerPage("/help/horoluxpro/help.zip");
}

const QUrl &WebAddresses::netwardenAppPage()
{
    // Built on the first call and kept, so the returned reference stays valid until the program
    // exits.
    static const QUrl url = makerPage("/products/netwarden.php");
    return url;
}

const QUrl &WebAddresses::veilorAppPage()
{
    static const QUrl url = makerPage("/products/veilor.php");
    return url;
}

const QUrl &WebAddresses::gaugelyAppPage()
{
    static const QUrl url = makerPage("/products/gaugely.php");
    return url;
}

const QUrl &WebAddresses::quenfordHome()
{
    static const QUrl url = makerPage("/");
    return url;
}

const QUrl &WebAddresses::appPage()
{
    static const QUrl url = makerPage("/products/horoluxpro.php");
    return url;
}

const QUrl &WebAddresses::appHelpPage()
{
    static const QUrl url = makerPage("/help/horoluxpro/index.html");
    return url;
}

QUrl WebAddresses::breakTimeFunFact()
{
    // Tests point the whole program at a local server, this service included.
    if (!qEnvironmentVariableIsEmpty("TEMPELO_URL_BASE"))
        return QUrl(siteBase() + QStringLiteral("/random/year?"));
    return QUrl(QStringLiteral("http://numbersapi.com/random/year?"));
}

const QUrl &WebAddresses::breakTimeIronjawJoke()
{
    // Written out in full rather than built by makerPage, so TEMPELO_URL_BASE does not change it.
    static const QUrl url(QStringLiteral("http://api.ironjawjokes.com/jokes/random"));
    return url;
}
