#include "launcher/ui/DesktopPlacement.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace launcher {

void markAsPanel(QWidget *window)
{
    // Qt hands the type to the window system only for a window that exists.
    window->winId();
    window->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
}

std::optional<QPoint> placedPosition(const QWidget *window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->internalWinId())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t id = xcb_window_t(window->internalWinId());
    const xcb_setup_t *setup = xcb_get_setup(connection);
    // The window's own screen's root; every screen of one display shares it here.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    if (!screen)
        return std::nullopt;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, screen->root, 0, 0), nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint position(reply->dst_x, reply->dst_y);
    free(reply);
    return position;
}

} // namespace launcher
