/*
 * Builds the NowConvert window from fixed geometry constants and drives one batch through it. The
 * first show queues startRun, which creates a BatchRunner, wires its signals to the labels, the
 * history and the result fields, and runs it on a QThread that deletes itself and the runner when
 * it finishes. onFinished reacts to the run's outcome and emits runEnded. The cancel button first
 * asks the runner to stop and then turns into a close button. Every close goes through done, which
 * sets m_closing and abandons the run without waiting, so signals arriving afterwards only pass
 * runEnded on.
 */
#include "resizer/ui/ProgressWindow.h"

#include "resizer/core/PairHistory.h"

#include "common/Desktop.h"
#include "common/FixedDialog.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace resizer {

namespace {

// The progress window's size and control positions, in pixels.
constexpr QSize kInnerSize {378, 227};
// kFrame is in window coordinates; kStatus, kToConvert and kConverted are relative to the frame,
// because those labels are its children, while the run state and the two buttons are placed on the
// window itself.
constexpr QRect kFrame {8, 12, 361, 163};
constexpr QRect kStatus {24, 24, 321, 103};
constexpr QRect kToConvert {70, 144, 109, 13};
constexpr QRect kConverted {200, 144, 155, 13};
constexpr QRect kRunState {10, 186, 167, 15};
constexpr QRect kCancel {250, 184, 61, 21};
constexpr QRect kBack {314, 184, 57, 21};
const QColor kBackground {0x22, 0x88, 0xC6};
const QColor kCountColour {0xFF, 0xFF, 0x80};

// onCancelClicked compares the button's text with this caption to tell the first press (cancel the
// run) from the second (close), so the caption is also the button's state.
const QString kCancelCaption = QStringLiteral("取消");

// Creates a label owned by parent at a fixed geometry, with its text colour set through the
// palette's WindowText role.
QLabel *makeLabel(QWidget *parent, const QRect &at, const QColor &colour, bool bold, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setGeometry(at);
    label->setAlignment(align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Explicitly either way: labels inside the frame would otherwise take on
    // the frame's bold caption font.
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

// The history is held by reference and is written through the runner's connection even after the
// window is gone, so it has to outlive the worker. The default folder opener hands the folder to
// the desktop's default handler; setFolderOpener replaces it.
ProgressWindow::ProgressWindow(
    QStringList batchFiles, float scaleFactor, PairHistory &convertedPairs, QWidget *parent)
    : QDialog(parent)
    , m_batchFiles(std::move(batchFiles))
    , m_scaleFactor(scaleFactor)
    , m_convertedPairs(convertedPairs)
    , m_openFolder([](const QString &folder) { return common::openWithDefaultHandler(folder); })
{
    // Only the widgets are made here; the run starts on the first show.
    buildControls();
}

ProgressWindow::~ProgressWindow()
{
    // Covers destruction without done(): the runner is still told to stop, and the thread and
    // runner free themselves when the worker ends.
    abandonRun();
}

void ProgressWindow::buildControls()
{
    common::setUpFixedDialog(
        this, QStringLiteral("NowConvert"), QStringLiteral("Resizo工具V2.0-1"), kInnerSize, kBackground);

    m_runFrame = new QGroupBox(QStringLiteral("Resizo"), this);
    m_runFrame->setGeometry(kFrame);
    QPalette framePalette = m_runFrame->palette();
    framePalette.setColor(QPalette::WindowText, Qt::white);
    m_runFrame->setPalette(framePalette);
    QFont frameFont = m_runFrame->font();
    frameFont.setBold(true);
    frameFont.setPointSize(9);
    m_runFrame->setFont(frameFont);

    m_statusLabel = makeLabel(m_runFrame, kStatus, Qt::white, false, Qt::AlignHCenter | Qt::AlignTop);
    // Word wrap lets a long "source << target" line fit the fixed status rectangle.
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setObjectName(QStringLiteral("lblstatus"));
    m_runFrame->setObjectName(QStringLiteral("Frame1"));
    m_toConvertLabel = makeLabel(m_runFrame, kToConvert, Qt::white, true, Qt::AlignRight | Qt::AlignVCenter);
    m_toConvertLabel->setText(QStringLiteral("需缩放文件0个"));
    m_toConvertLabel->setObjectName(QStringLiteral("lblReFiles"));
    m_convertedLabel
        = makeLabel(m_runFrame, kConverted, kCountColour, true, Qt::AlignLeft | Qt::AlignVCenter);
    m_convertedLabel->setText(QStringLiteral("已缩放文件0个"));
    m_convertedLabel->setObjectName(QStringLiteral("lblCoFiles"));
    m_runStateLabel = makeLabel(this, kRunState, Qt::white, true, Qt::AlignLeft | Qt::AlignVCenter);
    m_runStateLabel->setText(QStringLiteral("请稍等,正在缩放......"));
    m_runStateLabel->setObjectName(QStringLiteral("Label1"));

    m_cancelButton = new QPushButton(kCancelCaption, this);
    m_cancelButton->setGeometry(kCancel);
    m_cancelButton->setObjectName(QStringLiteral("commCancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &ProgressWindow::onCancelClicked);
    m_backButton = new QPushButton(QStringLiteral("返回"), this);
    m_backButton->setGeometry(kBack);
    m_backButton->setObjectName(QStringLiteral("Command1"));
    // reject goes through the overridden done, so going back also abandons a running batch.
    connect(m_backButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool ProgressWindow::running() const
{
    // False before startRun and after the thread ends; once deleteLater has removed the thread,
    // the QPointer is null as well.
    return m_thread && !m_thread->isFinished();
}

void ProgressWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_started keeps a second show (after a hide) from starting another run.
    if (!m_started) {
        m_started = true;
        // Once the window is on screen, so the user sees it before work begins.
        QMetaObject::invokeMethod(this, &ProgressWindow::startRun, Qt::QueuedConnection);
    }
}

void ProgressWindow::startRun()
{
    // A window closed between the show and this queued call never starts a run.
    if (m_closing)
        return;
    // The count is every entry handed in, including ones the runner later skips.
    m_toConvertLabel->setText(QStringLiteral("需缩放文件%1个").arg(m_batchFiles.size()));

    auto *runner = new BatchRunner(m_batchFiles, m_scaleFactor);
    m_runner = runner;
    // These connections have the window as their context, so they are dropped when it is
    // destroyed, and a signal from the worker thread reaches them queued in the window's thread.
    connect(runner, &BatchRunner::fileStarted, this, [this](const QString &source, const QString &target) {
        m_statusLabel->setText(source + " << " + target);
    });
    connect(runner, &BatchRunner::fileCounted, this,
        [this](int done) { m_convertedLabel->setText(QStringLiteral("已转换文件%1个").arg(done)); });
    // Recorded through the runner itself, not this window: a bitmap the
    // worker writes after the window has closed still enters the history.
    connect(runner, &BatchRunner::pairConverted, runner,
        [history = &m_convertedPairs](const QString &source, const QString &target) {
            history->append({source, target});
        });
    // The last written target chooses the folder opened when the run completes.
    connect(runner, &BatchRunner::pairConverted, this,
        [this](const QString &, const QString &target) { m_lastTarget = target; });
    // Only the latest failure is kept; a later one overwrites the earlier.
    connect(runner, &BatchRunner::fileFailed, this, [this](const QString &path, const QString &reason) {
        m_failedFile = path;
        m_failureReason = reason;
    });
    connect(runner, &BatchRunner::fileSkipped, this, [this](const QString &path, const QString &reason) {
        m_skippedFiles << path + QStringLiteral(": ") + reason;
    });
    connect(runner, &BatchRunner::finished, this, &ProgressWindow::onFinished);

    QThread *thread = QThread::create([runner] { runner->run(); });
    m_thread = thread;
    // Nothing else frees these two: once the thread finishes, each deletes itself later, which
    // clears m_runner and m_thread through QPointer.
    connect(thread, &QThread::finished, runner, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void ProgressWindow::abandonRun()
{
    // Never waits: the worker may be stuck on a file that does not answer.
    if (m_runner)
        m_runner->abandon();
}

void ProgressWindow::onFinished(BatchRunner::RunEnd outcome)
{
    // After a close, the outcome is only passed on; no label is changed and no folder is opened.
    if (m_closing) {
        emit runEnded(outcome);
        return;
    }
    switch (outcome) {
    case BatchRunner::RunEnd::Completed:
        m_runStateLabel->setText(QStringLiteral("缩放已完成"));
        m_runFrame->setTitle(QStringLiteral("缩放完成"));
        // Nothing converted (empty m_lastTarget) or no opener means nothing to open. For example,
        // a last target of /tmp/out/a.bmp opens /tmp/out, and a failure to open shows its message
        // in the status label.
        if (!m_lastTarget.isEmpty() && m_openFolder) {
            const QString folder = QFileInfo(m_lastTarget).absolutePath();
            if (const common::Outcome opened = m_openFolder(folder); !opened)
                m_statusLabel->setText(opened.message());
        }
        break;
    case BatchRunner::RunEnd::Failed:
        // reject runs done, so the window is already closing when runEnded is emitted below;
        // failedFile and failureReason stay readable for the caller.
        reject();
        break;
    case BatchRunner::RunEnd::Cancelled:
    case BatchRunner::RunEnd::Abandoned:
        break;
    }
    emit runEnded(outcome);
}

void ProgressWindow::onCancelClicked()
{
    // The run does not stop at once; the runner reports its end later through onFinished.
    if (m_cancelButton->text() == kCancelCaption) {
        if (m_runner)
            m_runner->cancel();
        m_runFrame->setTitle(QStringLiteral("转换被中断"));
        m_cancelButton->setText(QStringLiteral("结束"));
    } else {
        reject();
    }
}

void ProgressWindow::done(int result)
{
    // The flag comes first, so the pending startRun and any queued onFinished see that the window
    // is closing.
    m_closing = true;
    abandonRun();
    QDialog::done(result);
}

} // namespace resizer
