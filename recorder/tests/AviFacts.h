#pragma once

#include <QByteArray>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

namespace recorder_test {

// What a test needs to know of an AVI file, read by walking its chunks.
struct AviFacts {
    bool wellFormed = false; // RIFF AVI (and AVIX) whose sizes add up to the file's
    int segments = 0; // RIFF lists
    quint32 microsecondsPerFrame = 0;
    quint32 framesInHeader = 0;
    quint32 width = 0; // of the frames, as the header says
    quint32 height = 0;
    QList<QByteArray> streamTypes; // "vids", "auds", ...
    QByteArray videoHandler; // "MJPG"
    int frameChunks = 0; // "00dc" chunks in the frame list
    int indexEntries = -1; // in the plain index; -1: none
    int segmentIndexes = 0; // entries of the table of segment indexes
    QByteArray firstFrame;
};

AviFacts readAvi(const QString &path);

// The frames GStreamer demuxes and decodes from the file; -1 when it fails.
int decodedFrames(const QString &path);

// The hidden files recordings into CAPTURE.avi in `folder` are being
// written to.
QFileInfoList recordingsInProgress(const QString &folder);

// Lets events run until the temporary file of a recording into `folder`
// holds some frames.
bool waitForRecordingToGrow(const QString &folder, int timeoutMs = 10000);

} // namespace recorder_test
