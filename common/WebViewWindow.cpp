#include "common/WebViewWindow.h"

#include <QQuickWidget>

namespace common {

void prepareForWebViews(QWidget *window)
{
    // Qt chooses a window's surface when it creates the window, from the
    // widgets inside it at that moment; a web view draws through a quick
    // widget, so a hidden one stands in for the views to come.
    auto *standIn = new QQuickWidget(window);
    standIn->setObjectName(QStringLiteral("webSurfaceStandIn"));
    standIn->setAttribute(Qt::WA_TransparentForMouseEvents);
    standIn->setFocusPolicy(Qt::NoFocus);
    standIn->resize(0, 0);
    standIn->hide();
}

} // namespace common
