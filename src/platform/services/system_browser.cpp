/*
 * Filters addresses down to http and https URLs with a host, so that `Open` passes nothing else on
 * to the desktop.
 */
#include "platform/services/system_browser.h"

#include <QDesktopServices>

namespace mirelta {

std::optional<QUrl> WebAddress(const QString& address)
{
    QUrl url(address);
    // `QUrl` lowercases the scheme, so "HTTPS" passes too.
    if (url.isValid() && !url.host().isEmpty() &&
        (url.scheme() == "http" || url.scheme() == "https"))
        return url;
    return std::nullopt;
}

void SystemBrowser::Open(const QString& address)
{
    if (const auto url = WebAddress(address))
        Show(*url);
}

void DesktopBrowser::Show(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

} // namespace mirelta
