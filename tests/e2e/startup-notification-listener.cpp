// Prints every startup notification message sent to the root window of
// $DISPLAY, one a line, as a launcher's listener reassembles it: 20-byte
// pieces, the first of type _NET_STARTUP_INFO_BEGIN, up to a zero byte.
// Prints every request to activate a window as the window manager reads it,
// "_NET_ACTIVE_WINDOW window=ID source=N time=T", all in decimal: a client
// that selects the root window's substructure changes is sent it too.
// Prints "listening" once it is.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
} // namespace

int main()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    const xcb_atom_t activeWindow = atom(c, "_NET_ACTIVE_WINDOW");
    std::printf("listening\n");
    std::fflush(stdout);
    std::map<xcb_window_t, std::string> pending; // messages by sending window
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            continue;
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->format == 32 && message->type == activeWindow) {
            std::printf("_NET_ACTIVE_WINDOW window=%u source=%u time=%u\n", unsigned(message->window),
                        unsigned(message->data.data32[0]), unsigned(message->data.data32[1]));
            std::fflush(stdout);
            continue;
        }
        if (message->format != 8 || (message->type != begin && message->type != more))
            continue;
        std::string& text = pending[message->window];
        if (message->type == begin)
            text.clear();
        const char* data = reinterpret_cast<const char*>(message->data.data8);
        const size_t length = strnlen(data, sizeof message->data.data8);
        text.append(data, length);
        if (length < sizeof message->data.data8) {
            std::printf("%s\n", text.c_str());
            std::fflush(stdout);
            pending.erase(message->window);
        }
    }
    return 0;
}
