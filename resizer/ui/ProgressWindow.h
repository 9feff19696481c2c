#pragma once

#include "common/Outcome.h"

#include "resizer/core/BatchRunner.h"

#include <QDialog>
#include <QStringList>

#include <QPointer>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QThread;

namespace resizer {

class PairHistory;

// The progress window of a batch, NowConvert: it converts the chosen files
// on a worker thread as soon as it is shown, shows the file at work and the
// counters, lets the user interrupt, and records every converted pair in the
// history.
// Closing it mid-run returns at once: the run is told to stop before the next
// pixel column and to write nothing more, and the worker goes away on its own
// when it is done (it may be waiting on a slow file). A bitmap it finished
// before it noticed is still recorded in the history.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(
        QStringList batchFiles, float scaleFactor, PairHistory &convertedPairs, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    // What the window does with the folder of the converted files once the
    // batch completes (by default: opens it in the file manager).
    void setFolderOpener(std::function<common::Outcome(const QString &)> opener)
    {
        m_openFolder = std::move(opener);
    }

    // The file that ended the run and why, when it failed; empty otherwise.
    QString failedFile() const { return m_failedFile; }
    QString failureReason() const { return m_failureReason; }
    // Entries that were not files and were left out, each with the reason.
    QStringList skippedFiles() const { return m_skippedFiles; }

    // Whether the worker is still busy (it may outlive the window's run).
    bool running() const;

    void done(int result) override;

signals:
    // The run has ended, whichever way.
    void runEnded(resizer::BatchRunner::RunEnd end);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void startRun();
    void abandonRun();
    void onCancelClicked();
    void onFinished(BatchRunner::RunEnd end);

    QStringList m_batchFiles;
    float m_scaleFactor;
    PairHistory &m_convertedPairs;
    std::function<common::Outcome(const QString &)> m_openFolder;
    // Both delete themselves once the worker has finished.
    QPointer<BatchRunner> m_runner;
    QPointer<QThread> m_thread;
    bool m_started = false;
    bool m_closing = false;
    QString m_lastTarget;
    QString m_failedFile;
    QString m_failureReason;
    QStringList m_skippedFiles;

    QGroupBox *m_runFrame = nullptr; // Frame1
    QLabel *m_statusLabel = nullptr; // lblstatus: the file at work
    QLabel *m_toConvertLabel = nullptr; // lblReFiles
    QLabel *m_convertedLabel = nullptr; // lblCoFiles
    QLabel *m_runStateLabel = nullptr; // Label1
    QPushButton *m_cancelButton = nullptr; // commCancel
    QPushButton *m_backButton = nullptr; // Command1
};

} // namespace resizer
