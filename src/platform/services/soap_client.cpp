/*
 * Fetches a service description over HTTP and uses it to build, send and read SOAP calls.
 * `LoadDescription` has to succeed before `Call` can send anything. `Call` looks up the operation
 * and wraps the arguments in an envelope, and `HandleAnswer` turns the reply into a result or a
 * fault. `_load` and `_call` each own the exchange in flight, so a load and a call can run side by
 * side.
 */
#include "platform/services/soap_client.h"

#include "platform/services/system_browser.h"

#include <QNetworkRequest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace mirelta {

namespace {

constexpr const char* ENVELOPE = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* INSTANCE = "http://www.w3.org/2001/XMLSchema-instance";

void Embed(QXmlStreamWriter& writer, const QByteArray& document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        reader.readNext();
        // Skipping the start of the document keeps a second XML declaration out of the envelope.
        // Comments and processing instructions are dropped too.
        if (reader.isStartElement() || reader.isEndElement() || reader.isCharacters())
            writer.writeCurrentToken(reader);
    }
}

void WriteArgument(QXmlStreamWriter& writer, const ServiceDescription::Parameter& parameter,
                   const SoapArgument& argument)
{
    const auto* text = std::get_if<QString>(&argument);
    const auto* xml = std::get_if<SoapXml>(&argument);
    // A `nullptr` argument sets neither pointer. It is left out if the parameter is optional and
    // sent as an empty element marked `nil` if not. An empty string is still text and is written
    // either way.
    if (!text && !xml && parameter.isOptional)
        return;

    writer.writeStartElement(parameter.element.space, parameter.element.local);
    if (text)
        writer.writeCharacters(*text);
    else if (!xml)
        writer.writeAttribute(INSTANCE, "nil", "true");
    else if (parameter.isText)
        writer.writeCharacters(QString::fromUtf8(xml->document));
    else
        Embed(writer, xml->document);
    writer.writeEndElement();
}

/// Every namespace gets a prefix, so an embedded document inherits none.
QByteArray Envelope(const ServiceDescription::Operation& operation,
                    std::vector<SoapArgument> arguments)
{
    QByteArray envelope;
    QXmlStreamWriter writer(&envelope);
    writer.writeStartDocument();
    // Declared before the first start element, both prefixes land on `Envelope`, where everything
    // inside can use them.
    writer.writeNamespace(ENVELOPE, "soap");
    writer.writeNamespace(INSTANCE, "xsi");
    writer.writeStartElement(ENVELOPE, "Envelope");
    writer.writeStartElement(ENVELOPE, "Body");
    writer.writeStartElement(operation.request.space, operation.request.local);
    // Arguments go by position, and `resize` fills the missing ones with `nullptr`, the variant's
    // first alternative. With three parameters and one argument, the last two become nil or are
    // left out. Surplus arguments would be cut off silently here, but `Call` has already refused
    // them.
    arguments.resize(operation.parameters.size());
    for (std::size_t index = 0; index < arguments.size(); ++index)
        WriteArgument(writer, operation.parameters[index], arguments[index]);
    // This also closes the three elements that are still open.
    writer.writeEndDocument();
    return envelope;
}

} // namespace

SoapClient::SoapClient(const QString& descriptionAddress, std::chrono::milliseconds timeout)
    : _descriptionUrl(WebAddress(descriptionAddress)), _timeout(timeout)
{
}

void SoapClient::Destroy()
{
    // The exchanges go before the base class, so that no answer reaches a client that is being
    // destroyed.
    _load.reset();
    _call.reset();
    EventDispatcher::Destroy();
}

void SoapClient::LoadDescription()
{
    // `CanLoad` also guards the dereferences of `_descriptionUrl` below.
    if (_load || !CanLoad())
        return;
    _load = MakeOwned<HttpExchange>(QNetworkRequest(*_descriptionUrl), QByteArray(), _timeout);
    _listeners.On(*_load, HttpEvent::COMPLETE, [this](const HttpEvent& answer) {
        // Cleared before the dispatch, so a listener to `LOAD` may start another load.
        _load.reset();
        auto read = ServiceDescription::Read(XmlDocument::Parse(answer.body, {}), *_descriptionUrl);
        if (read && answer.error.isEmpty()) {
            _description = std::move(read);
            Dispatch(SoapEvent::LOAD);
        }
    });
}

void SoapClient::Call(const QString& operation, const std::vector<SoapArgument>& arguments)
{
    // The earlier call is given up even if this one turns out to be impossible to send.
    Abandon();
    if (!_description)
        return Fail("The description of the service has not loaded.");
    const auto found = _description->operations.find(operation);
    if (found == _description->operations.end() ||
        found->second.parameters.size() < arguments.size())
        return Fail("The service does not offer " + operation + '.');

    const ServiceDescription::Operation& described = found->second;
    QNetworkRequest request(_description->endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    // Quotes and line breaks are encoded, or they would end the header.
    request.setRawHeader(
        "SOAPAction", '"' + QUrl::toPercentEncoding(described.action, "!#$%&'()*+,/:;=?@[]") + '"');
    _call = MakeOwned<HttpExchange>(request, Envelope(described, arguments), _timeout);
    // The response name is copied, because a reload may replace `_description`, and `described`
    // with it, before the answer comes.
    _listeners.On(*_call, HttpEvent::COMPLETE,
                  [this, expected = described.response](const HttpEvent& answer) {
                      _call.reset();
                      HandleAnswer(answer, expected);
                  });
}

void SoapClient::HandleAnswer(const HttpEvent& answer, const QString& expected)
{
    const XmlDocument envelope = XmlDocument::Parse(answer.body, {}).WithoutNamespaces();
    const XmlElement body = envelope.Root().First("Body");
    const XmlElement response = body.First(expected.toStdString());
    // The fault is looked for first: SOAP 1.1 sends one with HTTP status 500, and a transport
    // error reported for that status would otherwise hide the service's own explanation.
    if (const XmlElement fault = body.First("Fault"))
        Fail(fault.Text("faultstring"));
    else if (!answer.error.isEmpty())
        Fail(answer.error);
    else if (!response)
        Fail(SoapEvent::UNREADABLE);
    else
        Dispatch(SoapEvent::RESULT, {.response = response});
}

void SoapClient::Fail(const QString& faultString)
{
    Dispatch(SoapEvent::FAULT, {.faultString = faultString});
}

} // namespace mirelta
