#include "common/Application.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace common {

namespace {
// Not the application display name: Qt appends that to every window title
// on X11, and the programs' captions must stand exactly as they are.
const char *const kTitleProperty = "suiteTitle";
} // namespace

void setUpApplication(QApplication &app, const QString &name, const QString &title)
{
    QApplication::setApplicationName(name);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setDesktopFileName(name);
    app.setProperty(kTitleProperty, title);
    app.setQuitOnLastWindowClosed(true);
}

QString applicationTitle()
{
    if (!qApp)
        return {};
    const QString title = qApp->property(kTitleProperty).toString();
    return title.isEmpty() ? QApplication::applicationName() : title;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace common
