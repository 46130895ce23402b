/*
 * Finds the bundle's folders and loads picture resources from them: the contents folder is the
 * parent of the executable's folder unless a test has set one, Resources lies inside it, and a
 * picture comes from the @2x file when that loads and from the plain file otherwise.
 */
#include "Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::Bundle {
namespace {
// A function-local static, so it exists at its first use; an empty string means no folder was set.
QString& contentsOverride()
{
    static QString folder;
    return folder;
}

PicturePtr loadPng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return Picture::fromPng(file.readAll());
}
} // namespace

QString contentsFolder()
{
    if (!contentsOverride().isEmpty())
        return contentsOverride();
    // For an executable at CONTENTS/bin/zrtimer, the executable's folder is CONTENTS/bin, and
    // going up once gives CONTENTS.
    QDir dir = QFileInfo(QCoreApplication::applicationFilePath()).dir();
    dir.cdUp();
    return dir.absolutePath();
}

QString resourcesFolder()
{
    return QDir(contentsFolder()).filePath(QStringLiteral("Resources"));
}

PicturePtr picture(const QString& name)
{
    const QDir pictures(QDir(resourcesFolder()).filePath(QStringLiteral("Pictures")));
    if (PicturePtr sharp = loadPng(pictures.filePath(name + QStringLiteral("@2x.png")))) {
        sharp->setResolution(144);
        return sharp;
    }
    return loadPng(pictures.filePath(name + QStringLiteral(".png")));
}

void setContentsFolderForTesting(const QString& folder)
{
    contentsOverride() = folder;
}

} // namespace platform::Bundle
