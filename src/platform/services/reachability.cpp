#include "platform/services/reachability.h"

#include "platform/services/system_browser.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QTimer>

#include <utility>

namespace mirelta {

namespace {

/// Setting up the network is slow, so the first check lets the screen be painted first.
constexpr std::chrono::milliseconds FIRST_CHECK{50};
constexpr int FIRST_SERVER_ERROR = 500;

class HttpMonitor : public ReachabilityMonitor {
public:
    HttpMonitor(const QString& address, HttpReachability::Timing timing)
        : _url(WebAddress(address).value_or(QUrl())), _timing(timing)
    {
        _nextCheck.setSingleShot(true);
        _nextCheck.callOnTimeout([this] { Check(); });
        _nextCheck.start(FIRST_CHECK);
    }

    void Destroy() override
    {
        _nextCheck.stop();
        ReachabilityMonitor::Destroy();
    }

private:
    void SetUpNetwork()
    {
        _network = std::make_unique<QNetworkAccessManager>();
        _network->setAutoDeleteReplies(true);
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, _network.get(),
                         [this](Qt::ApplicationState state) {
                             if (state == Qt::ApplicationActive)
                                 Check();
                         });
        if (QNetworkInformation::loadBackendByFeatures(
                QNetworkInformation::Feature::Reachability)) {
            QObject::connect(QNetworkInformation::instance(),
                             &QNetworkInformation::reachabilityChanged, _network.get(),
                             [this] { Check(); });
        }
    }

    void Check()
    {
        if (!_network)
            SetUpNetwork();
        _nextCheck.stop();
        // An answer still awaited would speak for the network as it was.
        _awaited = std::make_unique<QObject>();

        QNetworkRequest request(_url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(static_cast<int>(_timing.timeout.count()));
        const QNetworkReply* reply = _network->head(request);
        QObject::connect(reply, &QNetworkReply::finished, _awaited.get(), [this, reply] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // 501 comes from a server that is up but does not know HEAD.
            const bool available = status > 0 && (status < FIRST_SERVER_ERROR || status == 501);
            if (!available)
                _nextCheck.start(_timing.retry);
            Report(available);
        });
    }

    QUrl _url;
    HttpReachability::Timing _timing;
    QTimer _nextCheck;
    std::unique_ptr<QNetworkAccessManager> _network;
    std::unique_ptr<QObject> _awaited;
};

} // namespace

void ReachabilityMonitor::Report(bool available)
{
    if (std::exchange(_available, available) != available)
        Dispatch(ReachabilityEvent::STATUS, {available});
}

Owned<ReachabilityMonitor> HttpReachability::Watch(const QString& address)
{
    return MakeOwned<HttpMonitor>(address, _timing);
}

} // namespace mirelta
