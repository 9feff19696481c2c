#include "launcher/ui/FolderView.h"

#include <QFileInfo>
#include <QUrl>
#include <QWebEnginePage>

#include "launcher/core/FolderListing.h"

namespace launcher {

namespace {

// Keeps clicks on local entries from navigating the pane: folders are listed
// by the view, everything else is handed to the window.
class FolderPage : public QWebEnginePage {
public:
    FolderPage(QWebEngineProfile *profile, FolderView *view)
        : QWebEnginePage(profile, view)
        , m_view(view)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (type != NavigationTypeLinkClicked || !url.isLocalFile())
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isDir())
            m_view->showFolder(path);
        else
            emit m_view->openRequested(path);
        return false;
    }

private:
    FolderView *m_view;
};

} // namespace

FolderView::FolderView(const QString &name, QWebEngineProfile *profile, QWidget *parent)
    : QWebEngineView(parent)
{
    setObjectName(name);
    setPage(new FolderPage(profile, this));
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
    QWebEngineView::showEvent(event);
    if (m_pending) {
        m_pending = false;
        render();
    }
}

void FolderView::render()
{
    QString base = m_folder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    setHtml(folderListingHtml(m_folder), QUrl::fromLocalFile(base));
}

} // namespace launcher
