/*
 * Diverts QDesktopServices::openUrl() for the given schemes to the object while it lives.
 */
#include "UrlSink.h"

#include <QDesktopServices>

namespace tempelo_test {

UrlSink::UrlSink(const QStringList &schemes) : m_schemes(schemes)
{
    // Qt looks the slot up by name at run time: renaming open() alone still compiles.
    for (const QString &scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlSink::~UrlSink()
{
    for (const QString &scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace tempelo_test
