#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>

#include <memory>

class QWebChannel;
class QWebEngineProfile;

namespace sitebuilder {

class EditorBridge;

// The formatting commands whose state the toolbar shows.
inline const QStringList kStatefulCommands {QStringLiteral("bold"), QStringLiteral("italic"),
    QStringLiteral("underline"), QStringLiteral("justifyLeft"), QStringLiteral("justifyCenter"),
    QStringLiteral("justifyRight"), QStringLiteral("insertOrderedList"),
    QStringLiteral("insertUnorderedList")};

// One page's WYSIWYG editor, dhePage(i): a browser view whose document is in
// design mode. The page's own scripts never run; the editor's script lives in
// a separate world and reports every selection or formatting change
// (displayChanged) through a web channel.
//
// The browser works in another process and answers later, but the wizard
// needs a page's HTML at once (Next, save, generate, delete). documentHtml()
// therefore waits for the answer in a local event loop that lets no user
// input through. The question may overtake keys typed just before it, so the
// editor counts the keys it passes to the document, the document counts those
// it receives, and the document is read only once they agree (as every
// formatting command waits, which would otherwise overtake the keys too).
class PageEditor : public QWebEngineView {
    Q_OBJECT
public:
    explicit PageEditor(QWidget *parent = nullptr);

    // The whole document, doctype included; the text last set while the
    // document is still loading.
    QString documentHtml();
    // Replaces the whole document. Relative links and pictures resolve
    // against base (the page file's folder for a loaded page).
    void setDocumentHtml(const QString &html, const QUrl &base = {});
    bool isReady() const { return m_ready; }
    // True when the document set last holds scripts: the editor never runs
    // them, but the published page will.
    bool holdsScripts() const { return m_holdsScripts; }

    // Runs a formatting command on the selection or caret, then reports the
    // new states.
    void execCommand(const QString &command, const QString &argument = {});

    // The last reported state of each stateful command.
    const QMap<QString, bool> &commandStates() const { return m_states; }

    // The profile every editor shares.
    static QWebEngineProfile *sharedProfile();

    // All editors show local documents without scripts, so one renderer
    // process can serve them all: measured with 30 pages, each added page
    // costs about 3.6 MB this way against 11.5 MB with a process per page
    // (the browser's own choice; sharing by site does not group documents
    // set from memory). Call before the application object exists; a
    // process model the user chose in QTWEBENGINE_CHROMIUM_FLAGS is kept.
    static void shareOneRendererProcess();

signals:
    void displayChanged(const QMap<QString, bool> &states);
    void ready();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class EditorBridge;
    // Runs a script in the editor's world and waits for its value (invalid
    // when no answer came), letting no user input through meanwhile.
    QVariant ask(const QString &script);
    // Returns once every key passed on has reached the document, or when
    // they are overdue.
    void waitForKeysInFlight();
    void watchKeys();
    void statesReported(const QVariantMap &states);
    void installEditorScript();

    EditorBridge *m_bridge = nullptr; // a child of the editor
    QWebChannel *m_channel = nullptr;
    QString m_pendingHtml;
    bool m_ready = false;
    bool m_holdsScripts = false;
    int m_keysPassedOn = 0; // keys sent to the document since it loaded
    QMap<QString, bool> m_states;
    std::unique_ptr<QTemporaryDir> m_largeDocuments; // for documents over 2 MB
};

// Receives the editor script's reports.
class EditorBridge : public QObject {
    Q_OBJECT
public:
    explicit EditorBridge(PageEditor *editor)
        : QObject(editor)
        , m_editor(editor)
    {
    }

public slots:
    void displayChanged(const QVariantMap &states) { m_editor->statesReported(states); }

private:
    PageEditor *m_editor;
};

} // namespace sitebuilder
