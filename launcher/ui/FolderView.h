#pragma once

#include <QListWidget>

#include "launcher/core/FolderListing.h"

namespace launcher {

// WebBrowser8: a local folder shown as a file manager shows one, an icon per
// entry. A click (or Return) on a folder lists that folder, on a launcher
// entry asks the window to run it (runRequested), on anything else to open
// it with the default handler (openRequested). Links that lead outside the
// folder the view was opened on are opened, never browsed into.
class FolderView : public QListWidget {
    Q_OBJECT
public:
    FolderView(const QString &name, QWidget *parent);

    // Starts over on folder: lists it now when the view is on screen, else
    // when it is next shown.
    void showFolder(const QString &folder);
    // The folder listed (or waiting to be).
    QString folder() const { return m_folder; }
    // Acts on an entry as a click on it would.
    void activate(const FolderEntry &entry);
    const QList<FolderEntry> &entries() const { return m_entries; }

signals:
    void openRequested(const QString &path);
    void runRequested(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void browse(const QString &folder);
    void fill();
    void activateRow(int row);

    QString m_root;
    QString m_folder;
    QList<FolderEntry> m_entries;
    bool m_pending = false;
};

} // namespace launcher
