#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace capture {

// The save dialog: starts in the program's folder, offers the picture types
// and adds ".PNG" to a name without an extension. Empty when cancelled.
QString askSaveFileName(QWidget *parent);

// Gives a dialog the title, folder, filters and default extension above.
void setUpSaveDialog(QFileDialog &dialog);

} // namespace capture
