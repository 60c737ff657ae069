#include "platform/services/soap_client.h"
#include "support/environment.h"
#include "support/quote_service.h"

namespace mirelta::test {
namespace {

using namespace std::chrono_literals;

// The first port is not SOAP 1.1, two schemas declare an "Order", and parameters are unqualified.
const QString SHOP = R"(<w:definitions xmlns:w="http://schemas.xmlsoap.org/wsdl/"
    xmlns:one="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:t="urn:shop" xmlns:o="urn:other"
    xmlns:two="http://schemas.xmlsoap.org/wsdl/soap12/" xmlns="http://www.w3.org/2001/XMLSchema">
  <w:types>
    <schema targetNamespace="urn:other"><element name="Order" type="string"/></schema>
    <schema targetNamespace="urn:shop">
      <element name="Order" type="t:OrderType"/><element name="Receipt"/>
      <simpleType name="Text"><restriction base="string"/></simpleType>
      <complexType name="OrderType"><sequence>
        <element ref="o:Order"/><element name="asText" type="t:Text"/>
        <element name="asElement" type="anyType" form="qualified"/>
        <element name="optional" type="int" minOccurs="0"/><element name="required" type="int"/>
      </sequence></complexType>
    </schema>
  </w:types>
  <w:message name="In"><w:part element="t:Order"/></w:message>
  <w:message name="Out"><w:part element="t:Receipt"/></w:message>
  <w:portType name="Shop">
    <w:operation name="Buy"><w:input message="t:In"/><w:output message="t:Out"/></w:operation>
  </w:portType>
  <w:binding name="One" type="t:Shop">
    <w:operation name="Buy"><one:operation soapAction="urn:shop#buy"/></w:operation>
  </w:binding>
  <w:service>
    <w:port binding="t:Two"><two:address location="%1two"/></w:port>
    <w:port binding="t:One"><one:address location="%1one"/></w:port>
  </w:service>
</w:definitions>)";

TEST(Soap, WritesARequestAsTheDescriptionSays)
{
    HttpServer server;
    server.answer = [&](const HttpServer::Request& request) {
        return request.method == "GET"
                   ? HttpServer::Answer{.body = SHOP.arg(server.Address()).toUtf8()}
                   : QuoteService::Envelope(
                         "<r:Receipt "
                         "xmlns:r='urn:shop'><r:Note>xmlns=\"kept\"</r:Note></r:Receipt>");
    };
    SoapClient client(server.Address(), 60s);
    Listeners listeners;
    QString note;
    listeners.On(client, SoapEvent::LOAD, [&] {
        client.Call("Buy", {QString("é & <b>"), SoapXml{"<A/>"},
                            SoapXml{"<?xml version='1.0'?><A><B>&lt;</B></A>"}, nullptr});
    });
    listeners.On(client, SoapEvent::RESULT,
                 [&](const SoapEvent& event) { note = event.response.Text("Note"); });
    client.LoadDescription();
    client.LoadDescription();
    ASSERT_TRUE(WaitUntil([&] { return !note.isEmpty(); }));

    EXPECT_EQ(note, "xmlns=\"kept\"");
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1].target, "/one");
    EXPECT_THAT(QString(server.requests[1].headers), HasText("SOAPAction: \"urn:shop#buy\""));
    EXPECT_THAT(QString(server.requests[1].body),
                HasText("<soap:Body><n1:Order xmlns:n1=\"urn:shop\">"
                        "<n2:Order xmlns:n2=\"urn:other\">é &amp; &lt;b&gt;</n2:Order>"
                        "<asText>&lt;A/&gt;</asText>"
                        "<n1:asElement><A><B>&lt;</B></A></n1:asElement>"
                        "<required xsi:nil=\"true\"/></n1:Order></soap:Body>"));
}

TEST(Soap, ASecureDescriptionCannotNameAnInsecureEndpoint)
{
    const auto accepts = [](const char* endpoint) {
        return ServiceDescription::Read(XmlDocument::Parse(SHOP.arg(endpoint).toUtf8(), {}),
                                        QUrl("https://shop.example/"))
            .has_value();
    };
    EXPECT_TRUE(accepts("https://shop.example/"));
    EXPECT_FALSE(accepts("http://shop.example/"));
    EXPECT_FALSE(accepts("file:///etc/"));
}

} // namespace
} // namespace mirelta::test
