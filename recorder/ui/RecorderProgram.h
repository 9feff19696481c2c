#pragma once

#include "recorder/ui/RecorderBuild.h"

namespace recorder {

// The program of one build:
// `PROGRAM [--source auto|test|test-jpeg|DEVICE] [--size WxH] [--fps N] [--record]`.
// Without options it watches the first capture device, as started from the
// launcher; --record starts recording with the first frame (for scripts).
int runRecorder(int argc, char *argv[], const RecorderBuild &build);

} // namespace recorder
