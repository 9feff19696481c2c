#pragma once

class QPainter;
class QRect;
class QColor;

namespace resizer {

// The dotted frame that shows which picture or caption has the keyboard's
// focus. The main window is dark, so it is drawn in the caption colour, one
// pixel inside the control's edge.
void drawFocusMark(QPainter &painter, const QRect &rect, const QColor &colour);

} // namespace resizer
