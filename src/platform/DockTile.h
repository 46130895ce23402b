#pragma once

#include "Graphics.h"
#include "Picture.h"

#include <memory>

namespace platform {

// The dock tile's counterpart here: the application's window icon, which the
// desktop shows in its task bar and switcher.
namespace DockTile {

// The sizes taskbars and switchers show, largest first. The tile is drawn at
// the largest and handed over at each of them: never larger, as every update
// travels to the display server in full.
inline constexpr int kSizes[] = {128, 64, 48, 32};

void setApplicationIcon(const PicturePtr& icon);
// Back to the application icon.
void reset();

// Whether the program has a tile at all (a desktop to show it).
bool exists();
// A clear drawing context of the tile, kSizes[0] points wide and high.
std::unique_ptr<Graphics> graphics();
// Shows what was last drawn at once.
void update();

} // namespace DockTile
} // namespace platform
