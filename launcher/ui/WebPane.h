#pragma once

#include <QUrl>
#include <QWebEngineView>

class QWebEngineProfile;

namespace launcher {

// A browser pane of the panel. A pane that is not on screen keeps the
// address it was sent to and loads it when it is first shown: the panel asks
// all its panes to navigate on every tab change, and loading seven sites
// nobody looks at would cost seconds and hundreds of megabytes.
class WebPane : public QWebEngineView {
    Q_OBJECT
public:
    WebPane(const QString &name, QWebEngineProfile *profile, QWidget *parent);

    void navigate(const QUrl &address);
    // The address last asked for (loaded or waiting).
    QUrl requestedAddress() const { return m_requested; }
    bool loadPending() const { return m_pending; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QUrl m_requested;
    bool m_pending = false;
};

} // namespace launcher
