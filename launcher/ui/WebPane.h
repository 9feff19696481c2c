#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QWebEngineProfile;
class QWebEngineView;

namespace launcher {

// Hands out the browser profile the panes share, made on first use: making
// it starts the browser engine, which the window need not wait for.
using WebProfileSource = std::function<QWebEngineProfile *()>;

// A browser pane of the panel. The panel asks all its panes to navigate on
// every tab change; a pane that is not on screen only keeps the address and
// loads it when it is first shown, and its browser view is not even made
// before then. Loading seven sites nobody looks at would cost seconds at
// start and hundreds of megabytes.
class WebPane : public QWidget {
    Q_OBJECT
public:
    WebPane(const QString &name, WebProfileSource profile, QWidget *parent);

    void navigate(const QUrl &address);
    // The address last asked for (loaded or waiting).
    QUrl requestedAddress() const { return m_requested; }
    bool loadPending() const { return m_pending; }
    // The browser view, once the pane has been shown; else null.
    QWebEngineView *view() const { return m_view; }
    QString title() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void load();

    WebProfileSource m_profile;
    QWebEngineView *m_view = nullptr;
    QUrl m_requested;
    bool m_pending = false;
};

} // namespace launcher
