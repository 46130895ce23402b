#include "DockTile.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace platform::DockTile {
namespace {
PicturePtr& applicationIcon()
{
    static PicturePtr icon;
    return icon;
}
} // namespace

void setApplicationIcon(const PicturePtr& icon)
{
    applicationIcon() = icon;
    reset();
}

void reset()
{
    if (applicationIcon() && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(applicationIcon()->image())));
}

} // namespace platform::DockTile
