#pragma once

#include <QFile>
#include <QString>

namespace platform {

enum class FileOpening { Opened, Missing, Refused };

// Opens the file at path for reading when it is a regular file (or a link to
// one), and never waits. What is plainly something else (a folder, a pipe, a
// device) is refused without being opened: opening a pipe would block until
// a writer comes, or release a writer waiting at its other end. Files that
// cannot be opened are refused too. Missing when nothing is there.
FileOpening openRegularFile(const QString& path, QFile& file);

} // namespace platform
