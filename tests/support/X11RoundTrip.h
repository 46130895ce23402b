#pragma once

#include <xcb/xcb.h>

#include <cstdlib>

// Until the server has done everything sent on the connection: a request
// with a reply, which the server answers only after all before it.
inline void roundTrip(xcb_connection_t* c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
