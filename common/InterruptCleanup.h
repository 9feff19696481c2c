#pragma once

#include <QString>

namespace common {

// Temporary files that must not outlive the program when it is stopped by
// Ctrl-C, SIGTERM or a closed terminal: a batch tool killed mid-write would
// otherwise leave hidden files of hundreds of megabytes behind. Files are
// listed while they exist; the removal happens only in programs that asked
// for it with removeListedFilesOnInterrupt(), after which the signal ends the
// program as it would have.
namespace interruptCleanup {

// Returns a ticket for unlist(), or -1 when the list is full (the file then
// simply is not removed on a signal).
int list(const QString &path);
void unlist(int ticket);

// Installs the signal handlers; call once, early in main().
void removeListedFilesOnInterrupt();

// Blocks the signals above on the calling thread, so that they are handled
// on another thread of the program; for worker threads.
void keepInterruptsOffThisThread();

} // namespace interruptCleanup
} // namespace common
