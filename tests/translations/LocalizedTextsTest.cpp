/*
 * Checks the program's localized texts in two ways: data rows pin the exact French, English and
 * German text each window's constant yields, and table checks hold the translation files against
 * the constants. Each *_data slot fills rows of key, language and expected text, and its test slot
 * hands every row to compareText. readTable parses a translation file into entries by message id.
 * The table tests compare those entries with the keys of LocalizedConstant::all() in both
 * directions and with the compiled table the program reads. Every lookup walks the constants'
 * list, so a key defined twice would hide all but its first definition, which noKeyIsDefinedTwice
 * rules out.
 */
#include "TestMain.h"

#include "platform/LocalizedConstant.h"
#include "platform/System.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

using platform::LocalizedConstant;

namespace {

// The languages that have a translation file. French has none because the constants carry their
// French text themselves, so the table tests run for these two only.
const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("de")};

// One entry of a translation file, as the translator sees it.
struct Entry {
    QString source; // the French text
    // Once trimmed it must not be empty, and it must equal what the compiled table returns for the
    // same key and language.
    QString translation;
    QString type;   // "unfinished", "obsolete", "vanished" or empty when done
};

// The entries of translations/zrtimer_LANGUAGE.ts by key; empty when the
// file cannot be read.
QMap<QString, Entry> readTable(const QString& language)
{
    // Returned only as a whole: an early return or a parse error yields an empty map, never part
    // of a file.
    QMap<QString, Entry> entries;
    // The folder comes from the build as a string literal joined to the file pattern; for "de"
    // this opens zrtimer_de.ts in that folder.
    QFile file(QStringLiteral(ZR_TRANSLATIONS_DIR "/zrtimer_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    // The id of the message being read; it stays set while that message's source and translation
    // elements follow, and is replaced at the next message.
    QString id;
    // Ends at the document's end or at the first error, since atEnd() is true after either.
    while (!xml.atEnd()) {
        // Only start elements matter; end elements, text and other tokens are skipped, so nesting
        // depth is never tracked.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("source")) {
            // readElementText consumes the element through its end tag, so the loop resumes after
            // it; a child element inside raises a reader error by default, which empties the whole
            // table.
            entries[id].source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The type attribute is read first, because readElementText moves the reader past the
            // start tag whose attributes these are.
            entries[id].type = xml.attributes().value(QLatin1String("type")).toString();
            entries[id].translation = xml.readElementText();
        }
    }
    // A malformed file gives an empty map, so everyTableEntryBelongsToAConstant fails on it and
    // the other table test reports every key as missing.
    return xml.hasError() ? QMap<QString, Entry>() : entries;
}

// A linear search over every constant that returns the first whose key matches, or null when none
// does; with duplicates, the later ones are never found.
const LocalizedConstant* constant(const QString& key)
{
    for (const LocalizedConstant* c : LocalizedConstant::all()) {
        if (c->key() == key)
            return c;
    }
    return nullptr;
}

// Every key the program's constants name.
QStringList everyKey()
{
    // In the order LocalizedConstant::all() lists them, with duplicates kept so that
    // noKeyIsDefinedTwice can count them.
    QStringList keys;
    for (const LocalizedConstant* c : LocalizedConstant::all())
        keys.append(c->key());
    return keys;
}

// A null string when no constant has the key, so an unknown key fails the comparison rather than
// dereferencing null.
QString textOf(const QString& key, const QString& language)
{
    const LocalizedConstant* c = constant(key);
    return c ? c->text(language) : QString();
}

// Names the row "key language", for example "Main.Cons_Help fr", and supplies the first two
// columns; the caller streams the expected text onto the returned row as the third.
QTestData& row(const char* key, const char* language)
{
    return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(key), QLatin1String(language))))
        << QString::fromLatin1(key) << QString::fromLatin1(language);
}

// The column order must match what row() and its callers stream: key, language, then expected.
void addTextColumns()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
}

} // namespace

