#pragma once

#include "common/Outcome.h"

#include <QImage>

namespace capture {

// On a Wayland desktop a program may set the clipboard only while it has the
// focus, so a keeper started after us could never take it over. The picture
// goes to the desktop's clipboard helper instead, which serves it after we
// have ended. Without the helper the picture is put on the clipboard by this
// program, and the user is told that it lasts only while the tool runs: the
// message keeps the tool, and so the copy, alive until it is closed.
common::Outcome publishOnWayland(const QImage &picture);

} // namespace capture
