#pragma once

class QToolBar;
class QWidget;

namespace sitebuilder {

// A toolbar placed on a form like any control: fixed, 16 x 16 images and no
// room for the style's margins, since the form makes it just wide enough for
// its buttons.
QToolBar *makeFormToolbar(const char *name, QWidget *parent);

} // namespace sitebuilder