// The texts of every window in French (exactly as the program must show
// them), English and German, then the tables held against the constants.
class LocalizedTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each *_data slot first, then the matching slot once per row, and every one of
    // these goes through compareText.
    void mainTexts_data();
    void mainTexts() { compareText(); }
    void winAlertTexts_data();
    void winAlertTexts() { compareText(); }
    void winHelpTexts_data();
    void winHelpTexts() { compareText(); }
    void winAboutTexts_data();
    void winAboutTexts() { compareText(); }
    void winNewsTexts_data();
    void winNewsTexts() { compareText(); }

    // Table checks, which read the translation files and the constants directly instead of pinning
    // texts.
    void everyKeyHasATextInEveryTable_data();
    void everyKeyHasATextInEveryTable();
    void everyTableEntryBelongsToAConstant_data();
    void everyTableEntryBelongsToAConstant();
    void noKeyIsDefinedTwice();

private:
    // Declared outside the slots so that Qt Test does not run it as a test of its own; it reads
    // the data of the current row.
    void compareText();
};

void LocalizedTextsTest::compareText()
{
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // Checked first so that an unknown key fails with its own message, not as a mismatch against
    // the null text textOf returns.
    QVERIFY2(everyKey().contains(key), qPrintable(key + QStringLiteral(" is no constant of the program")));
    const QString text = textOf(key, language);
    QCOMPARE(text, expected);
    // Precomposed accents, as typed: a decomposed "e" + accent looks the same.
    QCOMPARE(text, text.normalized(QString::NormalizationForm_C));
}

// French rows give the constant's own text, while English and German ones come through the
// translation tables. Apostrophes are compared exactly, so the curly one in Cons_HelpItem and the
// straight one in Cons_AlarmSound must each stay as they are.
void LocalizedTextsTest::mainTexts_data()
{
    addTextColumns();
    row("Main.Cons_Help", "fr") << "Aide";
    row("Main.Cons_Help", "en") << "Help";
    row("Main.Cons_Help", "de") << "Hilfe";
    row("Main.Cons_Hours", "fr") << "Heures";
    row("Main.Cons_Hours", "en") << "Hours";
    row("Main.Cons_Hours", "de") << "Stunden";
    row("Main.Cons_Minutes", "fr") << "Minutes";
    row("Main.Cons_Minutes", "en") << "Minutes";
    row("Main.Cons_Minutes", "de") << "Minuten";
    // These rows hold a number as text for each language, compared as strings like every other
    // row.
    row("Main.Cons_Lang", "fr") << "2";
    row("Main.Cons_Lang", "en") << "1";
    row("Main.Cons_Lang", "de") << "3";
    row("Main.Cons_None", "fr") << "Aucun";
    row("Main.Cons_None", "en") << "None";
    row("Main.Cons_None", "de") << "Kein Ton";
    row("Main.Cons_About", "fr") << "A propos de ZR Timer";
    row("Main.Cons_About", "en") << "About ZR Timer";
    row("Main.Cons_About", "de") << "Über ZR Timer";
    row("Main.Cons_WebSite", "fr") << "ZR Timer sur le Web";
    row("Main.Cons_WebSite", "en") << "ZR Timer on the Web";
    row("Main.Cons_WebSite", "de") << "ZR Timer im Web";
    row("Main.Cons_File", "fr") << "Fichier";
    row("Main.Cons_File", "en") << "File";
    row("Main.Cons_File", "de") << "Datei";
    row("Main.Cons_HelpItem", "fr") << "Guide de l’utilisateur";
    row("Main.Cons_HelpItem", "en") << "User Guide";
    row("Main.Cons_HelpItem", "de") << "Benutzerhandbuch";
    row("Main.Cons_AlarmSound", "fr") << "Sons d'alarmes";
    row("Main.Cons_AlarmSound", "en") << "Alarm Sounds";
    row("Main.Cons_AlarmSound", "de") << "Alarmtöne";
    row("Main.Cons_Seconds", "fr") << "Secondes";
    row("Main.Cons_Seconds", "en") << "Seconds";
    row("Main.Cons_Seconds", "de") << "Sekunden";
    row("Main.Cons_ShowSeconds", "fr") << "Afficher les secondes";
    row("Main.Cons_ShowSeconds", "en") << "Show Seconds";
    row("Main.Cons_ShowSeconds", "de") << "Sekunden einblenden";
    row("Main.Cons_HideSeconds", "fr") << "Masquer les secondes";
    row("Main.Cons_HideSeconds", "en") << "Hide Seconds";
    row("Main.Cons_HideSeconds", "de") << "Sekunden ausblenden";
    row("Main.Cons_ShowDockIcon", "fr") << "Afficher le plus petit compte à rebours dans l'icône du Dock";
    row("Main.Cons_ShowDockIcon", "en") << "Show the Countdown in the Dock Icon";
    row("Main.Cons_ShowDockIcon", "de") << "Countdown im Dock-Symbol anzeigen";
    row("Main.Cons_LockUnlock", "fr") << "Verrouiller/déverrouiller la fenêtre";
    row("Main.Cons_LockUnlock", "en") << "Lock/Unlock Window";
    row("Main.Cons_LockUnlock", "de") << "Fenster sperren/entsperren";
}

