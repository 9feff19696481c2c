#include <QApplication>
#include <QWidget>

#include "common/Application.h"
#include "skin/AttachSkin.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString caption = QStringLiteral("Webloom-网站创建向导2.0");
    common::setUpApplication(app, QStringLiteral("Webloom"), caption);
    QWidget window;
    window.setWindowTitle(caption);
    window.setFixedSize(7410 / 15, 5385 / 15);
    window.setStyleSheet(QStringLiteral("background:#404040"));
    AttachSkin(&window);
    window.show();
    return app.exec();
}
