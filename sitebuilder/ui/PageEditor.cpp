#include "sitebuilder/ui/PageEditor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTemporaryDir>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "common/AtomicFile.h"
#include "common/MessageBoxes.h"
#include "common/SystemError.h"
#include "sitebuilder/core/HtmlScan.h"

namespace sitebuilder {

namespace {

// How long a caller waits for the browser's answer before taking the last
// text it knows (the browser process gone, say).
constexpr int kAnswerTimeoutMs = 5000;
// How long keys passed on may take to reach the document; a key the browser
// kept for itself must not hold the wizard up for longer.
constexpr int kKeysInFlightMs = 1000;
// Below the browser's limit for documents handed over in memory.
constexpr qsizetype kLargestInlineDocument = 1900 * 1024;

// Runs in the editor's own world at every new document: design mode on, the
// state query, the whole-document serialiser and the change reports.
const char kEditorScript[] = R"JS(
(function () {
    document.designMode = 'on';
    var commands = %1;
    window.webloomStates = function () {
        var states = {};
        commands.forEach(function (command) {
            try { states[command] = document.queryCommandState(command); } catch (e) { states[command] = false; }
        });
        return states;
    };
    // Every key the editor received, so the program can tell that the keys
    // it passed on have all arrived before it reads the document.
    window.webloomKeys = 0;
    document.addEventListener('keydown', function (event) { if (event.isTrusted) window.webloomKeys++; }, true);
    window.webloomDocument = function () {
        var type = document.doctype, head = '';
        if (type) {
            head = '<!DOCTYPE ' + type.name;
            if (type.publicId) head += ' PUBLIC "' + type.publicId + '"';
            else if (type.systemId) head += ' SYSTEM';
            if (type.systemId) head += ' "' + type.systemId + '"';
            head += '>\n';
        }
        return head + document.documentElement.outerHTML;
    };
    new QWebChannel(qt.webChannelTransport, function (channel) {
        var bridge = channel.objects.bridge;
        var report = function () { bridge.displayChanged(window.webloomStates()); };
        document.addEventListener('selectionchange', report);
        document.addEventListener('input', report);
        report();
    });
})();
)JS";

const QString kBlankDocument = QStringLiteral("<html><head></head><body></body></html>");

QString jsonText(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// One JavaScript string literal.
QString jsString(const QString &text)
{
    const QString array = jsonText(QJsonArray {text});
    return array.mid(1, array.size() - 2);
}

QString editorScriptSource()
{
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString source;
    if (channelScript.open(QIODevice::ReadOnly))
        source = QString::fromUtf8(channelScript.readAll());
    return source
        + QString::fromLatin1(kEditorScript).arg(jsonText(QJsonArray::fromStringList(kStatefulCommands)));
}

QUrl blankBase()
{
    return QUrl::fromLocalFile(QDir::homePath() + u'/');
}

} // namespace

QWebEngineProfile *PageEditor::sharedProfile()
{
    // Off the record: the editors keep nothing on disk. One profile for all
    // editors, so they share one network and script context set-up.
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(qApp);
        QWebEngineScript script;
        script.setName(QStringLiteral("webloom-editor"));
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setInjectionPoint(QWebEngineScript::DocumentReady);
        script.setRunsOnSubFrames(false);
        script.setSourceCode(editorScriptSource());
        profile->scripts()->insert(script);
    }
    return profile;
}

void PageEditor::shareOneRendererProcess()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--process-per-") || flags.contains("--single-process")
        || flags.contains("--renderer-process-limit"))
        return;
    flags += flags.isEmpty() ? "--renderer-process-limit=1" : " --renderer-process-limit=1";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

PageEditor::PageEditor(QWidget *parent)
    : QWebEngineView(parent)
    , m_bridge(new EditorBridge(this))
{
    setPage(new QWebEnginePage(sharedProfile(), this));
    QWebEngineSettings *settings = page()->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("bridge"), m_bridge);
    page()->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // A document that failed to load is not what the page holds: keep
        // answering with the text that was set, so nothing is lost.
        if (!ok)
            return;
        // A new document counts its keys from zero.
        m_keysPassedOn = 0;
        watchKeys();
        m_ready = true;
        emit ready();
    });
    setContextMenuPolicy(Qt::NoContextMenu);
    setDocumentHtml(kBlankDocument);
}

