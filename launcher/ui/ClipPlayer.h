#pragma once

#include <QBuffer>
#include <QList>
#include <QObject>

#include "launcher/core/ClipSequence.h"

class QAudioSink;
class QTimer;

namespace launcher {

// Plays numbered sound clips back to back, as one stream, without holding
// up the window. A new queue replaces the one being played. Where the
// machine has no sound output nothing is played and nothing fails.
class ClipPlayer : public QObject {
    Q_OBJECT
public:
    explicit ClipPlayer(QObject *parent = nullptr);
    ~ClipPlayer() override;

    void play(const QList<int> &clips);
    void stop();
    // The queue last asked for, and whether the machine can play it at all.
    const QList<int> &lastQueue() const { return m_lastQueue; }
    bool hasOutput() const;
    bool isPlaying() const { return m_sink != nullptr; }

    // The resource address of a clip.
    static QString clipAddress(int clip);

signals:
    void clipStarted(int clip);
    void queueFinished();

private:
    void reportProgress();
    void finish();

    QList<int> m_lastQueue;
    ClipSequence m_sequence;
    qsizetype m_nextAnnounced = 0;
    QBuffer m_stream;
    QAudioSink *m_sink = nullptr;
    QTimer *m_progress = nullptr;
};

} // namespace launcher
