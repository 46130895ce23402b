#pragma once

#include "platform/Picture.h"

// The bundle's pictures by name: each loaded on first success and then the
// same picture for the whole run; null, and tried again, while it cannot load.
platform::PicturePtr IcInfo();
platform::PicturePtr IcLock();
platform::PicturePtr IcPro();
platform::PicturePtr IcSpeaker();
platform::PicturePtr IcTimer();
platform::PicturePtr IcUnlock();
platform::PicturePtr PicTimer();
// The quick help's picture of the main window, whose pickers' headers are in
// the user's language.
platform::PicturePtr PicHelp();
platform::PicturePtr MAS_DE();
platform::PicturePtr MAS_EN();
platform::PicturePtr MAS_FR();
platform::PicturePtr IcPause();
platform::PicturePtr IcPlay();
platform::PicturePtr AppIcon();
platform::PicturePtr Kairex();
platform::PicturePtr PicNews();

// Brings the application and its main window to the front (the work of the
// activation script); called when the time is up.
void Activate();
