// Any text as the command line: the block is found exactly when the text
// holds both brackets, and parsing never fails.
#include "settings/CommandLineBlock.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString commandLine = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool bracketed = commandLine.contains(QLatin1Char('[')) && commandLine.contains(QLatin1Char(']'));
    if (CommandLineBlock::parse(commandLine).has_value() != bracketed)
        std::abort();
    return 0;
}
