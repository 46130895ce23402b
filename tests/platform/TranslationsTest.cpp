/*
 * Checks how the program picks a translation table from the desktop's languages, both as a pure
 * choice and through the whole start of a fresh process, and how texts are looked up in a given
 * language. The tables here are French, German and English, with French the built-in default:
 * choosing it yields the empty name, and its texts come from the default passed to the lookup.
 */
#include "TestMain.h"

#include "platform/System.h"
#include "platform/Translations.h"

#include <QProcess>
#include <QProcessEnvironment>

using platform::Translations::chooseLanguage;

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFirstLanguageWithATable_data();
    void choosesTheFirstLanguageWithATable();
    void followsTheDesktopsLanguageVariables_data();
    void followsTheDesktopsLanguageVariables();
    void looksUpAGivenLanguage_data();
    void looksUpAGivenLanguage();
    void findsEveryCompiledTable();
};

void TranslationsTest::choosesTheFirstLanguageWithATable_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    const QStringList none;
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("English, region and encoding") << QStringList{"en_GB.UTF-8"} << "en";
    QTest::newRow("upper case") << QStringList{"DE"} << "de";
    QTest::newRow("French is the built-in default") << QStringList{"fr-FR"} << "";
    QTest::newRow("French before a table") << QStringList{"fr-CA", "en-US"} << "";
    QTest::newRow("unknown, then a table") << QStringList{"it-IT", "de-CH"} << "de";
    QTest::newRow("unknown only") << QStringList{"it-IT", "es-ES"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << none << "";
}

void TranslationsTest::choosesTheFirstLanguageWithATable()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    // The first desktop language in the list decides, with region and encoding cut off and case
    // ignored: "fr-CA" ends the search at French, the default, before "en-US" is reached, while
    // "it-IT" is passed over for "de-CH".
    QCOMPARE(chooseLanguage(desktop, {"fr", "de", "en"}), chosen);
}

// The whole road, in a fresh process as the program starts: Qt reads the
// variables, the program picks the table and looks the text up.
void TranslationsTest::followsTheDesktopsLanguageVariables_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("expected");
    // The rows cover the variables' order: LC_ALL over LC_MESSAGES over LANG, and the LANGUAGE
    // list over LANG, read entry by entry until one has a table.
    QTest::newRow("LANG German") << "de_DE.UTF-8" << "" << "" << "" << "Hilfe";
    QTest::newRow("LANG English") << "en_US.UTF-8" << "" << "" << "" << "Help";
    QTest::newRow("LANG French") << "fr_FR.UTF-8" << "" << "" << "" << "Aide";
    QTest::newRow("LANG unknown language") << "it_IT.UTF-8" << "" << "" << "" << "Aide";
    QTest::newRow("LANG C") << "C.UTF-8" << "" << "" << "" << "Aide";
    QTest::newRow("nothing set") << "" << "" << "" << "" << "Aide";
    QTest::newRow("LC_MESSAGES over LANG") << "fr_FR.UTF-8" << "" << "de_DE.UTF-8" << "" << "Hilfe";
    QTest::newRow("LC_ALL over LC_MESSAGES") << "" << "" << "de_DE.UTF-8" << "en_US.UTF-8" << "Help";
    QTest::newRow("LANGUAGE list first") << "fr_FR.UTF-8" << "de:en" << "" << "" << "Hilfe";
    QTest::newRow("LANGUAGE skips a language without table") << "fr_FR.UTF-8" << "it:en" << "" << ""
                                                              << "Help";
}

void TranslationsTest::followsTheDesktopsLanguageVariables()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, messages);
    QFETCH(QString, all);
    QFETCH(QString, expected);
    // Starts from the test's own environment with all four variables removed, then sets only those
    // the row gives, so the locale of whoever runs the tests cannot leak into a row.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, QString> variables[] = {
        {"LANG", lang}, {"LANGUAGE", language}, {"LC_MESSAGES", messages}, {"LC_ALL", all}};
    for (const auto& [name, value] : variables) {
        environment.remove(QLatin1String(name));
        if (!value.isEmpty())
            environment.insert(QLatin1String(name), value);
    }
    QProcess helper;
    helper.setProcessEnvironment(environment);
    // The helper prints the key's text in the language it chose, or "Aide", the default passed
    // here, when it finds none.
    helper.start(QStringLiteral(ZR_PRINT_LOCALIZED_TEXT), {QStringLiteral("Main.Cons_Help"), QStringLiteral("Aide")});
    QVERIFY(helper.waitForFinished(30000));
    QCOMPARE(helper.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(helper.readAllStandardOutput()), expected);
}

void TranslationsTest::looksUpAGivenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << "en" << "Help";
    QTest::newRow("de with region") << "de_AT" << "Hilfe";
    QTest::newRow("upper case") << "EN" << "Help";
    QTest::newRow("fr") << "fr" << "(default)";
    QTest::newRow("no table") << "it" << "(default)";
    QTest::newRow("empty: the desktop's, French here") << "" << "(default)";
}

void TranslationsTest::looksUpAGivenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // A language with a region or in upper case still finds its table; French and a language
    // without a table give the default passed in.
    QCOMPARE(platform::localizedText(QStringLiteral("Main.Cons_Help"), QStringLiteral("(default)"), language),
             expected);
}

void TranslationsTest::findsEveryCompiledTable()
{
    const QString missing = QStringLiteral("(default)");
    // Each compiled table must hold a known key; the language is the failure message, naming the
    // table that lacks it.
    for (const char* language : {"en", "de"})
        QVERIFY2(platform::Translations::lookUp(QStringLiteral("WinAlert.Cons_Msg"), QLatin1String(language)),
                 language);
    // An unknown key is in no table, and even with the German table asked for, the default comes
    // back.
    QVERIFY(!platform::Translations::lookUp(QStringLiteral("No.Such_Key"), QStringLiteral("en")));
    QCOMPARE(platform::localizedText(QStringLiteral("No.Such_Key"), missing, QStringLiteral("de")), missing);
}

ZR_TEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
