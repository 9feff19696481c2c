/*
 * Builds the skin's five bitmaps into one SkinBitmaps value, calling each strip's maker once and
 * keeping no state of its own.
 */
#include "skin/core/SkinBitmaps.h"

namespace skin {

SkinBitmaps buildSkinBitmaps()
{
    SkinBitmaps bitmaps;
    bitmaps.ButtonStrip = makeButtonStrip();
    bitmaps.ComboStrip = makeComboStrip();
    bitmaps.GlyphSheet = makeGlyphSheet();
    bitmaps.OptionStrip = makeOptionStrip();
    bitmaps.HeaderStrip = makeHeaderStrip();
    return bitmaps;
}

} // namespace skin
