#pragma once

#include "Graphics.h"
#include "Picture.h"

#include <memory>

namespace platform {

// The dock tile's counterpart here: the application's window icon, which the
// desktop shows in its task bar and switcher.
namespace DockTile {

// The tile is drawn at the largest size handed over, and the smaller ones are
// scaled from it. Every update goes to the display server in full, once a
// second: 48 and 32 pixels keep it to 13 kB, little enough for the X
// connection to carry it in the same write as the window's own repaint.
inline constexpr int kDrawnSize = 48;
inline constexpr int kShownSizes[] = {48, 32};
// The application icon goes once a stop: it can afford a larger size too.
inline constexpr int kApplicationIconSizes[] = {64, 48, 32};

// Shows the icon at once, unless the tile shows: then it waits for the reset.
void setApplicationIcon(const PicturePtr& icon);
// Back to the application icon.
void reset();

// Whether the program has a tile at all (a desktop to show it).
bool exists();
// A clear drawing context of the tile, kDrawnSize points wide and high.
std::unique_ptr<Graphics> graphics();
// Shows what was last drawn at once: on X11 with the repaints this round of
// events has asked for, in the same write to the display server.
void update();

} // namespace DockTile
} // namespace platform
