#include "launcher/ui/FolderView.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "launcher/core/FolderListing.h"

namespace launcher {

namespace {

// Keeps clicks on local entries from navigating the pane: folders are listed
// by the view, everything else is handed to the window.
class FolderPage : public QWebEnginePage {
public:
    FolderPage(QWebEngineProfile *profile, FolderView *view, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_view(view)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (type != NavigationTypeLinkClicked || !url.isLocalFile())
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        // Acted on after the browser has had its answer, not inside its call.
        const QString path = url.toLocalFile();
        QMetaObject::invokeMethod(
            m_view,
            [view = m_view, path] {
                if (QFileInfo(path).isDir())
                    view->showFolder(path);
                else
                    emit view->openRequested(path);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    FolderView *m_view;
};

} // namespace

FolderView::FolderView(const QString &name, WebProfileSource profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(std::move(profile))
{
    setObjectName(name);
}

void FolderView::showFolder(const QString &folder)
{
    m_folder = folder;
    m_pending = !isVisible();
    if (!m_pending)
        render();
}

void FolderView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_pending) {
        m_pending = false;
        // Once the window is up, not while it is being shown.
        QTimer::singleShot(0, this, &FolderView::render);
    }
}

void FolderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(rect());
}

void FolderView::render()
{
    if (!m_view) {
        m_view = new QWebEngineView(this);
        m_view->setPage(new FolderPage(m_profile(), this, m_view));
        m_view->setGeometry(rect());
        m_view->show();
    }
    QString base = m_folder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    m_view->setHtml(folderListingHtml(m_folder), QUrl::fromLocalFile(base));
}

} // namespace launcher
