#pragma once

#include <QColor>

namespace launcher {

// The panel's colours are kept as 0x00BBGGRR values, red in the low byte.
constexpr QRgb rgbFromBgr(quint32 bgr)
{
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

namespace colours {
constexpr QRgb kCaption = rgbFromBgr(0x00004000); // captions, unselected tabs
constexpr QRgb kSelectedTab = rgbFromBgr(0x000444C8);
constexpr QRgb kProgramCaption = rgbFromBgr(0x00E0E0E0);
constexpr QRgb kPageBehind = rgbFromBgr(0x00C0FFC0); // behind tab 0's picture
constexpr QRgb kHoverFrame = rgbFromBgr(0x000080FF); // Shape1
} // namespace colours

} // namespace launcher
