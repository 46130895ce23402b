#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>
#include <optional>

// The settings file "Configurations.plist": a property-list shaped XML
// document (a comment, then plist > dict of alternating key and value
// elements), written and read with Qt's XML streams.

struct WindowPosition {
    qint64 left = 0;
    qint64 top = 0;
    bool operator==(const WindowPosition&) const = default;
};

// One snapshot of the stored settings. Every member is optional: the reader
// fills only what the file holds, and the writer writes only what is present.
struct Settings {
    std::optional<WindowPosition> MainFrame{};
    std::optional<qint64> LastHours{};
    std::optional<qint64> LastMinutes{};
    std::optional<qint64> LastSecondes{};
    std::optional<bool> ShowSeconds{};
    std::optional<bool> ShowDockIcon{};
    std::optional<qint64> SoundSelect{};
    std::optional<bool> IsFloatingWindow{};
    bool operator==(const Settings&) const = default;
};

inline constexpr auto kConfigurationFileName = "Configurations.plist";
// Where a settings file that could not be read is kept, beside it.
inline constexpr auto kUnreadableSuffix = ".unreadable";
// A real settings file is about a kilobyte; a larger one than this is not
// read at all.
inline constexpr qint64 kLargestConfigurationFile = 1 << 20;

// A Boolean gives its text "true" or "false"; a text gives True when it is
// "1" or "true" in any letter case, else False; anything else gives an empty
// variant.
QVariant check(const QVariant& value);

// The number at the start of the text (blanks before it allowed), cut toward
// zero; 0 when the text does not start with one. Numbers beyond 64 bits
// saturate.
qint64 wholeNumber(const QString& text);

// The document for a snapshot, version going into the root's attribute.
QByteArray configurationDocument(const Settings& settings, const QString& version);
// What a document holds; nothing when it is not well-formed XML. The
// reader keeps only the levels it looks at, so any depth is safe.
std::optional<Settings> readConfiguration(const QByteArray& document);

// Replaces the file in one step, so that a failed save leaves the old one.
// A file there that cannot be read is first kept beside it, under the
// unreadable suffix; when that fails, nothing is saved.
bool saveConfiguration(const QString& path, const Settings& settings, const QString& version);
// A missing file holds no settings. Nothing when the file cannot be read:
// it is not a regular file, is larger than kLargestConfigurationFile, or is
// not well-formed XML. It never blocks.
std::optional<Settings> loadConfiguration(const QString& path);

// Whether a window of that size at that position lies wholly inside one of
// the screens' available areas.
bool fitsAScreen(const WindowPosition& position, int width, int height, const QList<QRect>& availableAreas);

// Where the main window keeps its settings when the program has no data
// folder of its own (tests); empty means none.
void setSettingsFolderForTesting(const QString& folder);
