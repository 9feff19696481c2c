#pragma once

#include <QWidget>

#include "launcher/ui/WebPane.h"

class QWebEngineView;

namespace launcher {

// WebBrowser8: a local folder shown as a browser shows one, a list of its
// entries. A click on a folder lists that folder; a click on anything else
// asks the window to open it (openRequested), as a double-click in a file
// manager would. The browser view is made just after the pane first shows,
// so the window does not wait for the browser engine to start.
class FolderView : public QWidget {
    Q_OBJECT
public:
    FolderView(const QString &name, WebProfileSource profile, QWidget *parent);

    // Lists the folder now when the view is on screen, else when it is shown.
    void showFolder(const QString &folder);
    QString folder() const { return m_folder; }
    // The browser view, once made; else null.
    QWebEngineView *view() const { return m_view; }

signals:
    void openRequested(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();

    WebProfileSource m_profile;
    QWebEngineView *m_view = nullptr;
    QString m_folder;
    bool m_pending = false;
};

} // namespace launcher
