#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileOpening openRegularFile(const QString& path, QFile& file)
{
    // Not blocking, so that opening a pipe returns at once; what is not a
    // regular file is refused right after.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? FileOpening::Missing : FileOpening::Refused;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return FileOpening::Refused;
    }
    return FileOpening::Opened;
}

} // namespace platform
