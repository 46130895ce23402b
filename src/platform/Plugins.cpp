#include "Plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace platform::plugins {
namespace {

// Qt adds the program's folder to its library paths only once the
// application is made.
QStringList platformFolders(const QString& givenFolder)
{
    QStringList folders;
    if (!givenFolder.isEmpty())
        folders.append(givenFolder);
    QStringList libraryPaths = QCoreApplication::libraryPaths();
    libraryPaths.append(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    for (const QString& path : libraryPaths)
        folders.append(path + QStringLiteral("/platforms"));
    return folders;
}

// Read from the file, as Qt reads it, without loading it; none for a file
// that is no plugin.
QStringList keysOf(const QString& file)
{
    const QJsonObject metaData = QPluginLoader(file).metaData().value(QLatin1String("MetaData")).toObject();
    QStringList keys;
    for (const QJsonValue& key : metaData.value(QLatin1String("Keys")).toArray())
        keys.append(key.toString().toLower());
    return keys;
}

} // namespace

QStringList platformKeys(const QString& givenFolder)
{
    QStringList keys;
    for (const QString& folder : platformFolders(givenFolder)) {
        const QDir files(folder);
        for (const QString& file : files.entryList(QDir::Files))
            keys += keysOf(files.filePath(file));
    }
    return keys;
}

} // namespace platform::plugins
