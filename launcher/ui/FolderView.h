#pragma once

#include "launcher/ui/DeferredBrowser.h"

namespace launcher {

// WebBrowser8: a local folder shown as a browser shows one, a list of its
// entries. A click on a folder lists that folder; a click on anything else
// asks the window to open it (openRequested), as a double-click in a file
// manager would.
class FolderView : public DeferredBrowser {
    Q_OBJECT
public:
    FolderView(const QString &name, WebProfileSource profile, QWidget *parent);

    // Lists the folder now when the view is on screen, else when it is shown.
    void showFolder(const QString &folder);
    QString folder() const { return m_folder; }

signals:
    void openRequested(const QString &path);

protected:
    QWebEnginePage *makePage(QWebEngineProfile *profile, QObject *owner) override;
    void fill(QWebEngineView *view) override;

private:
    QString m_folder;
};

} // namespace launcher
