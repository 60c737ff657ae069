#pragma once

#include "support/http_server.h"

#include <map>

namespace mirelta::test {

/// A quote service on loopback. It lets anyone in who gives `PASSWORD`, and lists as a quote's
/// lines the cart that it was sent.
class QuoteService {
public:
    static constexpr const char* PASSWORD = "open sesame";
    static constexpr const char* REFUSAL = "The user name or the password is wrong.";
    static constexpr const char* QUOTE_NUMBER = "Q-20417";
    /// Stands for the request of the description, among the names of the operations.
    static constexpr const char* DESCRIPTION = "description";

    struct Call {
        QString operation;
        QStringList arguments;
    };

    QuoteService();

    /// The value for `CPQWebServiceURL`.
    QString Address() const { return server.Address("/service?wsdl"); }
    QString QuoteLink() const { return server.Address("/quotes/") + QUOTE_NUMBER; }

    QByteArray Description() const;
    static HttpServer::Answer Envelope(const QString& body, int status = 200);
    /// The answer of an operation whose result is the document `xml`.
    static HttpServer::Answer Result(const QString& operation, const QString& xml);

    /// Gives an empty page for every target but the service's.
    HttpServer server;
    /// Answers that replace the usual ones, by operation.
    std::map<QString, HttpServer::Answer> scripted;
    std::vector<Call> calls;

private:
    HttpServer::Answer Serve(const HttpServer::Request& request);
    QString UsualResult(const Call& call);

    QString _lines;
};

} // namespace mirelta::test
