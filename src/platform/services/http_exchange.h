#pragma once

#include "platform/core/events.h"

#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace mirelta {

struct HttpEvent {
    static constexpr EventType<HttpEvent> COMPLETE{"complete"};
    /// An error status may come with a body too.
    QByteArray body;
    /// Empty if all went well.
    QString error;
};

/// One request on a connection of its own. It sends `HttpEvent::COMPLETE` exactly once, in a later
/// turn of the event loop and at the latest after `timeout`.
class HttpExchange : public EventDispatcher {
public:
    /// A GET, or with a body a POST. A POST is never repeated and follows no redirection.
    HttpExchange(const QNetworkRequest& request, const QByteArray& body,
                 std::chrono::milliseconds timeout);
    ~HttpExchange() override;

    void Destroy() override;

private:
    void Finish(const HttpEvent& outcome);
    void Stop();

    std::unique_ptr<QNetworkAccessManager> _network;
    QNetworkReply* _reply;
    QTimer _deadline;
};

} // namespace mirelta
