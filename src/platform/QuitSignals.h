#pragma once

#include <QObject>

#include <vector>

class QSocketNotifier;

namespace platform {

// SIGTERM (the session ends), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal closed) would end the program at once, before its windows' close
// events save anything. While an instance lives, those not ignored from the
// start are caught instead: the handler only writes a byte into a pipe, and
// the event loop, once it reads that byte, raises received(). A signal that comes before listen() waits in
// the pipe until then. One instance catches at a time: a second one made
// meanwhile catches nothing.
class QuitSignals final : public QObject {
    Q_OBJECT
public:
    QuitSignals();
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Starts reading the pipe on the event loop.
    void listen();

signals:
    void received();

private:
    void drain();

    std::vector<int> caught_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
