#pragma once

#include <QTcpServer>
#include <QTcpSocket>

// A web server on the loopback interface that answers every request with a
// small page naming the requested path in its title, so a test can tell
// which page a pane shows without any network.
class LoopbackPages : public QObject {
public:
    LoopbackPages()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    QStringList requestedPaths() const { return m_paths; }

    static QString titleFor(const QString &path) { return QStringLiteral("页面 ") + path; }

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QList<QByteArray> words = request.split(' ');
        const QString path = words.size() > 1 ? QString::fromUtf8(words[1]) : QString();
        m_paths << path;
        const QByteArray body = QStringLiteral(
            "<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>%1</body></html>")
                                    .arg(titleFor(path))
                                    .toUtf8();
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                      "Content-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QStringList m_paths;
};
