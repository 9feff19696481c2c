#pragma once

#include <QString>

class QWidget;

namespace skin {

// The text a widget shows as its own: a button's caption, a window's title;
// empty for anything else.
QString windowCaption(const QWidget *widget);

} // namespace skin
