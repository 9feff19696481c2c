#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class QSoundEffect;

namespace launcher {

// Plays numbered sound clips one after another without holding up the
// window. A new queue replaces the one being played. Where the machine has
// no sound output nothing is played and nothing fails.
class ClipPlayer : public QObject {
    Q_OBJECT
public:
    explicit ClipPlayer(QObject *parent = nullptr);

    void play(const QList<int> &clips);
    void stop();
    // The queue last asked for, and whether the machine can play it at all.
    const QList<int> &lastQueue() const { return m_lastQueue; }
    bool hasOutput() const;
    bool isPlaying() const { return m_current != nullptr; }

    // The resource address of a clip.
    static QString clipAddress(int clip);

signals:
    void clipStarted(int clip);
    void queueFinished();

private:
    void playNext();
    QSoundEffect *effect(int clip);

    QHash<int, QSoundEffect *> m_effects;
    QList<int> m_lastQueue;
    QList<int> m_waiting;
    QSoundEffect *m_current = nullptr;
    int m_currentClip = 0;
};

} // namespace launcher