// Two keys, each pinned in all three languages.
void LocalizedTextsTest::winAlertTexts_data()
{
    addTextColumns();
    row("WinAlert.Cons_Msg", "fr") << "Le temps est écoulé!";
    row("WinAlert.Cons_Msg", "en") << "Time is up!";
    row("WinAlert.Cons_Msg", "de") << "Die Zeit ist um!";
    row("WinAlert.Cons_Close", "fr") << "Cliquer pour fermer";
    row("WinAlert.Cons_Close", "en") << "Click to close";
    row("WinAlert.Cons_Close", "de") << "Zum Schließen klicken";
}

void LocalizedTextsTest::winHelpTexts_data()
{
    addTextColumns();
    row("WinHelp.Cons_Help", "fr") << "Aide";
    row("WinHelp.Cons_Help", "en") << "Help";
    row("WinHelp.Cons_Help", "de") << "Hilfe";
    row("WinHelp.Cons_Welcome", "fr") << "Aide rapide pour ZR Timer";
    row("WinHelp.Cons_Welcome", "en") << "ZR Timer Quick Help";
    row("WinHelp.Cons_Welcome", "de") << "Kurzhilfe für ZR Timer";
    // The quotation marks differ by language and are part of the expected text, so each language's
    // own marks must be kept.
    row("WinHelp.Cons_WelcomeMsg", "fr") << "ZR Timer est un minuteur très simple d'emploi. Il suffit de régler la durée désirée à l'aide du scroll de la souris ou du clavier et d'appuyer sur «Start».";
    row("WinHelp.Cons_WelcomeMsg", "en") << "ZR Timer is a countdown timer that could not be simpler to use. Just set the time you want with the mouse wheel or the keyboard and press “Start”.";
    row("WinHelp.Cons_WelcomeMsg", "de") << "ZR Timer ist ein ganz einfach zu bedienender Countdown-Timer. Stellen Sie die gewünschte Dauer mit dem Mausrad oder der Tastatur ein und drücken Sie „Start“.";
    row("WinHelp.Cons_SetFloating", "fr") << "Met la fenêtre en transparence et toujours visible";
    row("WinHelp.Cons_SetFloating", "en") << "Window translucent and always on top";
    row("WinHelp.Cons_SetFloating", "de") << "Fenster durchsichtig und immer sichtbar";
    row("WinHelp.Cons_Help1", "fr") << "Cette fenêtre";
    row("WinHelp.Cons_Help1", "en") << "This window";
    row("WinHelp.Cons_Help1", "de") << "Dieses Fenster";
    row("WinHelp.Cons_Amazing", "fr") << "Aidez-nous à créer d'incroyables logiciels";
    row("WinHelp.Cons_Amazing", "en") << "Help us make amazing software";
    row("WinHelp.Cons_Amazing", "de") << "Helfen Sie uns, tolle Software zu machen";
    row("WinHelp.Cons_SetSound", "fr") << "Choix de l'alarme sonore";
    row("WinHelp.Cons_SetSound", "en") << "Choice of the alarm sound";
    row("WinHelp.Cons_SetSound", "de") << "Auswahl des Alarmtons";
    row("WinHelp.Cons_PlaySound", "fr") << "Cliquez sur cette icône pour écouter l'alarme sélectionnée";
    row("WinHelp.Cons_PlaySound", "en") << "Click this icon to hear the selected alarm sound";
    row("WinHelp.Cons_PlaySound", "de") << "Klicken Sie auf dieses Symbol, um den Alarmton anzuhören";
    row("WinHelp.Cons_Scroll", "fr") << "Déplacez la souris sur les heures, les minutes et les secondes et utilisez le scroll pour en modifier la valeur";
    row("WinHelp.Cons_Scroll", "en") << "Move the mouse over the hours, the minutes or the seconds and turn the mouse wheel to change their value";
    row("WinHelp.Cons_Scroll", "de") << "Bewegen Sie die Maus über die Stunden, Minuten oder Sekunden und ändern Sie den Wert mit dem Mausrad";
    row("WinHelp.Cons_Tip", "fr") << "Astuces clavier:";
    row("WinHelp.Cons_Tip", "en") << "Keyboard tips:";
    row("WinHelp.Cons_Tip", "de") << "Tastatur-Tipps:";
    row("WinHelp.Cons_TipMsg", "fr") << "- Entrez l'heure souhaitée directement à partir du clavier, par exemple:\n"
            "\u00a0\u00a0 45 pour 45 secondes ou 13000 pour 1h30\n"
            "\u00a0\u00a0 Pressez . (point) pour multiplier par 60 la valeur entrée (50. = 50min)\n"
            "- ESC pour remettre le réglage à 0\n"
            "- ENTER pour démarrer / arrêter le chronomètre\n"
            "- ESPACE pour suspendre le chronomètre\n"
            "- CTRL-S pour afficher / masquer le réglage des secondes";
    row("WinHelp.Cons_TipMsg", "en") << "- Type the time you want straight on the keyboard, for example:\n"
            "\u00a0\u00a0 45 for 45 seconds or 13000 for 1 h 30\n"
            "\u00a0\u00a0 Press . (period) to take the value as minutes (50. = 50 min)\n"
            "- ESC to set the time back to 0\n"
            "- ENTER to start / stop the countdown\n"
            "- SPACE to pause / resume the countdown\n"
            "- CTRL-S to show / hide the seconds";
    row("WinHelp.Cons_TipMsg", "de") << "- Geben Sie die Zeit direkt über die Tastatur ein, zum Beispiel:\n"
            "\u00a0\u00a0 45 für 45 Sekunden oder 13000 für 1 Std. 30\n"
            "\u00a0\u00a0 Drücken Sie . (Punkt), um Minuten einzugeben (50. = 50 Min.)\n"
            "- ESC setzt die Zeit auf 0 zurück\n"
            "- EINGABE startet / stoppt den Countdown\n"
            "- LEERTASTE hält den Countdown an / setzt ihn fort\n"
            "- STRG-S blendet die Sekunden ein / aus";
    row("WinHelp.Cons_Info", "fr") << "Notez que le Timer fonctionne uniquement lorsque l'ordinateur est allumé. Si l'ordinateur est éteint ou en veille, aucune alerte ne sera affichée.";
    row("WinHelp.Cons_Info", "en") << "Please note that the timer only runs while the computer is on. When the computer is off or asleep, no alert can be shown.";
    row("WinHelp.Cons_Info", "de") << "Bitte beachten Sie: Der Timer läuft nur, solange der Computer eingeschaltet ist. Ist er ausgeschaltet oder im Ruhezustand, erscheint kein Alarm.";
}

