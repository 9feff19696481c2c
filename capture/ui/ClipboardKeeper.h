#pragma once

#include "common/Outcome.h"

#include <QImage>
#include <QString>

namespace capture {

// On X11 a clipboard's content lives in the program that put it there and
// vanishes when that program ends, and no store takes it over. The capture
// tool ends right after a copy, so the picture is handed to a small keeper:
// the program itself started again, hidden, which serves the picture until
// another program takes the clipboard (as the clipboard command-line tools
// do) or clears it, then ends.

// The command-line switch that starts the keeper.
inline const char *const kServeClipboardSwitch = "--serve-clipboard";

// Whether this platform needs the keeper.
bool clipboardNeedsKeeper();

// Puts the picture on the clipboard; where needed starts the keeper and waits
// (a few seconds at most) until it has taken the clipboard over. Fails, with
// the reason, when the picture would not outlive this program.
common::Outcome publishLasting(const QImage &picture);

// Nobody pasted for this long: the picture is not wanted any more.
inline constexpr int kKeeperIdleLimitMs = 8 * 60 * 60 * 1000;

// The keeper: serves the PNG file's picture until the clipboard changes
// hands or is cleared, or until nobody has read it for idleLimitMs. Removes
// the file once read. Returns the process exit status.
int serveClipboard(const QString &pngFile, int idleLimitMs = kKeeperIdleLimitMs);

} // namespace capture
