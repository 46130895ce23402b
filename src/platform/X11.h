#pragma once

#include <xcb/xcb.h>

#include <QColor>
#include <QImage>
#include <QString>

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

using ConnectionPtr = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// A connection to the X server of that display name (":0"); null when the
// server does not answer.
ConnectionPtr connectTo(const char* name);

// The atom of a name; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t atom(xcb_connection_t* connection, const char* name);

// The colour the server fills the window with where the program has not
// painted yet, as from its mapping. Only a window of 24 or 32 bits (ARGB)
// takes it: any other keeps its own.
void setBackground(xcb_connection_t* connection, xcb_window_t window, const QColor& color);

// The time of the user's action that a startup notification id carries:
// launchers end the id with "_TIME" and that time in decimal. What follows
// the id's last "_TIME" is read; XCB_CURRENT_TIME when that is not a
// number of 32 bits, or the id has no "_TIME".
xcb_timestamp_t startupTime(const QString& startupId);
// A startup notification message travels in pieces of this many bytes.
constexpr qsizetype kStartupPiece = 20;
// The message that ends the startup sequence of that id, "remove: ID=…"
// (the id quoted where a space, a quote or a backslash would end it), as
// sent: ended by a zero byte, which tells the listeners it is whole, and
// filled with zeros to the end of its last piece.
QByteArray startupRemoval(const QString& startupId);
// Ends the launcher's startup sequence of that id, as the launch that
// started it would on showing its window: the busy cursor goes.
void endStartup(xcb_connection_t* connection, const QString& startupId);
// Asks the window manager to activate the window as an application's
// request made at that time.
void requestActivation(xcb_connection_t* connection, xcb_window_t window, xcb_timestamp_t time);
// Asks the window manager to move a window that is on another virtual
// desktop (not on all of them) to the user's current one.
void moveToCurrentDesktop(xcb_connection_t* connection, xcb_window_t window);

// Makes the pictures the icon (_NET_WM_ICON) of the program's shown windows.
// The write is made on its own, after the repaints already asked for. False
// when the program is not on X11.
bool setShownWindowsIcon(const std::vector<QImage>& pictures);
// Drops an icon not yet written, so that it cannot follow a newer one.
void cancelShownWindowsIcon();

} // namespace platform::x11