QString PageEditor::documentHtml()
{
    if (!m_ready)
        return m_pendingHtml;
    waitForKeysInFlight();
    // A document that gives no answer keeps the text last known.
    const QVariant html = ask(QStringLiteral("window.webloomDocument ? window.webloomDocument() : null"));
    if (html.typeId() == QMetaType::QString)
        m_pendingHtml = html.toString();
    return m_pendingHtml;
}

QVariant PageEditor::ask(const QString &script)
{
    struct Answer {
        bool done = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [answer](const QVariant &result) {
        answer->done = true;
        answer->value = result;
    });
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    while (!answer->done && clock.elapsed() < kAnswerTimeoutMs)
        loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
    return answer->value;
}

void PageEditor::waitForKeysInFlight()
{
    if (!m_ready)
        return;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QVariant keys = ask(QStringLiteral("window.webloomKeys"));
        if (!keys.isValid() || keys.toInt() >= m_keysPassedOn)
            return;
        if (clock.elapsed() > kKeysInFlightMs) {
            m_keysPassedOn = keys.toInt();
            return;
        }
    }
}

void PageEditor::watchKeys()
{
    // The widget that takes the keys appears with the first document shown;
    // installing twice keeps one filter.
    if (QWidget *input = focusProxy())
        input->installEventFilter(this);
}

void PageEditor::showEvent(QShowEvent *event)
{
    QWebEngineView::showEvent(event);
    watchKeys();
}

bool PageEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == focusProxy() && event->type() == QEvent::KeyPress)
        ++m_keysPassedOn;
    return QWebEngineView::eventFilter(watched, event);
}

void PageEditor::setDocumentHtml(const QString &html, const QUrl &base)
{
    m_ready = false;
    m_pendingHtml = html;
    m_holdsScripts = html::containsScripts(html);
    const QByteArray bytes = html.toUtf8();
    if (bytes.size() < kLargestInlineDocument) {
        setHtml(html, base.isEmpty() ? blankBase() : base);
        return;
    }
    // The browser takes documents from memory only up to 2 MB; a larger one
    // goes through a file of its own (with a byte-order mark, so the browser
    // reads it as UTF-8 whatever the page declares).
    if (!m_largeDocuments)
        m_largeDocuments = std::make_unique<QTemporaryDir>();
    const QString path = m_largeDocuments->filePath(QStringLiteral("page.htm"));
    const common::Outcome written = m_largeDocuments->isValid()
        ? common::writeFileAtomically(
            path, QByteArray("\xEF\xBB\xBF") + bytes, common::ReplacingFile::Durability::LeaveToSystem)
        : common::Outcome::failure(QStringLiteral("无法创建临时文件夹：%1")
                                       .arg(common::readableReason(m_largeDocuments->errorString())));
    if (!written) {
        // A folder that could not be made is tried again with the next page.
        if (!m_largeDocuments->isValid())
            m_largeDocuments.reset();
        common::showWarning(this,
            QStringLiteral("无法载入这个页面（超过 2 MB 的页面要先写入临时文件）：\n%1")
                .arg(written.message()));
        return;
    }
    load(QUrl::fromLocalFile(path));
}

void PageEditor::execCommand(const QString &command, const QString &argument)
{
    // A command travels on another path than the keys: without this, Bold
    // pressed right after typing could reach the document before the text
    // typed just before it, and make that text bold too.
    waitForKeysInFlight();
    const QString script = QStringLiteral("document.execCommand(%1, false, %2); window.webloomStates();")
                               .arg(jsString(command), jsString(argument));
    QPointer<PageEditor> self(this);
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self](const QVariant &result) {
        if (self && result.typeId() == QMetaType::QVariantMap)
            self->statesReported(result.toMap());
    });
    setFocus();
}

void PageEditor::statesReported(const QVariantMap &states)
{
    for (const QString &command : kStatefulCommands)
        m_states[command] = states.value(command).toBool();
    emit displayChanged(m_states);
}

} // namespace sitebuilder
