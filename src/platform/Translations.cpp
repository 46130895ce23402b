/*
 * Finds the user's language and the texts of the compiled .qm tables kept in the bundle's
 * Translations folder. userLanguage matches the desktop's languages, or the test override, against
 * French and the tables found in that folder. lookUp loads a language's table on first use and
 * keeps it, a failed load included, for the rest of the run. installQtTexts swaps Qt's own
 * translator to the same language.
 */
#include "Translations.h"

#include "Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>

namespace platform::Translations {
namespace {

const QString kFrench = QStringLiteral("fr");
const QString kFilePrefix = QStringLiteral("zrtimer_");

std::optional<QStringList>& desktopLanguagesOverride()
{
    static std::optional<QStringList> value;
    return value;
}

QString tablesFolder()
{
    return QDir(Bundle::resourcesFolder()).filePath(QStringLiteral("Translations"));
}

// "de-DE", "de_DE.UTF-8" and "DE" all name the table "de".
QString languageCode(const QString& name)
{
    // "de_DE.UTF-8" is cut at '-' (no change), then at '_' to "de", then at '.'; "pt-BR" gives
    // "pt".
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).toLower();
}

// The loaded tables, by file; null where there is none.
const QTranslator* table(const QString& language)
{
    // Keyed by the full path, so a changed resources folder loads afresh; a failed load is stored
    // as null and not retried. The translators live until exit.
    static std::map<QString, std::unique_ptr<QTranslator>> tables;
    const QString path = QDir(tablesFolder()).filePath(kFilePrefix + language + QStringLiteral(".qm"));
    auto found = tables.find(path);
    if (found == tables.end()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(path))
            translator.reset();
        found = tables.emplace(path, std::move(translator)).first;
    }
    return found->second.get();
}

// French and the languages with a table, listed once per folder: an empty
// language is resolved at every lookup.
QStringList availableLanguages()
{
    static QHash<QString, QStringList> byFolder;
    const QString folder = tablesFolder();
    auto found = byFolder.constFind(folder);
    if (found == byFolder.cend()) {
        QStringList languages{kFrench};
        const QStringList files = QDir(folder).entryList({kFilePrefix + QStringLiteral("*.qm")}, QDir::Files);
        for (const QString& file : files)
            languages.append(file.mid(kFilePrefix.size()).section(QLatin1Char('.'), 0, 0));
        found = byFolder.insert(folder, languages);
    }
    return *found;
}

QStringList desktopLanguages()
{
    if (desktopLanguagesOverride())
        return *desktopLanguagesOverride();
    return QLocale::system().uiLanguages();
}

} // namespace

QString chooseLanguage(const QStringList& desktopLanguages, const QStringList& available)
{
    for (const QString& name : desktopLanguages) {
        const QString code = languageCode(name);
        // French anywhere earlier in the list wins: {"fr-CA", "de"} gives empty even when a German
        // table exists.
        if (code == kFrench)
            return QString();
        if (available.contains(code))
            return code;
    }
    return QString();
}

QString userLanguage()
{
    return chooseLanguage(desktopLanguages(), availableLanguages());
}

void installQtTexts()
{
    // Static so the installed translator outlives the call; removed first so repeated calls never
    // stack two, and removing one not yet installed does nothing.
    static QTranslator qtTexts;
    QCoreApplication::removeTranslator(&qtTexts);
    const QString language = userLanguage();
    // French, which has no table of ours, still gets Qt's French texts.
    const QString file = QStringLiteral("qtbase_") + (language.isEmpty() ? kFrench : language);
    if (qtTexts.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

std::optional<QString> lookUp(const QString& key, const QString& language)
{
    const QString code = languageCode(language);
    // The code is normalised, so "de_AT" reads the "de" table; empty and French have none.
    if (code.isEmpty() || code == kFrench)
        return std::nullopt;
    const QTranslator* translator = table(code);
    if (!translator)
        return std::nullopt;
    // Tables are keyed by id alone: no context.
    const QString text = translator->translate(nullptr, key.toUtf8().constData());
    // An empty translation means the key is not in the table.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

void setDesktopLanguagesForTesting(std::optional<QStringList> languages)
{
    desktopLanguagesOverride() = std::move(languages);
}

} // namespace platform::Translations