void LocalizedTextsTest::winAboutTexts_data()
{
    addTextColumns();
    row("WinAbout.Cons_About", "fr") << "A propos de ...";
    row("WinAbout.Cons_About", "en") << "About ...";
    row("WinAbout.Cons_About", "de") << "Über ...";
    row("WinAbout.Cons_Copyright", "fr") << "Copyright © 2011-2026 Vemora Software";
    row("WinAbout.Cons_Copyright", "en") << "Copyright © 2011-2026 Vemora Software";
    row("WinAbout.Cons_Copyright", "de") << "Copyright © 2011-2026 Vemora Software";
    row("WinAbout.Cons_AllRights", "fr") << "Tous droits réservés.";
    row("WinAbout.Cons_AllRights", "en") << "All rights reserved.";
    row("WinAbout.Cons_AllRights", "de") << "Alle Rechte vorbehalten.";
}

void LocalizedTextsTest::winNewsTexts_data()
{
    addTextColumns();
    // Two-letter language codes, one per language, compared as plain text.
    row("WinNews.Cons_Lang", "fr") << "FR";
    row("WinNews.Cons_Lang", "en") << "EN";
    row("WinNews.Cons_Lang", "de") << "DE";
    row("WinNews.Cons_Title", "fr") << "La meilleure version jamais conçue !";
    row("WinNews.Cons_Title", "en") << "The best version we have ever made!";
    row("WinNews.Cons_Title", "de") << "Die beste Version, die es je gab!";
    row("WinNews.Cons_Msg1", "fr") << "Aidez-nous à créer d'incroyables logiciels";
    row("WinNews.Cons_Msg1", "en") << "Help us make amazing software";
    row("WinNews.Cons_Msg1", "de") << "Helfen Sie uns, tolle Software zu machen";
    row("WinNews.Cons_Msg2", "fr") << "Vous aimez ce logiciel, nous aussi. Nous sommes fiers de pouvoir vous proposer gratuitement un logiciel de qualité qui évolue depuis 2011 sans publicité ni collecte de vos informations! Le seul revenu que nous ayons provient de ZR Kairex, alors pensez à nous en soutenant la version PRO... MERCI BEAUCOUP!";
    row("WinNews.Cons_Msg2", "en") << "You like this software, and so do we. We are proud to offer you, free of charge, quality software that has kept growing since 2011 with no advertising and without collecting any of your data! Our only income comes from ZR Kairex, so please think of us and support the PRO version... THANK YOU VERY MUCH!";
    row("WinNews.Cons_Msg2", "de") << "Ihnen gefällt diese Software, uns auch. Wir sind stolz darauf, Ihnen kostenlos eine hochwertige Software anzubieten, die seit 2011 ohne Werbung und ohne das Sammeln Ihrer Daten weiterentwickelt wird! Unsere einzige Einnahme ist ZR Kairex, denken Sie also an uns und unterstützen Sie die PRO-Version... VIELEN DANK!";
    // The French lines on colours and on the mini window end in a space before the newline, while
    // the English and German ones do not. All three texts end with a newline, and each is compared
    // exactly.
    row("WinNews.Cons_Msg3", "fr") << "✓  Utilisez jusqu'à 10 Timers simultanément\n"
            "✓  Passez en mode \"Timer\" ou en mode \"Alarme\"\n"
            "✓  Choisissez entre un affichage \"normal\",\n"
            "    \"plein écran\" ou \"toujours visible\"\n"
            "✓  Utilisez les fonctions: count over, loop, link to\n"
            "✓  Personnalisez le titre et le message d'alerte\n"
            "✓  Personnalisez l’arrière plan avec plus de 25 couleurs \n"
            "✓  Ajoutez vos propres image de fond d’écran\n"
            "✓  Ajoutez vos propres sons d'alarme\n"
            "✓  Réglez le volume de l’alarme\n"
            "✓  Répétez l’alarme en boucle\n"
            "✓  Affichez le temps restant dans une mini fenêtre séparée \n"
            "✓  Traduit en FR, DE, EN, IT, ES, RU, CN et JP\n";
    row("WinNews.Cons_Msg3", "en") << "✓  Run up to 10 timers at the same time\n"
            "✓  Switch between “Timer” and “Alarm” mode\n"
            "✓  Choose a “normal”, “full screen”\n"
            "    or “always on top” display\n"
            "✓  Use the count over, loop and link to functions\n"
            "✓  Customize the title and the alert message\n"
            "✓  Customize the background with over 25 colors\n"
            "✓  Add your own background pictures\n"
            "✓  Add your own alarm sounds\n"
            "✓  Set the alarm volume\n"
            "✓  Repeat the alarm in a loop\n"
            "✓  Show the time left in a separate mini window\n"
            "✓  Translated into FR, DE, EN, IT, ES, RU, CN and JP\n";
    row("WinNews.Cons_Msg3", "de") << "✓  Bis zu 10 Timer gleichzeitig verwenden\n"
            "✓  Modus „Timer“ oder „Wecker“ wählen\n"
            "✓  Anzeige wählen: „normal“, „Vollbild“\n"
            "    oder „immer im Vordergrund“\n"
            "✓  Funktionen nutzen: count over, loop, link to\n"
            "✓  Titel und Alarmmeldung anpassen\n"
            "✓  Hintergrund mit über 25 Farben gestalten\n"
            "✓  Eigene Hintergrundbilder hinzufügen\n"
            "✓  Eigene Alarmtöne hinzufügen\n"
            "✓  Alarmlautstärke einstellen\n"
            "✓  Alarm in Schleife wiederholen\n"
            "✓  Restzeit in einem eigenen Mini-Fenster zeigen\n"
            "✓  Übersetzt in FR, DE, EN, IT, ES, RU, CN und JP\n";
    row("WinNews.Cons_Msg4", "fr") << "Offre spéciale jusqu'au 31 décembre 2019 !";
    row("WinNews.Cons_Msg4", "en") << "Special offer until December 31, 2019!";
    row("WinNews.Cons_Msg4", "de") << "Sonderangebot bis zum 31. Dezember 2019!";
}

