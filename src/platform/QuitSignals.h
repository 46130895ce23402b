#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// SIGTERM (the session ends), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal closed) would end the program at once, before its windows' close
// events save anything. From this call until the process has ended, those
// not ignored from the start are caught instead: the handler only writes a
// byte into a pipe, which a QuitSignals reads on the event loop. Call it
// first thing in main, once the standard streams are secured (the pipe must
// not take their numbers) and before Qt starts: a signal that comes while the
// program starts, or ends, never ends it by the signal. A second call does
// nothing.
void catchQuitSignals();

// The signals caught, as a quit asked on the event loop: the first raises
// received(); those that follow, while that quit runs, are the same quit.
// A signal that comes before listen() waits in the pipe until then.
class QuitSignals final : public QObject {
    Q_OBJECT
public:
    // Starts reading the pipe on the event loop.
    void listen();

signals:
    void received();

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
    bool received_ = false;
};

} // namespace platform
