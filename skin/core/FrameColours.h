#pragma once

#include "skin/core/Colour.h"

namespace skin {

// The flat frames that replace the controls' sunken edges.
inline constexpr QRgb FrameColour = rgb(0x54A5D5);
inline constexpr QRgb FramePressedColour = rgb(0x3986C4);
inline constexpr QRgb FrameDisabledColour = rgb(0xA4CFE9);
inline constexpr QRgb WhiteColour = rgb(0xFFFFFF);

constexpr QRgb frameColour(bool enabled)
{
    return enabled ? FrameColour : FrameDisabledColour;
}

} // namespace skin
