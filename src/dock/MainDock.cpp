// The dock tile's countdown: not drawn yet. The tile (the window icon here)
// keeps the application icon; the countdown engine already calls these at
// every start, pause, resume and tick.
#include "main/Main.h"

void Main::SubDockIcon()
{
}

void Main::SubElapsedTime(platform::Graphics&)
{
}
