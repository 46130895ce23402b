#pragma once

#include <QString>
#include <QStringList>

// What Qt's plugins answer to, known from their metadata without loading
// one.
namespace platform::plugins {

// The names, in lower case, that the platform plugins answer to, in every
// folder Qt looks for them in: the folder given (Qt's -platformpluginpath
// option or QT_QPA_PLATFORM_PLUGIN_PATH; none where empty), then "platforms"
// in QT_PLUGIN_PATH's folders, in Qt's own plugin folder and in the
// program's folder.
QStringList platformKeys(const QString& givenFolder);

} // namespace platform::plugins
