#pragma once

#include <QString>
#include <optional>

// The bracketed block of the command line, such as
// "[SetHours=1, SetMinutes=30, Start]": a duration to set and whether to
// start counting at once.
struct CommandLineBlock {
    std::optional<qint64> hours{};
    std::optional<qint64> minutes{};
    std::optional<qint64> seconds{};
    bool start = false;
    bool operator==(const CommandLineBlock&) const = default;

    // Nothing when the command line lacks a "[" or a "]". The block runs from
    // the first "[" to the next "[" or "]"; a setter given twice keeps the
    // later value.
    static std::optional<CommandLineBlock> parse(const QString& commandLine);
};

// The command line the main window reads when the program has no
// application object (tests).
void setCommandLineForTesting(const QString& commandLine);
