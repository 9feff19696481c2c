#pragma once

class QWidget;

namespace common {

// Readies a window that will show web views later. The first web view shown
// in a window already on screen makes Qt destroy that window and create it
// again for a drawing surface the view can use, so the window vanishes for a
// moment (and a test that found it finds it gone). Called before the window
// is first shown, this gives it that surface from the start.
void prepareForWebViews(QWidget *window);

} // namespace common
