#pragma once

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
    // accepts: whether the program takes a later launch now (not while it
    // closes); take: applies one, once.
    // On a session bus connection of its own, made when a launch is handed
    // over.
    ApplicationBus(std::function<bool()> accepts, std::function<void(const Launch&)> take);
    ~ApplicationBus() override;

    // True when another process owns the name and has taken the launch.
    // False when this process is the first (it answers from now on), or runs
    // alone: no session bus or no longer one, no desktop entry id, a first
    // process that refuses the launch or does not answer in time. Returns at
    // once when the bus goes.
    bool handedOver(const QString& desktopEntry, const Launch& launch);

private:
    friend class FreedesktopApplication;

    // Whether the caller's launch is still to be taken, and now this
    // process's to take: false when the caller gave up waiting and runs
    // alone, or has left the bus. Only a claim held for a caller still there
    // is kept, until the caller has gone.
    bool claimLaunchOf(const QString& caller);
    // Gives up the caller's claim, when this process holds it, and the watch.
    void letGo(const QString& caller);

    std::function<bool()> accepts_;
    std::function<void(const Launch&)> take_;
    QString desktopEntry_;
    // The callers whose claims this process holds until they have gone.
    QDBusServiceWatcher callers_;
};

} // namespace platform