// One row for each key and each table language, so with the en and de tables there are twice as
// many rows as keys.
void LocalizedTextsTest::everyKeyHasATextInEveryTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    for (const QString& key : everyKey()) {
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(key + QLatin1Char(' ') + language)) << key << language;
    }
}

// For each key and table language, the entry must exist, be finished and not empty, be made from
// the program's French, and match the compiled table.
void LocalizedTextsTest::everyKeyHasATextInEveryTable()
{
    QFETCH(QString, key);
    QFETCH(QString, language);
    // The file is read afresh for each row, so every row reports on the file as it is on disk.
    const QMap<QString, Entry> table = readTable(language);
    QVERIFY2(table.contains(key), qPrintable(QStringLiteral("missing from zrtimer_%1.ts").arg(language)));
    const Entry entry = table.value(key);
    // trimmed() makes a translation of only spaces or newlines count as empty.
    QVERIFY2(!entry.translation.trimmed().isEmpty(), "empty translation");
    // Any type attribute, such as unfinished, obsolete or vanished, marks the entry as not done; a
    // finished entry has none.
    QVERIFY2(entry.type.isEmpty(), qPrintable(QStringLiteral("translation marked %1").arg(entry.type)));
    // The translator works from the French the program shows.
    if (const LocalizedConstant* c = constant(key))
        QCOMPARE(entry.source, c->french());
    else
        QCOMPARE(entry.source, readTable(QStringLiteral("en")).value(key).source);
    // The compiled table in the bundle says the same.
    QCOMPARE(platform::localizedText(key, QString(), language), entry.translation);
}

