#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace recorder_test {

// What a test needs to know of an AVI file, read by walking its chunks.
struct AviFacts {
    bool wellFormed = false; // RIFF AVI whose sizes add up to the file's
    quint32 microsecondsPerFrame = 0;
    quint32 framesInHeader = 0;
    QList<QByteArray> streamTypes; // "vids", "auds", ...
    QByteArray videoHandler; // "MJPG"
    int frameChunks = 0; // "00dc" chunks in the frame list
    int indexEntries = -1; // -1: no index
    QByteArray firstFrame;
};

AviFacts readAvi(const QString &path);

// True when GStreamer demuxes and decodes every frame of the file.
bool decodesCleanly(const QString &path);

// Lets events run until the temporary file of a recording into `folder`
// holds some frames.
bool waitForRecordingToGrow(const QString &folder, int timeoutMs = 10000);

} // namespace recorder_test
