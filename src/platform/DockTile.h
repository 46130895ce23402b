#pragma once

#include "Picture.h"

namespace platform {

// The dock tile's counterpart here: the application's window icon, which the
// desktop shows in its task bar and switcher.
namespace DockTile {

void setApplicationIcon(const PicturePtr& icon);
// Back to the application icon.
void reset();

} // namespace DockTile
} // namespace platform
