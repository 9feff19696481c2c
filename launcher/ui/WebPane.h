#pragma once

#include <QUrl>

#include "launcher/ui/DeferredBrowser.h"

namespace launcher {

// A browser pane of the panel. The panel asks all its panes to navigate on
// every tab change; a pane that is not on screen only keeps the address and
// loads it when it is next shown.
class WebPane : public DeferredBrowser {
    Q_OBJECT
public:
    WebPane(const QString &name, WebProfileSource profile, QWidget *parent);

    void navigate(const QUrl &address);
    // The address last asked for (loaded or waiting).
    QUrl requestedAddress() const { return m_requested; }
    QString title() const;

protected:
    QWebEnginePage *makePage(QWebEngineProfile *profile, QObject *owner) override;
    void fill(QWebEngineView *view) override;

private:
    QUrl m_requested;
};

} // namespace launcher
