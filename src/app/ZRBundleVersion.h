#pragma once

#include <QString>

// The version as the user sees it, read once from the bundle's Info.plist.
// The list is read as plain text, cut at its tag markers.
class ZRBundleVersion {
public:
    // Reads the Info.plist of the bundle's contents folder; all texts stay
    // empty when it is missing or unreadable.
    explicit ZRBundleVersion(const QString& contentsFolder);

    // Fills the texts from the text of an information property list.
    static ZRBundleVersion fromText(const QString& plistText);

    QString ShortVersion;
    QString FullVersion;
    QString NonRelease;

private:
    ZRBundleVersion() = default;
    void scan(const QString& text);
    void finish();
};
