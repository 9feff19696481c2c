#pragma once

#include "skin/core/SkinBitmaps.h"
#include "skin/core/VisualState.h"

#include <QImage>
#include <QSize>
#include <Qt>
#include <array>

namespace skin {

// The box of a check box and the circle of an option button, drawn over what
// the control drew itself, at its left edge and vertically centred.
struct CheckLook {
    VisualState state = VisualState::Normal; // normal, hot or pressed
    Qt::CheckState check = Qt::Unchecked;
    bool enabled = true;
};

// The size of the box and the circle: the menu check-mark size.
inline constexpr QSize kCheckGlyphSize(13, 13);

// Where the box or circle starts vertically in a control `controlHeight`
// pixels high: centred, a half going to the even neighbour.
int checkGlyphTop(int controlHeight, int glyphHeight = kCheckGlyphSize.height());

// The box: a white square in a 1-pixel frame, with the tick or the
// indeterminate square. Opaque, `size` pixels.
QImage paintCheckBox(const SkinBitmaps &bitmaps, const CheckLook &look, QSize size = kCheckGlyphSize);

// The circle with its dot. The corners outside the circle are transparent,
// so the control's background shows there.
QImage paintOptionButton(const SkinBitmaps &bitmaps, const CheckLook &look, QSize size = kCheckGlyphSize);

// The boxes and circles a control has shown, kept so that a repaint at rest
// is one copy of a ready image.
class CheckGlyphs {
public:
    explicit CheckGlyphs(const SkinBitmaps &bitmaps);

    const QImage &box(const CheckLook &look);
    const QImage &circle(const CheckLook &look);

private:
    static constexpr int LookCount = VisualStateCount * 3 * 2;
    static int slot(const CheckLook &look);

    SkinBitmaps m_bitmaps;
    std::array<QImage, LookCount> m_boxes;
    std::array<QImage, LookCount> m_circles;
};

} // namespace skin
