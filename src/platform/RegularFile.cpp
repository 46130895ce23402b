#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
FileOpening missingOrRefused()
{
    return errno == ENOENT ? FileOpening::Missing : FileOpening::Refused;
}
} // namespace

FileOpening openRegularFile(const QString& path, QFile& file)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return missingOrRefused();
    if (!S_ISREG(status.st_mode))
        return FileOpening::Refused;
    // The name may be given to something else in between: the open does not
    // block, and what it opened is checked again.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return missingOrRefused();
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return FileOpening::Refused;
    }
    return FileOpening::Opened;
}

} // namespace platform
