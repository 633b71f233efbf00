/*
 * Builds web addresses by joining fixed paths to siteBase, which the environment variable
 * TEMPELO_URL_BASE can replace. The page addresses held in static locals keep the base that was in
 * force at their first call, while the help files are put together again on each call. The
 * variable therefore has to be set before the first page address is asked for.
 */
#include "core/TPURLAdresses.h"

#include <QtGlobal>

namespace {
QUrl makerPage(const char *path)
{
    // The path must begin with a slash, since siteBase returns its base without one at the end.
    return QUrl(TPURLAdresses::siteBase() + QLatin1String(path));
}
} // namespace

QString TPURLAdresses::siteBase()
{
    QString base = qEnvironmentVariable("TEMPELO_URL_BASE");
    if (base.isEmpty())
        return QStringLiteral("https://www.quenford.com");
    // Strips all trailing slashes, not just one, so joining a path gives no double slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QUrl TPURLAdresses::helpVersionFile()
{
    return makerPage("/help/horoluxpro/helpVersion.txt");
}

QUrl TPURLAdresses::helpArchive()
{
    return makerPage("/help/horoluxpro/help.zip");
}

const QUrl &TPURLAdresses::netwardenAppPage()
{
    static const QUrl url = makerPage("/products/netwarden.php");
    return url;
}

const QUrl &TPURLAdresses::veilorAppPage()
{
    static const QUrl url = makerPage("/products/veilor.php");
    return url;
}

const QUrl &TPURLAdresses::gaugelyAppPage()
{
    static const QUrl url = makerPage("/products/gaugely.php");
    return url;
}

const QUrl &TPURLAdresses::quenfordHome()
{
    static const QUrl url = makerPage("/");
    return url;
}

const QUrl &TPURLAdresses::appPage()
{
    static const QUrl url = makerPage("/products/horoluxpro.php");
    return url;
}

const QUrl &TPURLAdresses::appHelpPage()
{
    static const QUrl url = makerPage("/help/horoluxpro/index.html");
    return url;
}

QUrl TPURLAdresses::breakTimeFunFact()
{
    // Tests point the whole program at a local server, this service included.
    if (!qEnvironmentVariableIsEmpty("TEMPELO_URL_BASE"))
        return QUrl(siteBase() + QStringLiteral("/random/year?"));
    return QUrl(QStringLiteral("http://numbersapi.com/random/year?"));
}

const QUrl &TPURLAdresses::breakTimeIronjawJoke()
{
    static const QUrl url(QStringLiteral("http://api.ironjawjokes.com/jokes/random"));
    return url;
}
