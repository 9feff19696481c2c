#pragma once

#include <QImage>

namespace skin {

// The five small bitmaps every painter of the skin cuts its pieces from. They
// are drawn pixel by pixel (no image files ship with the engine), so every
// program that links the engine shows exactly the same look.
struct SkinBitmaps {
    QImage ButtonStrip; // 7 x 84: push-button frames, normal, hot, pressed, disabled
    QImage ComboStrip; // 15 x 18: drop-down faces and arrows
    QImage GlyphSheet; // 18 x 24: check mark, indeterminate square, option dot
    QImage OptionStrip; // 13 x 52: option circles per state
    QImage HeaderStrip; // 9 x 20: header item faces

    bool isNull() const { return ButtonStrip.isNull(); }
};

// Where each frame of a strip sits.
inline constexpr int ButtonFrameWidth = 7;
inline constexpr int ButtonFrameHeight = 21;

SkinBitmaps buildSkinBitmaps();

QImage makeButtonStrip();
QImage makeComboStrip();
QImage makeGlyphSheet();
QImage makeOptionStrip();
QImage makeHeaderStrip();

} // namespace skin
