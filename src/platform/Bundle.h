#pragma once

#include "Picture.h"

#include <QString>

namespace platform {

// The application bundle: bin/zrtimer beside Info.plist and Resources/,
// found from the executable's own path, so the program runs from the build
// tree and from an install alike.
namespace Bundle {

QString contentsFolder();
QString resourcesFolder();
// The picture resource of that name: Resources/Pictures/NAME.png, or its
// NAME@2x.png variant at twice the resolution; null when neither loads.
PicturePtr picture(const QString& name);

void setContentsFolderForTesting(const QString& folder);

} // namespace Bundle
} // namespace platform
