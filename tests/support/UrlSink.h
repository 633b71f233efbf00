#pragma once

// Catches the addresses the program asks the desktop to open, in place of
// the browser, while it is installed for a scheme.

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace tempelo_test {

class UrlSink : public QObject
{
    Q_OBJECT
public:
    explicit UrlSink(const QStringList &schemes = {QStringLiteral("https"), QStringLiteral("http")});
    ~UrlSink() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }

private:
    QStringList m_schemes;
};

} // namespace tempelo_test
