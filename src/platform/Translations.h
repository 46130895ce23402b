#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The text tables of the languages other than French: Qt translation files
// (Resources/Translations/zrtimer_LANG.qm, compiled from translations/*.ts)
// keyed by the localized constant's key. French needs no table: it is the
// default text every constant carries.
namespace Translations {

// The language whose table serves an empty language: the first of the
// desktop's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them) that is French or has a table; empty for French or when none does.
QString userLanguage();

// The first of these languages ("de-DE", "en_GB", "fr"…) that is French or
// one of the available ones, as its two-letter code; empty for French or none.
QString chooseLanguage(const QStringList& desktopLanguages, const QStringList& available);

// Puts Qt's own texts in the user's language (French where userLanguage() is
// empty) in place of the ones put before. The names of the keys are among
// them: the menus then name a shortcut's keys as the help does, "Strg+S" in
// German. Without Qt's table for the language Qt's English stays.
void installQtTexts();

// The text of key in the language's table, or nothing when the table or the
// entry is missing. language is a code such as "en" or "de_AT".
std::optional<QString> lookUp(const QString& key, const QString& language);

// The desktop's languages as the program is to see them (tests pin them).
void setDesktopLanguagesForTesting(std::optional<QStringList> languages);

} // namespace Translations
} // namespace platform
