/*
 * Keeps 32 path slots that list fills and unlist frees. The signal handler unlinks each ready
 * path, restores the default action and raises the signal again, so the program ends as that
 * signal would end it.
 */
#include "common/InterruptCleanup.h"

#include "common/FileNames.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace common::interruptCleanup {

namespace {

// Plain memory only: the signal handler may read nothing else.
struct Slot {
    enum : int { Free, Filling, Ready };
    std::atomic<int> state {Free};
    char path[4096] {};
};

Slot g_slots[32];

// Ctrl-C, SIGTERM and a closed terminal.
constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void onInterrupt(int signalNumber)
{
    for (Slot &slot : g_slots) {
        if (slot.state.load(std::memory_order_acquire) == Slot::Ready)
            ::unlink(slot.path);
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace

int list(const QString &path)
{
    // Names that are not UTF-8 (see FileNames.h) keep their own bytes.
    const QByteArray bytes = bytesFromFileName(path);
    // The path and its terminating NUL must fit the slot's 4096 bytes.
    if (bytes.size() >= qsizetype(sizeof Slot::path))
        return -1;
    for (int i = 0; i < int(std::size(g_slots)); ++i) {
        int expected = Slot::Free;
        // The exchange claims a free slot for this caller alone. The handler skips a slot while it
        // is Filling, and the release store makes the complete path visible before Ready is.
        if (g_slots[i].state.compare_exchange_strong(expected, Slot::Filling, std::memory_order_acquire)) {
            // size + 1 copies the NUL that QByteArray keeps after its data.
            std::memcpy(g_slots[i].path, bytes.constData(), size_t(bytes.size()) + 1);
            g_slots[i].state.store(Slot::Ready, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void unlist(int ticket)
{
    // The -1 of a full list, or any other out-of-range ticket, is ignored.
    if (ticket >= 0 && ticket < int(std::size(g_slots)))
        g_slots[ticket].state.store(Slot::Free, std::memory_order_release);
}

void removeListedFilesOnInterrupt()
{
    for (const int signalNumber : kInterrupts) {
        struct sigaction action { };
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(signalNumber, &action, nullptr);
    }
}

void keepInterruptsOffThisThread()
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (const int signalNumber : kInterrupts)
        sigaddset(&interrupts, signalNumber);
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);
}

} // namespace common::interruptCleanup
