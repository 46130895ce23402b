/*
 * Reads the user-visible version from the text of a property list without parsing it as XML. scan
 * cuts the text at each key tag, reads the string value after the key and fills ShortVersion and
 * NonRelease. finish then derives FullVersion, and fills ShortVersion from NonRelease when nothing
 * else set it. Both the constructor and fromText call scan and then finish, in that order.
 */
#include "app/ZRBundleVersion.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Field n (from 1) of text cut at separator; beyond the last, the empty text.
QString field(const QString& text, const QString& separator, int n)
{
    // Both section bounds are n - 1, so one field is returned; for example field("a.b.c", ".", 2)
    // is "b".
    return text.section(separator, n - 1, n - 1);
}

int fieldCount(const QString& text, const QString& separator)
{
    // Text without the separator, the empty text included, counts as one field.
    return int(text.count(separator)) + 1;
}

// The number a text begins with; 0 when it begins with none.
double leadingNumber(const QString& text)
{
    // " 12abc" gives 12, "-2.5x" gives -2.5, and "x" or "" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

} // namespace

ZRBundleVersion::ZRBundleVersion(const QString& contentsFolder)
{
    QFile file(QDir(contentsFolder).filePath(QStringLiteral("Info.plist")));
    if (!contentsFolder.isEmpty() && file.open(QIODevice::ReadOnly))
        scan(QString::fromUtf8(file.readAll()));
    finish();
}

ZRBundleVersion ZRBundleVersion::fromText(const QString& plistText)
{
    ZRBundleVersion version;
    version.scan(plistText);
    version.finish();
    return version;
}

void ZRBundleVersion::scan(const QString& text)
{
    const QString keyTag = QStringLiteral("<key>");
    // Field 1 is the text before the first key, so the walk starts at 2; each part runs from just
    // after one key tag to the next.
    for (int i = 2; i <= fieldCount(text, keyTag); ++i) {
        const QString part = field(text, keyTag, i);
        const QString key = field(part, QStringLiteral("</key>"), 1);
        const QString value =
            field(field(part, QStringLiteral("<string>"), 2), QStringLiteral("</string>"), 1);

        if (key == QLatin1String("CFBundleVersion")) {
            const QString point = QStringLiteral(".");
            const int count = fieldCount(value, point);
            if (count == 4 || count == 5) {
                ShortVersion = (field(value, point, 1) + point + field(value, point, 2)).trimmed();
                if (leadingNumber(field(value, point, 3)) > 0)
                    ShortVersion += point + field(value, point, 3).trimmed();
                NonRelease = field(value, point, count).trimmed();
            } else {
                NonRelease = value.trimmed();
            }
        } else if (key == QLatin1String("CFBundleShortVersionString") && !value.isEmpty()) {
            // The short-version key only fills an empty ShortVersion, and a later CFBundleVersion
            // with four or five fields still overwrites it.
            if (ShortVersion.isEmpty())
                ShortVersion = value.trimmed();
        }
    }
}

void ZRBundleVersion::finish()
{
    if (!ShortVersion.isEmpty()) {
        // ShortVersion "2.1.3" and NonRelease "5" give "2.1.3 (5)".
        FullVersion = ShortVersion + QStringLiteral(" (") + NonRelease + QStringLiteral(")");
    } else if (!NonRelease.isEmpty()) {
        const QString point = QStringLiteral(".");
        // NonRelease "7.2.9" gives ShortVersion "7.2" and FullVersion "7.2.9"; when both texts are
        // empty, all three stay empty.
        ShortVersion = field(NonRelease, point, 1) + point + field(NonRelease, point, 2);
        FullVersion = NonRelease;
    }
}
