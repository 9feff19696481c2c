#include "launcher/ui/WebPane.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace launcher {

WebPane::WebPane(const QString &name, QWebEngineProfile *profile, QWidget *parent)
    : QWebEngineView(parent)
{
    setObjectName(name);
    setPage(new QWebEnginePage(profile, this));
}

void WebPane::navigate(const QUrl &address)
{
    m_requested = address;
    m_pending = !isVisible();
    if (!m_pending)
        load(address);
}

void WebPane::showEvent(QShowEvent *event)
{
    QWebEngineView::showEvent(event);
    if (m_pending) {
        m_pending = false;
        load(m_requested);
    }
}

} // namespace launcher
