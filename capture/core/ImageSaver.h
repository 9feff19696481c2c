#pragma once

#include "capture/core/SaveFormat.h"
#include "common/Outcome.h"

#include <QImage>
#include <QString>

// The picture writers (module ModSavePic) behind the save dialog and the command line.

namespace capture {

// The numbers a failed save reports beside its description.
enum SaveErrorNumber {
    UnsupportedExtension = 1,
    EncoderFailed = 2,
    WriteFailed = 3,
};

// Writes the picture in the format its extension names: PNG, JPEG at
// quality 80, BMP, GIF (256 colours) or uncompressed 24-bit TIFF. The file is
// written whole or not at all; a link is written through, a read-only file
// is refused. A failure carries the error message's whole
// text (saveErrorMessage).
// (SavePic.)
common::Outcome savePicture(const QImage &picture, const QString &fileName);

// The encoded bytes alone, into *bytes; a failure says why in a few words.
common::Outcome encodeImage(const QImage &picture, SaveFormat format, QByteArray *bytes);

// The text of the message box that reports a failed save.
QString saveErrorMessage(int number, const QString &description);

} // namespace capture
