#pragma once

#include <QByteArray>
#include <QImage>

namespace capture {

// Screen pictures as PNG, quickly: every row filtered against the one above
// and the fastest deflate level. On screen contents this writes about three
// times faster than the general-purpose writer's adaptive filters and
// default level, for files about a tenth larger; a saved screen is written
// while the user waits. Opaque 24-bit colour, since screen pixels carry no
// alpha. Empty when the picture is null or the encoder fails.
QByteArray writeScreenPng(const QImage &picture);

} // namespace capture
