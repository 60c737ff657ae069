#pragma once

#include <QUrl>

#include <optional>

namespace mirelta {

/// The address as a URL, if it is a well-formed http or https one.
std::optional<QUrl> WebAddress(const QString& address);

/// The user's own web browser.
class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;

    /// Does nothing unless `address` is a `WebAddress`.
    void Open(const QString& address);

private:
    virtual void Show(const QUrl& url) = 0;
};

class DesktopBrowser : public SystemBrowser {
    void Show(const QUrl& url) override;
};

} // namespace mirelta
