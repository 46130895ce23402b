#include "settings/ConfigurationFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <limits>
#include <vector>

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

std::optional<XmlNode> parseDocument(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    XmlNode document;
    // Only the innermost open element gets children, so the pointers to its
    // ancestors stay valid.
    std::vector<XmlNode*> open{&document};
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            open.back()->children.push_back(XmlNode{true, xml.qualifiedName().toString(), {}, {}});
            open.push_back(&open.back()->children.back());
            break;
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Blanks between elements carry no meaning.
            if (!xml.isWhitespace())
                open.back()->children.push_back(XmlNode{false, QStringLiteral("#text"), xml.text().toString(), {}});
            break;
        case QXmlStreamReader::Comment:
            open.back()->children.push_back(XmlNode{false, QStringLiteral("#comment"), xml.text().toString(), {}});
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

Settings readConfiguration(const QByteArray& document)
{
    Settings settings;
    const std::optional<XmlNode> tree = parseDocument(document);
    if (!tree)
        return settings;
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
    const QByteArray document = configurationDocument(settings, version);
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in the count:
    // a buffered one would be flushed by commit() without complaint. Without
    // commit(), the temporary file goes and the old one stays.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(document) == document.size()
        && file.commit();
}

Settings loadConfiguration(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readConfiguration(file.readAll());
}

bool fitsAScreen(const WindowPosition& position, int width, int height, const QList<QRect>& availableAreas)
{
    return std::any_of(availableAreas.begin(), availableAreas.end(), [&](const QRect& area) {
        return area.left() <= position.left && position.left <= qint64(area.left()) + area.width() - width
            && area.top() <= position.top && position.top <= qint64(area.top()) + area.height() - height;
    });
}
