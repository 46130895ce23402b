#pragma once

#include "Graphics.h"
#include "Picture.h"

#include <memory>

namespace platform {

// The dock tile's counterpart here: the application's window icon, which the
// desktop shows in its task bar and switcher.
namespace DockTile {

// The tile is drawn at 128 pixels and handed over at the sizes taskbars and
// switchers show. Every update travels to the display server in full, once
// a second: 64 pixels and below keep that to 30 kB.
inline constexpr int kDrawnSize = 128;
inline constexpr int kShownSizes[] = {64, 48, 32};

// Shows the icon at once, unless the tile shows: then it waits for the reset.
void setApplicationIcon(const PicturePtr& icon);
// Back to the application icon.
void reset();

// Whether the program has a tile at all (a desktop to show it).
bool exists();
// A clear drawing context of the tile, kDrawnSize points wide and high.
std::unique_ptr<Graphics> graphics();
// Shows what was last drawn at once.
void update();

} // namespace DockTile
} // namespace platform
