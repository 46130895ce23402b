#pragma once

#include <QByteArray>

// What the platform asks of a Wayland compositor itself, before Qt connects.
namespace platform::wayland {

// The display Qt's Wayland plugin connects to: WAYLAND_DISPLAY, "wayland-0"
// where it is not set.
QByteArray displayName();

// Whether the compositor of that display takes a connection: its socket, in
// XDG_RUNTIME_DIR unless the name is a path. A connection the launcher hands
// down (WAYLAND_SOCKET) is Qt's to take, and taken as answering.
bool answers();

} // namespace platform::wayland
