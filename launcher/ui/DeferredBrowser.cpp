#include "launcher/ui/DeferredBrowser.h"

#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace launcher {

DeferredBrowser::DeferredBrowser(const QString &name, WebProfileSource profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(std::move(profile))
{
    setObjectName(name);
}

void DeferredBrowser::refresh()
{
    m_pending = !isVisible();
    if (!m_pending)
        fillNow();
}

void DeferredBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_pending)
        return;
    // Once the window is up, not while it is being shown. A refresh in the
    // meantime has filled the view already.
    QTimer::singleShot(0, this, [this] {
        if (m_pending && isVisible()) {
            m_pending = false;
            fillNow();
        }
    });
}

void DeferredBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(rect());
}

void DeferredBrowser::fillNow()
{
    if (!m_view) {
        m_view = new QWebEngineView(this);
        m_view->setPage(makePage(m_profile(), m_view));
        m_view->setGeometry(rect());
        m_view->show();
    }
    fill(m_view);
}

} // namespace launcher
