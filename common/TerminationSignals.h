#pragma once

namespace common {

// Turns SIGINT, SIGTERM and SIGHUP into an orderly quit of the application's event
// loop, so windows close and files in progress are completed as on a normal
// exit. Call once, after the application object exists.
void quitOnTerminationSignals();

} // namespace common
