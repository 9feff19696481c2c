#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace capture {

// The save dialog: starts in the program's folder (when it may be written
// to), offers the picture types, adds ".PNG" to a name without an extension
// and asks before replacing a file. Empty when cancelled.
QString askSaveFileName(QWidget *parent);

// The program's folder when it may be written to; else the user's pictures
// folder, or the home folder when there is none.
QString initialSaveFolder(const QString &programFolder);

// Gives a dialog the title, folder, filters and default extension above.
void setUpSaveDialog(QFileDialog &dialog);

} // namespace capture
