#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace capture {

// A single-frame GIF of the picture. Pictures of at most 256 colours keep
// them exactly; others get a median-cut palette of 256 colours and each
// pixel its nearest palette colour. Returns empty bytes and a reason on
// failure.
QByteArray encodeGif(const QImage &picture, QString *error = nullptr);

} // namespace capture
