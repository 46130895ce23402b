#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// SIGTERM (the session ends), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal closed) would end the program by the signal, before its windows'
// close events save anything. From this call until the process has ended,
// those not ignored from the start are caught instead. Until a QuitSignals
// listens, when the program's window is open, there is nothing to save: the
// handler ends the process at once, with status 0, whatever the start waits
// for. From then on it only writes a byte into a pipe, which the QuitSignals
// reads on the event loop: a signal that comes while the program quits never
// ends it by the signal. Call it first thing in main, once the standard
// streams are secured (the pipe must not take their numbers) and before Qt
// starts. A second call does nothing.
void catchQuitSignals();

// The signals caught, as a quit asked on the event loop: the first raises
// received(); those that follow, while that quit runs, are the same quit.
class QuitSignals final : public QObject {
    Q_OBJECT
public:
    // Starts reading the pipe on the event loop; from now on, a quit signal
    // no longer ends the process at once.
    void listen();

signals:
    void received();

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
    bool received_ = false;
};

} // namespace platform
