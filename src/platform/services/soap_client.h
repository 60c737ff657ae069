#pragma once

#include "platform/core/owned.h"
#include "platform/services/http_exchange.h"
#include "platform/services/service_description.h"

#include <variant>

namespace mirelta {

struct SoapEvent {
    /// The service description has loaded.
    static constexpr EventType<SoapEvent> LOAD{"load"};
    static constexpr EventType<SoapEvent> RESULT{"result"};
    /// A SOAP fault, a transport error, or an answer that cannot be read.
    static constexpr EventType<SoapEvent> FAULT{"fault"};
    static constexpr const char* UNREADABLE = "The answer of the service cannot be read.";

    /// The response element without namespaces, valid during the dispatch.
    XmlElement response;
    QString faultString;
};

/// A document in UTF-8. It travels as an element or as text, as the description says.
struct SoapXml {
    QByteArray document;
};

using SoapArgument = std::variant<std::nullptr_t, QString, SoapXml>;

/// A SOAP 1.1 client that knows of its service only what the description tells.
class SoapClient : public EventDispatcher {
public:
    SoapClient(const QString& descriptionAddress, std::chrono::milliseconds timeout);

    bool CanLoad() const { return _descriptionUrl.has_value(); }
    /// Ignored while a load runs. One that fails reports nothing and changes nothing.
    void LoadDescription();

    /// Ends in exactly one `RESULT` or `FAULT`; in the fault at once if it cannot be sent. A call
    /// still in flight is abandoned.
    void Call(const QString& operation, const std::vector<SoapArgument>& arguments);
    /// The call in flight reports nothing.
    void Abandon() { _call.reset(); }

    void Destroy() override;

private:
    void HandleAnswer(const HttpEvent& answer, const QString& expected);
    void Fail(const QString& faultString);

    std::optional<QUrl> _descriptionUrl;
    std::chrono::milliseconds _timeout;
    std::optional<ServiceDescription> _description;
    Owned<HttpExchange> _load;
    Owned<HttpExchange> _call;
};

} // namespace mirelta
