// A stand-in for the desktop's screenshot portal on a private session bus,
// behaving like the faulty or strict portals users meet:
//   silent   accepts the request and never answers (a back end that hangs)
//   refuse   answers that the user refused or cancelled
//   empty    owns the portal's name but offers no screenshots (no back end)
// Prints "ready" once it owns the name.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QVariantMap>

#include <cstdio>

namespace {

class StandIn : public QDBusVirtualObject {
public:
    explicit StandIn(QString mode)
        : m_mode(std::move(mode))
    {
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (m_mode == QLatin1String("empty") || message.member() != QLatin1String("Screenshot"))
            return false;
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString token = qdbus_cast<QVariantMap>(message.arguments().value(1))
                                  .value(QStringLiteral("handle_token"))
                                  .toString();
        const QString request
            = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        if (m_mode == QLatin1String("refuse")) {
            QDBusMessage response = QDBusMessage::createSignal(
                request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response << 1u << QVariantMap();
            // After the reply, as the real portal answers.
            QDBusConnection(connection).send(response);
        }
        return true;
    }

private:
    QString m_mode;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    StandIn standIn(app.arguments().value(1));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &standIn)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fputs("cannot own the portal's name\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
