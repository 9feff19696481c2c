#pragma once

#include "common/Outcome.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace capture {

// A single-frame GIF of the picture. Pictures of at most 256 colours keep
// them exactly; others get a median-cut palette of 256 colours and each
// pixel its nearest palette colour, into *bytes.
common::Outcome encodeGif(const QImage &picture, QByteArray *bytes);

} // namespace capture
