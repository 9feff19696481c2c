#pragma once

#include "capture/core/SaveFormat.h"

#include <QImage>
#include <QString>

#include <optional>

// ModSavePic: the picture writers behind the save dialog and the command line.

namespace capture {

// Why a save failed: a number and a description, as the error message shows
// them.
struct SaveError {
    int number = 0;
    QString description;
};

enum SaveErrorNumber {
    UnsupportedExtension = 1,
    EncoderFailed = 2,
    WriteFailed = 3,
};

// Writes the picture in the format its extension names: PNG, JPEG at
// quality 80, BMP, GIF (256 colours) or uncompressed 24-bit TIFF. The file is
// written whole or not at all. Returns the error on failure.
std::optional<SaveError> SavePic(const QImage &picture, const QString &fileName);

// The encoded bytes alone (empty with *error set on failure).
QByteArray encodeImage(const QImage &picture, SaveFormat format, QString *error = nullptr);

// The text of the message box that reports a failed save.
QString saveErrorMessage(const SaveError &error);

} // namespace capture
