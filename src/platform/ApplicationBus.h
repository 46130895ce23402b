#pragma once

#include <QObject>
#include <QString>

namespace platform {

// The program's place on the desktop's session bus, where an application
// runs once per session: the first process owns the bus name made from the
// desktop entry id and answers the desktop's org.freedesktop.Application
// interface; a later launch hands it its command line and has nothing left
// to do. Without a session bus every process runs alone.
class ApplicationBus : public QObject {
    Q_OBJECT
public:
    // True when another process owns the name and has taken the command
    // line. False when this process is the first (it answers from now on),
    // or runs alone: no session bus, no desktop entry id, or a first
    // process that does not answer in time.
    bool handedOver(const QString& desktopEntry, const QString& commandLine);

signals:
    // A later launch, with its command line; empty for a plain one.
    void reopened(const QString& commandLine);
};

} // namespace platform
