/*
 * Answers HTTP/1.1 requests over plain TCP on the event loop of the thread that made the server.
 * Bytes that arrive on a socket run `Serve`, which waits until the request is whole, records it in
 * `requests`, asks the `answer` callback and writes the reply. A socket is closed after its reply,
 * unless the status is `SILENCE`.
 */
#include "support/http_server.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTcpSocket>

namespace mirelta::test {

HttpServer::HttpServer()
{
    EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
    });
}

QString HttpServer::Address(const QString& target) const
{
    return "http://127.0.0.1:" + QString::number(_server.serverPort()) + target;
}

void HttpServer::Serve(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is read from its
    // start again at the next `readyRead`.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype blankLine = received.indexOf("\r\n\r\n");
    if (blankLine < 0)
        return;
    const QByteArray head = received.first(blankLine);
    const QByteArray body = received.sliced(blankLine + 4);
    // Without a Content-Length header the capture is empty and counts as 0, so the request ends at
    // its blank line.
    if (body.size() <
        QRegularExpression("(?i)content-length: *(\\d+)").match(head).captured(1).toInt())
        return;
    socket.readAll();

    const QByteArrayList words = head.split(' ');
    requests.push_back({words.value(0), words.value(1), head, body});
    const Answer reply = answer(requests.back());
    if (reply.status == Answer::SILENCE)
        return;
    if (reply.status != Answer::DROP) {
        // A HEAD request gets the length of the body but not the body itself.
        socket.write("HTTP/1.1 " + QByteArray::number(reply.status) +
                     " Scripted\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " +
                     QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                     (words.value(0) == "HEAD" ? QByteArray() : reply.body));
    }
    socket.disconnectFromHost();
}

} // namespace mirelta::test
