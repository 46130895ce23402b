#include "settings/ConfigurationFile.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <limits>
#include <vector>

#include <cstdio>
#include <sys/stat.h>

namespace {

bool sameText(const QString& a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// ---- Writing

void writeKey(QXmlStreamWriter& xml, QLatin1String key)
{
    xml.writeTextElement(QStringLiteral("key"), key);
}

void writeInteger(QXmlStreamWriter& xml, QLatin1String key, std::optional<qint64> value)
{
    if (!value)
        return;
    writeKey(xml, key);
    xml.writeTextElement(QStringLiteral("integer"), QString::number(*value));
}

void writeBoolean(QXmlStreamWriter& xml, QLatin1String key, std::optional<bool> value)
{
    if (!value)
        return;
    writeKey(xml, key);
    xml.writeEmptyElement(check(*value).toString());
}

void writePosition(QXmlStreamWriter& xml, QLatin1String key, std::optional<WindowPosition> position)
{
    if (!position)
        return;
    writeKey(xml, key);
    xml.writeTextElement(QStringLiteral("string"),
                         QStringLiteral("%1 %2").arg(position->left).arg(position->top));
}

// ---- Reading: the document as a small node tree, then a walk over it.

// A node as a DOM would give it: an element (name, no value), or a text or
// comment node (name "#text" or "#comment", its text as value).
struct XmlNode {
    bool isElement = false;
    QString name;
    QString value;
    std::vector<XmlNode> children;
};

// The walk looks no deeper than a value's grandchildren: document, root,
// its children, entries, their children and grandchildren. The tree keeps
// only those levels, so that neither its size nor the recursion that frees
// it follows the depth of the file.
constexpr size_t kLevelsKept = 6;

std::optional<XmlNode> parseDocument(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    XmlNode document;
    // Only the innermost open element gets children, so the pointers to its
    // ancestors stay valid.
    std::vector<XmlNode*> open{&document};
    // Open elements below the kept levels, which are only counted.
    size_t unkept = 0;
    const auto keep = [&](XmlNode node) {
        if (unkept == 0 && open.size() < kLevelsKept) {
            open.back()->children.push_back(std::move(node));
            return true;
        }
        return false;
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (keep(XmlNode{true, xml.qualifiedName().toString(), {}, {}}))
                open.push_back(&open.back()->children.back());
            else
                ++unkept;
            break;
        case QXmlStreamReader::EndElement:
            if (unkept > 0)
                --unkept;
            else
                open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Blanks between elements carry no meaning.
            if (!xml.isWhitespace())
                keep(XmlNode{false, QStringLiteral("#text"), xml.text().toString(), {}});
            break;
        case QXmlStreamReader::Comment:
            keep(XmlNode{false, QStringLiteral("#comment"), xml.text().toString(), {}});
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return document;
}

QString firstChildValue(const XmlNode& node)
{
    return node.children.empty() ? QString() : node.children.front().value;
}

// The text of a value node: an empty element gives its own name ("true",
// "false"), except that an empty string is empty; a single child gives its
// text; several children give their texts joined by commas.
QString valueText(const XmlNode& node)
{
    if (node.children.empty())
        return sameText(node.name, QLatin1String("string")) ? QString() : node.name;
    if (node.children.size() == 1) {
        const XmlNode& child = node.children.front();
        return child.children.size() == 1 ? child.children.front().value : child.value;
    }
    QString text;
    for (const XmlNode& child : node.children) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += firstChildValue(child);
    }
    return text;
}

struct KeyEffect {
    QLatin1String key;
    void (*apply)(Settings&, const QString& text);
};

bool booleanOf(const QString& text)
{
    return check(text).toBool();
}

const KeyEffect kKeyEffects[] = {
    {QLatin1String("MainFrame"),
     [](Settings& s, const QString& t) {
         s.MainFrame = WindowPosition{wholeNumber(t.section(QLatin1Char(' '), 0, 0)),
                                      wholeNumber(t.section(QLatin1Char(' '), 1, 1))};
     }},
    {QLatin1String("LastHours"), [](Settings& s, const QString& t) { s.LastHours = wholeNumber(t); }},
    {QLatin1String("LastMinutes"), [](Settings& s, const QString& t) { s.LastMinutes = wholeNumber(t); }},
    {QLatin1String("LastSecondes"), [](Settings& s, const QString& t) { s.LastSecondes = wholeNumber(t); }},
    {QLatin1String("SoundSelect"), [](Settings& s, const QString& t) { s.SoundSelect = wholeNumber(t); }},
    {QLatin1String("ShowSeconds"), [](Settings& s, const QString& t) { s.ShowSeconds = booleanOf(t); }},
    {QLatin1String("ShowDockIcon"), [](Settings& s, const QString& t) { s.ShowDockIcon = booleanOf(t); }},
    {QLatin1String("IsFloatingWindow"), [](Settings& s, const QString& t) { s.IsFloatingWindow = booleanOf(t); }},
};

void applyEntry(Settings& settings, const QString& key, const QString& text)
{
    for (const KeyEffect& effect : kKeyEffects) {
        if (sameText(key, effect.key)) {
            effect.apply(settings, text);
            return;
        }
    }
}

// Each "key" element among the nodes takes the node after it as its value;
// a key without a text, or without a node after it, is passed over.
void readEntries(const std::vector<XmlNode>& nodes, Settings& settings)
{
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const XmlNode& key = nodes[i];
        if (sameText(key.name, QLatin1String("key")) && !key.children.empty())
            applyEntry(settings, key.children.front().value, valueText(nodes[i + 1]));
    }
}

// ---- The file itself

// The file's bytes, when it has at most kLargestConfigurationFile bytes and
// reads without error.
std::optional<QByteArray> boundedContent(QFile& file)
{
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0 || status.st_size > kLargestConfigurationFile)
        return std::nullopt;
    // One byte more than its size shows a file that grew since.
    const QByteArray content = file.read(status.st_size + 1);
    if (file.error() != QFileDevice::NoError || content.size() > status.st_size)
        return std::nullopt;
    return content;
}

