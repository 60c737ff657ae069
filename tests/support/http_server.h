#pragma once

#include <QTcpServer>

#include <functional>

namespace mirelta::test {

/// A scripted HTTP server on loopback, served by the test's own event loop.
class HttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;
        QByteArray headers;
        QByteArray body;
    };

    struct Answer {
        /// Keeps the connection open and says nothing.
        static constexpr int SILENCE = -1;
        /// Closes the connection without a word.
        static constexpr int DROP = -2;

        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
    };

    HttpServer();

    std::function<Answer(const Request&)> answer = [](const Request&) { return Answer{}; };
    std::vector<Request> requests;

    QString Address(const QString& target = "/") const;

private:
    void Serve(QTcpSocket& socket);

    QTcpServer _server;
};

} // namespace mirelta::test
