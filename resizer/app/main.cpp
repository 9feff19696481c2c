#include <QApplication>
#include <QWidget>

#include "common/Application.h"
#include "skin/AttachSkin.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString caption = QStringLiteral("Resizo工具V2.0");
    common::setUpApplication(app, QStringLiteral("Resizo"), caption);
    QWidget window;
    window.setWindowTitle(caption);
    // The window's inner size is given in points: 634.5 x 352.5 pt at 96 dpi.
    window.resize(846, 470);
    window.setStyleSheet(QStringLiteral("background:#404040"));
    AttachSkin(&window);
    window.show();
    return app.exec();
}
