"""A quote service on Spyne, which validates every request against its own schema.

Usage: spyne_service.py element|text [CERTIFICATE]. Prints the port it listens on.
"""

import ssl
import sys
from wsgiref.simple_server import make_server

from lxml import etree
from lxml.builder import E
from spyne import AnyXml, Application, Fault, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication

CART_IS_TEXT = sys.argv[1] == "text"
quotes = {}


def known(account, password):
    return (account, password) == ("zoë#Norvale", "<s&cret>")


def text(document):
    return etree.tostring(document, encoding="unicode")


class Quotes(ServiceBase):
    @rpc(Unicode, Unicode, _returns=Unicode)
    def doUSeeMe(ctx, who, secret):
        return text(E.LOGIN() if known(who, secret) else E.LOGIN(E.REASON("Unknown user")))

    @rpc(Unicode, Unicode, Unicode, Unicode if CART_IS_TEXT else AnyXml, _returns=AnyXml)
    def NewQuote(ctx, who, secret, owner, basket):
        cart = etree.fromstring(basket.encode()) if CART_IS_TEXT else basket
        if not known(who, secret) or owner != "zoë" or cart.tag != "Cart":
            raise Fault("Client", "Bad request")
        if len(cart.find("Items")) == 0:
            raise Fault("Client", "The cart is empty")
        quotes["S-1"] = cart.findall("Items/Item")
        return E.Result(E.QuotationNumber("S-1"), E.QuoteLink("https://quotes.example/S-1"))

    @rpc(Unicode, Unicode, Unicode, Unicode, _returns=Unicode)
    def GetQuoteData(ctx, who, secret, number, revision):
        if not known(who, secret) or revision is not None:
            raise Fault("Client", "Bad request")
        lines = [
            E.MainItem(E.PartNumber(item.findtext("CatalogueCode")), item.find("Quantity"))
            for item in quotes[number]
        ]
        return text(E.Quote(E.MainItems(*lines)))


application = Application(
    [Quotes], "urn:example:sales", in_protocol=Soap11(validator="lxml"), out_protocol=Soap11()
)
server = make_server("127.0.0.1", 0, WsgiApplication(application))
if len(sys.argv) > 2:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_port, flush=True)
server.serve_forever()
