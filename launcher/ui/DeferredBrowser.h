#pragma once

#include <QWidget>
#include <functional>

class QWebEngineProfile;
class QWebEnginePage;
class QWebEngineView;

namespace launcher {

// Hands out the browser profile the panes share, made on first use: making
// it starts the browser engine, which the window need not wait for.
using WebProfileSource = std::function<QWebEngineProfile *()>;

// A pane of the panel that shows a browser view. The view is made, and
// filled, only once the pane is on screen, just after it shows: the window
// never waits for the browser engine, and pages nobody looks at are never
// loaded (seven sites at start would cost seconds and hundreds of megabytes).
class DeferredBrowser : public QWidget {
    Q_OBJECT
public:
    // The browser view, once made; else null.
    QWebEngineView *view() const { return m_view; }
    // Something to show is waiting for the pane to be shown.
    bool loadPending() const { return m_pending; }

protected:
    DeferredBrowser(const QString &name, WebProfileSource profile, QWidget *parent);

    // Shows what the pane now holds: at once when it is on screen, else
    // when it is next shown.
    void refresh();
    virtual QWebEnginePage *makePage(QWebEngineProfile *profile, QObject *owner) = 0;
    virtual void fill(QWebEngineView *view) = 0;

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillNow();

    WebProfileSource m_profile;
    QWebEngineView *m_view = nullptr;
    bool m_pending = false;
};

} // namespace launcher
