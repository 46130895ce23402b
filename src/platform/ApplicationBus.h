#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// What a launch hands over to the instance that runs: its command line, and
// the launcher's grant to bring a window forward, which ends the launcher's
// busy cursor and which a desktop that prevents focus stealing honours.
struct Launch {
    QString commandLine;
    QString startupId;       // DESKTOP_STARTUP_ID: an X11 startup sequence
    QString activationToken; // XDG_ACTIVATION_TOKEN: a Wayland activation
};

// The program's place on the desktop's session bus, where an application
// runs once per session: the first process owns the bus name made from the
// desktop entry id and answers the desktop's org.freedesktop.Application
// interface; a later launch hands it its command line and has nothing left
// to do. Without a session bus every process runs alone.
class ApplicationBus : public QObject {
    Q_OBJECT
public:
    // How long a later launch waits for the first process's answer: at
    // first, and then once the first has claimed the launch.
    struct Patience {
        int answerMs;
        int claimedAnswerMs;
    };

    // What became of a launch.
    enum class Outcome {
        // This process is the first (it answers from now on), or runs
        // alone: no session bus or no longer one, no desktop entry id, a
        // first process that refuses the launch, or does not answer in time
        // and has not claimed it.
        RunsAlone,
        // Another process owns the name and has taken the launch.
        HandedOver,
        // Another process claimed the launch but has not said in time
        // whether it took it.
        Unconfirmed,
    };

    // accepts: whether the program takes a later launch now (not while it
    // closes); take: applies one, once. On a session bus connection of its
    // own, made when a launch is handed over.
    ApplicationBus(std::function<bool()> accepts, std::function<void(const Launch&)> take);
    // On the caller's connection, with the given patience (tests).
    ApplicationBus(std::function<bool()> accepts, std::function<void(const Launch&)> take,
                   const QDBusConnection& connection, Patience patience);
    ~ApplicationBus() override;

    // Hands the launch over to the process that owns the name, or makes
    // this process the first. Waits for the first at most the patience's two
    // times; returns at once when the bus goes.
    Outcome handOver(const QString& desktopEntry, const Launch& launch);

private:
    friend class FreedesktopApplication;

    // The launch's call has had no answer in time: settles, by the claim,
    // whether the first or this process applies it.
    Outcome settleUnanswered(const QDBusPendingCall& answer, const QString& desktopEntry);
    // In line for the name, so that a later launch finds this process once
    // the first has gone.
    void queueForTheName(const QString& desktopEntry);

    // Whether the caller's launch is still to be taken, and now this
    // process's to take: false when the caller gave up waiting and runs
    // alone, or has left the bus. Only a claim held for a caller still there
    // is kept, until the caller has gone.
    bool claimLaunchOf(const QString& caller);
    // Gives up the caller's claim, when this process holds it, and the watch.
    void letGo(const QString& caller);

    std::function<bool()> accepts_;
    std::function<void(const Launch&)> take_;
    Patience patience_;
    // Made by handOver, rather than given.
    bool ownsConnection_;
    QString desktopEntry_;
    // The callers whose claims this process holds until they have gone, on
    // the connection the process answers on.
    QDBusServiceWatcher callers_;
};

} // namespace platform
