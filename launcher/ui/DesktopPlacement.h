#pragma once

#include <QPoint>
#include <optional>

class QWidget;

namespace launcher {

// Asks the window manager to treat the window as a panel (a dock): no frame,
// kept on top, and, unlike an ordinary window, free to stand partly beyond
// the screen's edge. Call once the window holds its children, before it is
// first shown: it creates the native window.
void markAsPanel(QWidget *window);

// Where the window system actually placed the window's top-left corner, on
// the screen: a window manager may move a window elsewhere than asked. Empty
// where the window system cannot tell (not X11, window not yet created).
std::optional<QPoint> placedPosition(const QWidget *window);

} // namespace launcher
