#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "common/Application.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString caption = QStringLiteral("Snipsy2.0");
    common::setUpApplication(app, QStringLiteral("Snipsy"), caption);
    QScreen *screen = QGuiApplication::primaryScreen();
    QLabel window;
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    window.setPixmap(screen->grabWindow(0));
    window.setGeometry(screen->geometry());
    window.show();
    return app.exec();
}
