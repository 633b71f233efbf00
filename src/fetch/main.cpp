// tempelo-fetch URL MAX_BYTES TIMEOUT_MS [DEADLINE_MS]
//
// Downloads one address to standard output and exits 0 when the whole body
// arrived: no more than MAX_BYTES, a success status, no transfer stalled
// longer than TIMEOUT_MS, and all of it within DEADLINE_MS (ten minutes when
// not given), so a server that drips a byte now and then cannot keep the
// process for the session. A body past MAX_BYTES exits 3; any other failure
// exits 1 and says what went wrong in one line on standard error. The clock
// program runs its downloads through this short-lived process so that the
// network library and the TLS it loads never settle in its all-day memory.
#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool sizeOk = false, timeoutOk = false, deadlineOk = true;
    const bool wellFormed = args.size() == 4 || args.size() == 5;
    const QUrl url = wellFormed ? QUrl(args[1], QUrl::StrictMode) : QUrl();
    const qint64 maxBytes = wellFormed ? args[2].toLongLong(&sizeOk) : 0;
    const int timeoutMs = wellFormed ? args[3].toInt(&timeoutOk) : 0;
    const int deadlineMs = args.size() == 5 ? args[4].toInt(&deadlineOk) : 10 * 60 * 1000;
    if (!url.isValid() || url.isRelative() || !sizeOk || maxBytes < 0 || !timeoutOk || timeoutMs <= 0
        || !deadlineOk || deadlineMs <= 0) {
        std::fputs("usage: tempelo-fetch URL MAX_BYTES TIMEOUT_MS [DEADLINE_MS]\n", stderr);
        return 2;
    }

    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = network.get(request);
    qint64 received = 0;
    bool written = true;
    const auto take = [&] {
        if (received > maxBytes)
            return;
        const QByteArray data = reply->readAll();
        received += data.size();
        if (received > maxBytes)
            reply->abort();
        else
            written = written && out.write(data) == data.size();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    // Aborting finishes the reply with an error, which fails the download.
    QTimer::singleShot(deadlineMs, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::finished, &app, [&] {
        take();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (received > maxBytes) {
            app.exit(3);
            return;
        }
        const bool ok = written && reply->error() == QNetworkReply::NoError
                        && (status == 0 || (status >= 200 && status < 300));
        if (!ok) {
            const QString why = reply->error() != QNetworkReply::NoError ? reply->errorString()
                                : !written                                ? QStringLiteral("The answer could not be passed on")
                                                                          : QStringLiteral("HTTP status %1").arg(status);
            std::fputs(qPrintable(why.simplified() + QLatin1Char('\n')), stderr);
        }
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
