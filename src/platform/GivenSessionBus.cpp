#include "GivenSessionBus.h"

#include <dbus/dbus.h>

#include <cstdlib>

namespace platform {

namespace {
constexpr char kVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// An address that no transport answers: a connection to it fails at once,
// opening nothing.
constexpr char kNoBus[] = "disabled:";

// The bus library's first use, which takes the session bus's address from the
// environment for good.
void letBusLibraryTakeAddress()
{
    DBusError error;
    dbus_error_init(&error);
    if (DBusConnection* connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error)) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    dbus_error_free(&error);
}
} // namespace

void keepToGivenSessionBus()
{
    const char* given = std::getenv(kVariable);
    if (given && *given)
        return;
    const bool givenEmpty = given != nullptr;
    ::setenv(kVariable, kNoBus, 1);
    letBusLibraryTakeAddress();
    if (givenEmpty)
        ::setenv(kVariable, "", 1);
    else
        ::unsetenv(kVariable);
}

} // namespace platform
