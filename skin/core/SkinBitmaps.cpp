#include "skin/core/SkinBitmaps.h"

namespace skin {

SkinBitmaps BuildSkinBitmaps()
{
    SkinBitmaps bitmaps;
    bitmaps.buttonStrip = makeButtonStrip();
    bitmaps.comboStrip = makeComboStrip();
    bitmaps.glyphSheet = makeGlyphSheet();
    bitmaps.optionStrip = makeOptionStrip();
    bitmaps.headerStrip = makeHeaderStrip();
    return bitmaps;
}

} // namespace skin
