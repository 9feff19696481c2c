#include "launcher/ui/ClipPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

namespace launcher {

namespace {
constexpr int kProgressMs = 10;
constexpr qint64 kOutputBufferUs = 500000;
constexpr int kDrainMarginMs = 200;
} // namespace

ClipPlayer::ClipPlayer(QObject *parent)
    : QObject(parent)
{
    m_progress = new QTimer(this);
    m_progress->setInterval(kProgressMs);
    connect(m_progress, &QTimer::timeout, this, &ClipPlayer::reportProgress);
}

ClipPlayer::~ClipPlayer()
{
    stop();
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
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    QList<QByteArray> files;
    for (int clip : clips) {
        QFile file(clipAddress(clip).mid(3)); // ":/launcher/..."
        files << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    m_sequence = joinClips(clips, files);
    if (m_sequence.clips.isEmpty())
        return finish();

    QAudioFormat format;
    format.setSampleRate(m_sequence.sound.sampleRate);
    format.setChannelCount(m_sequence.sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    m_stream.setData(toSigned16(m_sequence.sound));
    m_stream.open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(output, format, this);
    // An output buffer of a known length, large enough to ride out a busy
    // machine: the player knows how long the end takes to be heard.
    m_sink->setBufferSize(format.bytesForDuration(kOutputBufferUs));
    connect(m_sink, &QAudioSink::stateChanged, this, [this, sink = m_sink](QAudio::State state) {
        // Idle: the whole stream is with the sound server, which still plays
        // what its buffer holds. Finished after that, and only if no new
        // queue has replaced this one meanwhile.
        const bool failed = state == QAudio::StoppedState && sink->error() != QAudio::NoError;
        if (state != QAudio::IdleState && !failed)
            return;
        const int drainMs
            = failed ? 0 : int(sink->format().durationForBytes(sink->bufferSize()) / 1000) + kDrainMarginMs;
        QTimer::singleShot(drainMs, this, [this, sink] {
            if (m_sink == sink)
                finish();
        });
    });
    m_nextAnnounced = 0;
    m_sink->start(&m_stream);
    reportProgress();
    m_progress->start();
}

void ClipPlayer::reportProgress()
{
    if (!m_sink)
        return;
    const qint64 played = m_sink->processedUSecs();
    while (m_nextAnnounced < m_sequence.clips.size() && m_sequence.startUs[m_nextAnnounced] <= played)
        emit clipStarted(m_sequence.clips[m_nextAnnounced++]);
}

void ClipPlayer::finish()
{
    if (m_sink) {
        reportProgress();
        // Clips too short to be seen passing were still played.
        while (m_nextAnnounced < m_sequence.clips.size())
            emit clipStarted(m_sequence.clips[m_nextAnnounced++]);
    }
    stop();
    emit queueFinished();
}

void ClipPlayer::stop()
{
    m_progress->stop();
    if (QAudioSink *sink = std::exchange(m_sink, nullptr)) {
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    m_stream.close();
}

} // namespace launcher
