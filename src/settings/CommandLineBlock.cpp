/*
 * Reads a command line's bracketed block into a CommandLineBlock: parse cuts out the block's text
 * and splits it at commas, and applyEntry matches each trimmed entry's name, whatever its case,
 * against Start or a setter; entries with other names are skipped.
 */
#include "settings/CommandLineBlock.h"

#include "settings/ConfigurationFile.h"

#include <QStringList>

namespace {

// picker names the member that receives the number, so one loop serves all three setters.
struct Setter {
    QLatin1String name;
    std::optional<qint64> CommandLineBlock::*picker;
};

const Setter kSetters[] = {
    {QLatin1String("SetHours"), &CommandLineBlock::hours},
    {QLatin1String("SetMinutes"), &CommandLineBlock::minutes},
    {QLatin1String("SetSeconds"), &CommandLineBlock::seconds},
};

bool sameName(const QString& a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// An entry is "name=value"; only the text up to a second "=" is the value.
void applyEntry(CommandLineBlock& block, const QString& entry)
{
    const QString name = entry.section(QLatin1Char('='), 0, 0);
    if (sameName(name, QLatin1String("Start"))) {
        block.start = true;
        return;
    }
    for (const Setter& setter : kSetters) {
        if (sameName(name, setter.name)) {
            // A setter without "=" gives an empty value, which wholeNumber reads as 0.
            block.*setter.picker = wholeNumber(entry.section(QLatin1Char('='), 1, 1));
            return;
        }
    }
}

} // namespace

std::optional<CommandLineBlock> CommandLineBlock::parse(const QString& commandLine)
{
    if (!commandLine.contains(QLatin1Char('[')) || !commandLine.contains(QLatin1Char(']')))
        return std::nullopt;
    // For "run [SetHours=1, Start] now" this yields "SetHours=1, Start".
    const QString text = commandLine.section(QLatin1Char('['), 1, 1).section(QLatin1Char(']'), 0, 0);
    CommandLineBlock block;
    for (const QString& entry : text.split(QLatin1Char(',')))
        applyEntry(block, entry.trimmed());
    return block;
}
