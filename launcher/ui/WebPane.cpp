/*
 * Stores each requested address and loads it when the base class asks fill to populate a view.
 */
#include "launcher/ui/WebPane.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace launcher {

WebPane::WebPane(const QString &name, WebProfileSource profile, QWidget *parent)
    : DeferredBrowser(name, std::move(profile), parent)
{
}

QString WebPane::title() const
{
    // Empty while no view exists yet.
    return view() ? view()->title() : QString();
}

void WebPane::navigate(const QUrl &address)
{
    m_requested = address;
    refresh();
}

QWebEnginePage *WebPane::makePage(QWebEngineProfile *profile, QObject *owner)
{
    return new QWebEnginePage(profile, owner);
}

void WebPane::fill(QWebEngineView *view)
{
    view->load(m_requested);
}

} // namespace launcher
