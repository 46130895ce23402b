#pragma once

#include <QFile>
#include <QString>

namespace platform {

enum class FileOpening { Opened, Missing, Refused };

// Opens the file at path for reading when it is a regular file (or a link to
// one), and never waits: a pipe would block open() until a writer comes, and
// a device may give bytes for ever, so they are refused at once, as are
// folders and files that cannot be opened. Missing when nothing is there.
FileOpening openRegularFile(const QString& path, QFile& file);

} // namespace platform
