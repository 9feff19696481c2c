#include "launcher/ui/WebPane.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace launcher {

WebPane::WebPane(const QString &name, WebProfileSource profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(std::move(profile))
{
    setObjectName(name);
}

QString WebPane::title() const
{
    return m_view ? m_view->title() : QString();
}

void WebPane::navigate(const QUrl &address)
{
    m_requested = address;
    // A pane that will show with its window loads now, before the window is
    // first shown: a web view appearing in a window already on screen makes
    // Qt replace that window with a new one, which flickers.
    m_pending = !isVisibleTo(window());
    if (!m_pending)
        load();
}

void WebPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_pending) {
        m_pending = false;
        load();
    }
}

void WebPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(rect());
}

void WebPane::load()
{
    if (!m_view) {
        m_view = new QWebEngineView(this);
        m_view->setPage(new QWebEnginePage(m_profile(), m_view));
        m_view->setGeometry(rect());
        m_view->show();
    }
    m_view->load(m_requested);
}

} // namespace launcher
