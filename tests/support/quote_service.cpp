/*
 * Plays a SOAP service on top of `HttpServer`. A request that is not a POST gets the WSDL
 * description, whose address leads the client back to this same server. A POST is parsed into a
 * `Call`, recorded in `calls`, and answered from `scripted` or else by `UsualResult`. The cart of
 * the last usual `NewQuote` stays in `_lines`, from which later requests for quote data are
 * answered.
 */
#include "support/quote_service.h"

#include "platform/core/xml.h"

namespace mirelta::test {

namespace {

constexpr const char* XML = "text/xml; charset=utf-8";

// The places are, in order, the schema elements, the messages, the operations of the port type,
// those of the binding, and the address of the service.
constexpr const char* DEFINITIONS = R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/"
    xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:s="http://www.w3.org/2001/XMLSchema"
    xmlns:q="urn:quotes" targetNamespace="urn:quotes">
  <types><s:schema targetNamespace="urn:quotes" elementFormDefault="qualified">%1</s:schema></types>
  %2
  <portType name="Quotes">%3</portType>
  <binding name="Soap" type="q:Quotes"><soap:binding style="document"/>%4</binding>
  <service name="Quotes">
    <port name="Soap" binding="q:Soap"><soap:address location="%5"/></port>
  </service>
</definitions>)";

} // namespace

QuoteService::QuoteService()
{
    // The callback holds `this`, so the service must stay where it was made for as long as its
    // server runs.
    server.answer = [this](const HttpServer::Request& request) { return Serve(request); };
}

QByteArray QuoteService::Description() const
{
    // The order of the parameters matters: `UsualResult` finds the password at index 1 and the
    // cart at index 3.
    const std::map<QString, QStringList> operations{
        {"doUSeeMe", {"account", "password"}},
        {"NewQuote", {"account", "password", "owner", "cart"}},
        {"GetQuoteData", {"account", "password", "number", "filter"}}};
    QString elements, messages, declared, bound;
    for (const auto& [name, parameters] : operations) {
        QString sequence;
        for (const QString& parameter : parameters)
            sequence += QString("<s:element name='%1' type='s:string'/>").arg(parameter);
        elements += QString("<s:element name='%1'><s:complexType><s:sequence>%2</s:sequence>"
                            "</s:complexType></s:element><s:element name='%1Response'/>")
                        .arg(name, sequence);
        // Each operation needs a message for either direction, such as `NewQuote` and
        // `NewQuoteResponse`.
        for (const QString& element : {name, name + "Response"}) {
            messages += QString("<message name='%1'><part name='all' element='q:%1'/></message>")
                            .arg(element);
        }
        declared += QString("<operation name='%1'><input message='q:%1'/>"
                            "<output message='q:%1Response'/></operation>")
                        .arg(name);
        bound += QString("<operation name='%1'><soap:operation soapAction='urn:%1'/></operation>")
                     .arg(name);
    }
    // One call fills all five places at once, so a percent sign in an inserted text is not taken
    // for another place.
    return QString(DEFINITIONS)
        .arg(elements, messages, declared, bound, server.Address("/service"))
        .toUtf8();
}

HttpServer::Answer QuoteService::Envelope(const QString& body, int status)
{
    return {status,
            "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Body>" +
                body.toUtf8() + "</e:Body></e:Envelope>",
            XML};
}

HttpServer::Answer QuoteService::Result(const QString& operation, const QString& xml)
{
    // `NewQuote` returns its document as nested elements, the other operations as escaped text
    // that the client must parse once more.
    return Envelope(QString("<%1Response xmlns='urn:quotes'><%1Result>%2</%1Result></%1Response>")
                        .arg(operation, operation == "NewQuote" ? xml : xml.toHtmlEscaped()));
}

HttpServer::Answer QuoteService::Serve(const HttpServer::Request& request)
{
    // The default answer is status 200 with an empty body. Both `/service` and `/service?wsdl` get
    // past this check.
    if (!request.target.startsWith("/service"))
        return {};
    if (request.method != "POST") {
        return scripted.contains(DESCRIPTION) ? scripted.at(DESCRIPTION)
                                              : HttpServer::Answer{200, Description(), XML};
    }

    // Clients choose their own prefixes, so the namespaces go before `Body` is looked up by its
    // plain name.
    const XmlDocument envelope = XmlDocument::Parse(request.body, {}).WithoutNamespaces();
    Call& call = calls.emplace_back();
    // The child of the body names the operation, and its own children are the arguments, kept by
    // position and not by name.
    for (const XmlElement wrapper : envelope.Root().First("Body").Children()) {
        call.operation = wrapper.Name();
        for (const XmlElement argument : wrapper.Children())
            call.arguments << argument.Text();
    }
    // A scripted answer does not reach `UsualResult`, so a scripted `NewQuote` leaves the lines of
    // the quote before it in place.
    return scripted.contains(call.operation) ? scripted.at(call.operation)
                                             : Result(call.operation, UsualResult(call));
}

QString QuoteService::UsualResult(const Call& call)
{
    if (call.operation == "doUSeeMe") {
        // An empty reason means that the login succeeded. A missing password reads as an empty
        // string and is refused.
        return QString("<LOGIN><REASON>%1</REASON></LOGIN>")
            .arg(call.arguments.value(1) == PASSWORD ? "" : REFUSAL);
    }
    // Whatever is neither a login nor a new quote is answered with the stored lines, an operation
    // of unknown name included.
    if (call.operation != "NewQuote")
        return "<Quote><Status>OK</Status><MainItems>" + _lines + "</MainItems></Quote>";

    // A new quote replaces the lines of the last one instead of adding to them.
    _lines.clear();
    const XmlDocument cart = XmlDocument::Parse(call.arguments.value(3).toUtf8(), {});
    for (const XmlElement item : cart.Root().All("Items/Item")) {
        _lines += QString("<MainItem><PartNumber>%1</PartNumber><Quantity>%2</Quantity></MainItem>")
                      .arg(item.Text("CatalogueCode").toHtmlEscaped(), item.Text("Quantity"));
    }
    return QString("<Result><Status>OK</Status><QuotationNumber>%1</QuotationNumber>"
                   "<QuoteLink>%2</QuoteLink></Result>")
        .arg(QUOTE_NUMBER, QuoteLink());
}

} // namespace mirelta::test
