#pragma once

#include <xcb/xcb.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <memory>
#include <vector>

// What the platform asks of the X server itself, where Qt has no word for it.
namespace platform::x11 {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The program's connection to the X server; null when it runs elsewhere
// (offscreen, Wayland).
xcb_connection_t* connection();

// The atom of a name; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t atom(xcb_connection_t* connection, const char* name);

// The colour the server fills the window with where the program has not
// painted yet, as from its mapping. Only a window of 24 or 32 bits (ARGB)
// takes it: any other keeps its own.
void setBackground(xcb_connection_t* connection, xcb_window_t window, const QColor& color);

// Makes the pictures the icon (_NET_WM_ICON) of the program's shown windows.
// The write is made on its own, after the repaints already asked for. False
// when the program is not on X11.
bool setShownWindowsIcon(const std::vector<QImage>& pictures);
// Drops an icon not yet written, so that it cannot follow a newer one.
void cancelShownWindowsIcon();

} // namespace platform::x11
