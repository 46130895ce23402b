#include "QuitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe, made once and never closed: the handler stays in place until the
// process has ended, and a descriptor closed under it could be reused by a
// file of the program's. -1 where it could not be made.
int pipeReadEnd = -1;
volatile sig_atomic_t pipeWriteEnd = -1;
// Whether the event loop reads the pipe: from the first listen() on. Read by
// the handler, in whichever thread the signal lands.
std::atomic<bool> loopListens = false;
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

// Only what is safe in a signal handler: the end of the process, or one
// write, which fails rather than waits when the pipe is full, and then a byte
// already waits there.
void onQuitSignal(int)
{
    // Nothing to save yet: the start may wait on a display or a bus that
    // does not answer, and the quit must not wait with it.
    if (!loopListens)
        ::_exit(0);
    const int savedErrno = errno;
    const char byte = 1;
    const ssize_t written = ::write(pipeWriteEnd, &byte, 1);
    static_cast<void>(written);
    errno = savedErrno;
}

bool ignored(int signal)
{
    struct sigaction current = {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

void catchQuitSignals()
{
    if (pipeReadEnd >= 0)
        return;
    // Not inherited by the programs started from here (a browser).
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    pipeReadEnd = ends[0];
    pipeWriteEnd = ends[1];
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // A system call that the signal interrupts goes on: the program carries
    // on until its event loop reads the byte.
    action.sa_flags = SA_RESTART;
    // A signal ignored by whoever started the program stays so: nohup leaves
    // SIGHUP ignored for the program to outlive its terminal.
    for (const int signal : kQuitSignals) {
        if (!ignored(signal))
            ::sigaction(signal, &action, nullptr);
    }
}

void QuitSignals::listen()
{
    if (pipeReadEnd < 0 || notifier_)
        return;
    notifier_ = new QSocketNotifier(pipeReadEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::drain);
    loopListens = true;
}

void QuitSignals::drain()
{
    char bytes[16];
    while (::read(pipeReadEnd, bytes, sizeof bytes) > 0) {
    }
    if (received_)
        return;
    received_ = true;
    emit received();
}

} // namespace platform
