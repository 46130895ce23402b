// Any bytes as the settings file: reading them from a file gives what
// reading them from memory gives, and what was read, once written, reads
// back the same. (A save syncs the disk, too slow to run here; the tests
// cover it.)
#include "settings/ConfigurationFile.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// A regular file in memory, named by its path under /proc: a file on disk
// would make each run wait on the disk.
int memoryFile()
{
    static const int descriptor = memfd_create("Configurations.plist", MFD_CLOEXEC);
    require(descriptor >= 0);
    return descriptor;
}

std::optional<Settings> readThroughAFile(const QByteArray& bytes)
{
    const int file = memoryFile();
    require(ftruncate(file, 0) == 0);
    require(pwrite(file, bytes.constData(), size_t(bytes.size()), 0) == bytes.size());
    return loadConfiguration(QStringLiteral("/proc/self/fd/%1").arg(file));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<Settings> read = readConfiguration(bytes);
    require(readThroughAFile(bytes) == (size <= size_t(kLargestConfigurationFile) ? read : std::nullopt));
    if (!read)
        return 0;
    require(readConfiguration(configurationDocument(*read, QStringLiteral("1.0"))) == read);
    return 0;
}
