#pragma once

#include <QPixmap>

namespace capture {

// The toolbar's 16 x 16 icons, drawn here rather than shipped as files.
// Indices are the toolbar buttons': 0 undo, 1 copy and close, 2 save,
// 3 exit, 4 arrow, 5 text, 6 ellipse, 7 rectangle, 8 redo.
QPixmap toolIcon(int button);

// The font-size section's 16 x 16 icon.
QPixmap fontIcon();

// The size box's 50 x 22 faces: 0 normal, 1 hover, 2 pressed.
QPixmap sizeBoxFace(int face);

} // namespace capture
