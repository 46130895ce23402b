#pragma once

namespace platform {

// Without a session bus named in DBUS_SESSION_BUS_ADDRESS (unset or empty),
// the bus library looks further for one and, on an X display, starts one
// (dbus-launch, forked from whichever thread asks first), which outlives the
// program: Qt's accessibility and its menu bar ask for the session bus, and
// so does SDL as its audio starts. The library reads the address once, at
// its first use, and keeps it: this makes that first use now, with an
// address that names no bus, so that every later one finds none at once.
// The environment is then as it was given, for the programs started from
// here (a browser). Call it first thing in main, before any thread starts:
// no other thread may read the environment while it changes.
void keepToGivenSessionBus();

} // namespace platform