// One row for each table language; French has no file to check.
void LocalizedTextsTest::everyTableEntryBelongsToAConstant_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void LocalizedTextsTest::everyTableEntryBelongsToAConstant()
{
    QFETCH(QString, language);
    const QMap<QString, Entry> table = readTable(language);
    // An unreadable or malformed file reads as empty, so this fails on it instead of passing with
    // nothing to check.
    QVERIFY(!table.isEmpty());
    const QStringList keys = everyKey();
    // The reverse of everyKeyHasATextInEveryTable: together they make the file's ids and the
    // constants' keys the same set.
    for (const QString& key : table.keys())
        QVERIFY2(keys.contains(key), qPrintable(key + QStringLiteral(" belongs to no constant")));
}

void LocalizedTextsTest::noKeyIsDefinedTwice()
{
    // removeDuplicates drops repeats in place, so a smaller size means some key appears twice; for
    // keys a, b, a the count is 3 and the size afterwards is 2.
    QStringList keys = everyKey();
    const qsizetype count = keys.size();
    keys.removeDuplicates();
    QCOMPARE(keys.size(), count);
}

// Expands to main(), which sets up the application as the macro describes and runs every slot of
// this class. The moc include after it is needed because the Q_OBJECT class is declared in this
// file.
ZR_TEST_MAIN(LocalizedTextsTest)
#include "LocalizedTextsTest.moc"
