#pragma once

#include "common/Outcome.h"

#include <QImage>
#include <QString>

namespace resizer {

// Stores a picture as an uncompressed 24-bit Windows bitmap, through the
// bitmap RowWriter: a failure (no folder, no room, no permission) never
// leaves half a bitmap and never destroys an existing file of that name.
class BitmapWriter {
public:
    // A failure names the reason in the user's language.
    // WriteTargetBitmap
    static common::Outcome writeTargetBitmap(const QImage &target, const QString &path);

    // The complete file content, for callers that want the bytes themselves.
    static QByteArray encode(const QImage &picture);
};

} // namespace resizer
