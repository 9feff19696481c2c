#pragma once

#include "skin/core/CheckPainter.h"
#include "skin/core/Drawing.h"
#include "skin/ui/ControlSkin.h"

class QAbstractButton;

namespace skin {

// Check boxes and option buttons: the box or circle at the left edge follows
// the pointer (hot), the left button and the space bar (pressed).
class CheckSkin : public ControlSkin {
public:
    enum class Shape { Box, Circle };

    CheckSkin(QAbstractButton *button, const SkinBitmaps &bitmaps, Shape shape);

    bool handle(QEvent *event) override;

    // Shows the box or circle in a state; without force, only when the state
    // differs from the one shown. PaintCheckBox / PaintOptionButton.
    void showState(VisualState state, bool force);

    VisualState shownState() const { return m_shownState; }
    bool pointerInside() const { return m_pointerInside; }
    Shape shape() const { return m_shape; }

private:
    void paintOver();
    QAbstractButton *button() const;

    CheckGlyphs m_glyphs;
    // The glyph in the screen's device pixels.
    ScreenImage m_screenGlyph;
    Shape m_shape;
    // The look last asked for. // OLDSTATE
    VisualState m_shownState = VisualState::Normal;
    // The pointer is inside the control. // MOUSEFLAG
    bool m_pointerInside = false;
};

} // namespace skin
