#include "launcher/ui/FolderView.h"

#include <QFileInfo>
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
    : DeferredBrowser(name, std::move(profile), parent)
{
}

void FolderView::showFolder(const QString &folder)
{
    m_folder = folder;
    refresh();
}

QWebEnginePage *FolderView::makePage(QWebEngineProfile *profile, QObject *owner)
{
    return new FolderPage(profile, this, owner);
}

void FolderView::fill(QWebEngineView *view)
{
    QString base = m_folder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    view->setHtml(folderListingHtml(m_folder), QUrl::fromLocalFile(base));
}

} // namespace launcher
