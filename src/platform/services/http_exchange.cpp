#include "platform/services/http_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace mirelta {

namespace {

constexpr qint64 MAX_ANSWER_SIZE = qint64{16} << 20;

/// When a connection drops, Qt sends the request again if it can rewind the body. The server may
/// have acted on it already, so this body can be read only once.
class OneTimeBody : public QIODevice {
public:
    explicit OneTimeBody(QByteArray bytes) : _unread(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return _unread.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 room) override
    {
        const qint64 count = std::min<qint64>(room, _unread.size());
        std::copy_n(_unread.constData(), count, data);
        _unread.remove(0, count);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray _unread;
};

QNetworkReply* Post(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& body)
{
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    auto* source = new OneTimeBody(body);
    QNetworkReply* reply = network.post(request, source);
    source->setParent(reply);
    return reply;
}

QString ErrorOf(const QNetworkReply& reply)
{
    if (reply.error() == QNetworkReply::ContentReSendError)
        return "The connection was closed without an answer.";
    return reply.error() == QNetworkReply::NoError ? QString() : reply.errorString();
}

} // namespace

HttpExchange::HttpExchange(const QNetworkRequest& request, const QByteArray& body,
                           std::chrono::milliseconds timeout)
    : _network(std::make_unique<QNetworkAccessManager>()),
      _reply(body.isEmpty() ? _network->get(request) : Post(*_network, request, body))
{
    QObject::connect(_reply, &QNetworkReply::finished, &_deadline, [this] {
        Finish({_reply->readAll(), ErrorOf(*_reply)});
    });
    QObject::connect(_reply, &QNetworkReply::readyRead, &_deadline, [this] {
        if (_reply->bytesAvailable() > MAX_ANSWER_SIZE)
            Finish({.error = "The answer is too large."});
    });
    _deadline.callOnTimeout([this] { Finish({.error = "No answer came in time."}); });
    _deadline.start(timeout);
}

HttpExchange::~HttpExchange() = default;

void HttpExchange::Destroy()
{
    Stop();
    EventDispatcher::Destroy();
}

void HttpExchange::Finish(const HttpEvent& outcome)
{
    Stop();
    Dispatch(HttpEvent::COMPLETE, outcome);
}

void HttpExchange::Stop()
{
    _deadline.stop();
    _reply->disconnect(&_deadline);
    _reply->abort();
}

} // namespace mirelta
