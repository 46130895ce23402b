#include "QuitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe's writing end, for the handler; -1 while no instance catches.
volatile sig_atomic_t handlerWriteEnd = -1;

// Only what is safe in a signal handler: one write, which fails rather than
// waits when the pipe is full, and then a byte already waits there.
void onQuitSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    const int end = handlerWriteEnd;
    if (end >= 0) {
        const ssize_t written = ::write(end, &byte, 1);
        static_cast<void>(written);
    }
    errno = savedErrno;
}

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // A system call that the signal interrupts goes on: the program carries
    // on until its event loop reads the byte.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

bool ignored(int signal)
{
    struct sigaction current = {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

QuitSignals::QuitSignals()
{
    if (handlerWriteEnd >= 0)
        return;
    // Not inherited by the programs started from here (a browser).
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    handlerWriteEnd = writeEnd_;
    // A signal ignored by whoever started the program stays so: nohup leaves
    // SIGHUP ignored for the program to outlive its terminal.
    for (const int signal : kQuitSignals) {
        if (!ignored(signal)) {
            setHandler(signal, onQuitSignal);
            caught_.push_back(signal);
        }
    }
}

QuitSignals::~QuitSignals()
{
    if (readEnd_ < 0)
        return;
    delete notifier_;
    for (const int signal : caught_)
        setHandler(signal, SIG_DFL);
    handlerWriteEnd = -1;
    ::close(writeEnd_);
    ::close(readEnd_);
}

void QuitSignals::listen()
{
    if (readEnd_ < 0 || notifier_)
        return;
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::drain);
}

void QuitSignals::drain()
{
    char bytes[16];
    while (::read(readEnd_, bytes, sizeof bytes) > 0) {
    }
    emit received();
}

} // namespace platform
