#pragma once

#include <QString>

class QWidget;

namespace capture {

// The save dialog: starts in the program's folder, offers the picture types
// and adds ".PNG" to a name without an extension. Empty when cancelled.
QString askSaveFileName(QWidget *parent);

} // namespace capture
