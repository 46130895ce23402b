/*
 * Probes whether a Wayland compositor listens on its display socket before Qt's plugin tries, by
 * connecting and closing at once. Both functions only read the environment and keep no state.
 */
#include "Wayland.h"

#include <QtGlobal>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::wayland {

QByteArray displayName()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : QByteArray("wayland-0");
}

bool answers()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    const QByteArray name = displayName();
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    QByteArray path;
    // An absolute name is used as it stands; a relative one needs an absolute XDG_RUNTIME_DIR,
    // else the answer is no.
    if (name.startsWith('/'))
        path = name;
    else if (runtimeFolder.startsWith('/'))
        path = runtimeFolder + '/' + name;
    else
        return false;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating zero, which the zeroed address supplies.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // SOCK_CLOEXEC keeps the probe socket out of any program started later.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // A socket file left by a compositor that is gone refuses the connection.
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

} // namespace platform::wayland
