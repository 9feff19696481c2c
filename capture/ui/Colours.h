#pragma once

#include <QColor>

namespace capture {

// The capture window's colours, written as #RRGGBB.
namespace colours {
inline const QColor kSelection {0x00, 0x7a, 0xec};
inline const QColor kToolbarBack {0xde, 0xee, 0xff};
inline const QColor kToolbarFrame {0x80, 0x80, 0xff};
inline const QColor kSeparator {0xc0, 0xc0, 0xff};
inline const QColor kHoverFill {0x94, 0xd9, 0xff};
inline const QColor kHoverBorder {0x24, 0x8f, 0xfb};
// Behind the size and colour read-outs: mostly opaque white.
inline const QColor kReadOutBacking {0xff, 0xff, 0xff, 0xd0};
} // namespace colours

// Turns a 0x00BBGGRR colour value into a colour and back.
inline QColor fromBgr(unsigned value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

} // namespace capture
