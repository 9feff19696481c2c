#pragma once

#include <QWebEngineView>

class QWebEngineProfile;

namespace launcher {

// WebBrowser8: a local folder shown as a browser shows one, a list of its
// entries. A click on a folder lists that folder; a click on anything else
// asks the window to open it (openRequested), as a double-click in a file
// manager would.
class FolderView : public QWebEngineView {
    Q_OBJECT
public:
    FolderView(const QString &name, QWebEngineProfile *profile, QWidget *parent);

    // Lists the folder now when the view is on screen, else when it is shown.
    void showFolder(const QString &folder);
    QString folder() const { return m_folder; }

signals:
    void openRequested(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();

    QString m_folder;
    bool m_pending = false;
};

} // namespace launcher
