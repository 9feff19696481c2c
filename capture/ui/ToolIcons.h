#pragma once

#include "capture/core/ToolbarButton.h"

#include <QPixmap>

namespace capture {

// The toolbar's 16 x 16 icons, drawn here rather than shipped as files.
QPixmap toolIcon(ToolbarButton button);

// The font-size section's 16 x 16 icon.
QPixmap fontIcon();

// The size box's 50 x 22 faces: 0 normal, 1 hover, 2 pressed.
QPixmap sizeBoxFace(int face);

} // namespace capture
