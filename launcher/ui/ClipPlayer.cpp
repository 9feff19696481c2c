#include "launcher/ui/ClipPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace launcher {

ClipPlayer::ClipPlayer(QObject *parent)
    : QObject(parent)
{
}

QString ClipPlayer::clipAddress(int clip)
{
    return QStringLiteral("qrc:/launcher/clips/%1.wav").arg(clip);
}

bool ClipPlayer::hasOutput() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void ClipPlayer::play(const QList<int> &clips)
{
    stop();
    m_lastQueue = clips;
    if (!hasOutput())
        return;
    m_waiting = clips;
    playNext();
}

void ClipPlayer::stop()
{
    m_waiting.clear();
    if (QSoundEffect *current = std::exchange(m_current, nullptr))
        current->stop();
}

QSoundEffect *ClipPlayer::effect(int clip)
{
    if (QSoundEffect *known = m_effects.value(clip))
        return known;
    auto *sound = new QSoundEffect(this);
    sound->setSource(QUrl(clipAddress(clip)));
    connect(sound, &QSoundEffect::playingChanged, this, [this, sound] {
        if (sound == m_current && sound->isPlaying())
            emit clipStarted(m_currentClip);
        else if (sound == m_current) {
            m_current = nullptr;
            playNext();
        }
    });
    // A clip still loading starts once it is ready.
    connect(sound, &QSoundEffect::statusChanged, this, [this, sound] {
        if (sound != m_current)
            return;
        if (sound->status() == QSoundEffect::Ready)
            sound->play();
        else if (sound->status() == QSoundEffect::Error) {
            m_current = nullptr;
            playNext();
        }
    });
    m_effects.insert(clip, sound);
    return sound;
}

void ClipPlayer::playNext()
{
    if (m_waiting.isEmpty()) {
        emit queueFinished();
        return;
    }
    m_currentClip = m_waiting.takeFirst();
    m_current = effect(m_currentClip);
    if (m_current->status() == QSoundEffect::Ready)
        m_current->play();
    else if (m_current->status() == QSoundEffect::Error) {
        m_current = nullptr;
        playNext();
    }
}

} // namespace launcher