// Before a save replaces a file that cannot be read, that file moves aside
// to "<name>.unreadable" (replacing an older one), so that nothing the user
// had is lost without a trace. False when it cannot be moved.
bool keepUnreadableFile(const QString& path)
{
    if (loadConfiguration(path))
        return true;
    return std::rename(QFile::encodeName(path).constData(),
                       QFile::encodeName(path + QLatin1String(kUnreadableSuffix)).constData())
        == 0;
}

} // namespace

QVariant check(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return QVariant(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return QVariant(text == QLatin1String("1") || text.toLower() == QLatin1String("true"));
    }
    return QVariant();
}

qint64 wholeNumber(const QString& text)
{
    // Only the integer part matters: cutting toward zero drops the rest.
    static const QRegularExpression leadingInteger(QStringLiteral(R"(^\s*([+-]?\d+))"));
    const QRegularExpressionMatch match = leadingInteger.match(text);
    if (!match.hasMatch())
        return 0;
    const QString digits = match.captured(1);
    bool inRange = false;
    const qint64 number = digits.toLongLong(&inRange);
    if (inRange)
        return number;
    return digits.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                               : std::numeric_limits<qint64>::max();
}

QByteArray configurationDocument(const Settings& settings, const QString& version)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeComment(QStringLiteral("ZR Timer configuration file"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), version);
    xml.writeStartElement(QStringLiteral("dict"));
    writePosition(xml, QLatin1String("MainFrame"), settings.MainFrame);
    writeInteger(xml, QLatin1String("LastHours"), settings.LastHours);
    writeInteger(xml, QLatin1String("LastMinutes"), settings.LastMinutes);
    writeInteger(xml, QLatin1String("LastSecondes"), settings.LastSecondes);
    writeBoolean(xml, QLatin1String("ShowSeconds"), settings.ShowSeconds);
    writeBoolean(xml, QLatin1String("ShowDockIcon"), settings.ShowDockIcon);
    writeInteger(xml, QLatin1String("SoundSelect"), settings.SoundSelect);
    writeBoolean(xml, QLatin1String("IsFloatingWindow"), settings.IsFloatingWindow);
    xml.writeEndDocument();
    return document;
}

std::optional<Settings> readConfiguration(const QByteArray& document)
{
    const std::optional<XmlNode> tree = parseDocument(document);
    if (!tree)
        return std::nullopt;
    Settings settings;
    const auto root = std::find_if(tree->children.begin(), tree->children.end(),
                                   [](const XmlNode& node) { return node.isElement; });
    if (root == tree->children.end())
        return settings;
    // Only the root's grandchildren are looked at: the entries of its dict.
    for (const XmlNode& child : root->children)
        readEntries(child.children, settings);
    return settings;
}

bool saveConfiguration(const QString& path, const Settings& settings, const QString& version)
{
    if (!keepUnreadableFile(path))
        return false;
    const QByteArray document = configurationDocument(settings, version);
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in the count:
    // a buffered one would be flushed by commit() without complaint. Without
    // commit(), the temporary file goes and the old one stays. Where the file
    // system allows, the temporary file has no name until the instant before
    // it replaces the old one, so only a kill in that instant leaves it
    // behind: nothing clears such files at start, since a file named like one
    // may be a person's copy or another instance's save in flight.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(document) == document.size()
        && file.commit();
}

std::optional<Settings> loadConfiguration(const QString& path)
{
    QFile file;
    switch (platform::openRegularFile(path, file)) {
    case platform::FileOpening::Missing:
        return Settings{};
    case platform::FileOpening::Refused:
        return std::nullopt;
    case platform::FileOpening::Opened:
        break;
    }
    const std::optional<QByteArray> content = boundedContent(file);
    return content ? readConfiguration(*content) : std::nullopt;
}

bool fitsAScreen(const WindowPosition& position, int width, int height, const QList<QRect>& availableAreas)
{
    return std::any_of(availableAreas.begin(), availableAreas.end(), [&](const QRect& area) {
        return area.left() <= position.left && position.left <= qint64(area.left()) + area.width() - width
            && area.top() <= position.top && position.top <= qint64(area.top()) + area.height() - height;
    });
}
