/*
 * Tests the main menu's tree, that it is a single shared instance, the texts behind the menu, how
 * shortcuts name their keys per language, and that a localized table overrides a text. describe
 * turns an item into one line of the form name|kind|text, followed by |shortcut and |#index when
 * present. flatten walks the tree depth first with one space of indent per level, so the whole
 * menu compares as a single list of strings. The shortcut test switches the desktop language and
 * builds a real QMenu from the tree. It restores French before comparing.
 */
#include "TestMain.h"

#include "app/MainMenu.h"
#include "main/Main.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "windows/WinHelp.h"

#include <QAction>
#include <QMenu>

using platform::MenuItem;

namespace {
QString describe(const MenuItem& item)
{
    // The separator test comes first, so a separator reads "separator" whatever kind it also has.
    QString kind = item.isSeparator() ? QStringLiteral("separator")
                   : item.kind() == MenuItem::Kind::Quit ? QStringLiteral("quit")
                   : item.kind() == MenuItem::Kind::ApplicationItem ? QStringLiteral("app")
                   : item.kind() == MenuItem::Kind::Menu ? QStringLiteral("menu")
                                                           : QStringLiteral("item");
    QString line = item.name() + QLatin1Char('|') + kind + QLatin1Char('|') + item.text();
    if (!item.shortcut().isEmpty())
        line += QLatin1Char('|') + item.shortcut();
    // Only items with an index of 0 or more get "#n"; in the expected tree that is the sound item
    // alone.
    if (item.index() >= 0)
        line += QStringLiteral("|#%1").arg(item.index());
    return line;
}

void flatten(const MenuItem& menu, int depth, QStringList& out)
{
    // Each item is listed right before its children. For example, FileMenu is at depth 0, "
    // FileSoundMenu" at depth 1, and "  FileSoundItem|item|Untitled|#0" at depth 2.
    for (int i = 0; i < menu.count(); ++i) {
        out << QString(depth, QLatin1Char(' ')) + describe(*menu.item(i));
        flatten(*menu.item(i), depth + 1, out);
    }
}
} // namespace

class MainMenuTest : public QObject {
    Q_OBJECT
private slots:
    void treeInOrder();
    void oneSharedInstance();
    void texts_data();
    void texts();
    void shortcutsNameTheKeysAsTheHelpDoes_data();
    void shortcutsNameTheKeysAsTheHelpDoes();
    void textsFollowALocalizedTable();
};

void MainMenuTest::treeInOrder()
{
    QStringList tree;
    flatten(MainMenu::instance(), 0, tree);
    // The tests' desktop is French, so the texts are French. The quit item keeps its own "&Quit"
    // text, and the about item has the application kind.
    const QStringList expected{
        "FileMenu|menu|Fichier",
        " FileStart|item|Start",
        " FileStop|item|Stop",
        " UntitledSeparator|separator|-",
        " FileSoundMenu|menu|Sons d'alarmes",
        "  FileSoundItem|item|Untitled|#0",
        " FileShowSeconds|item|Afficher les secondes|Cmd+S",
        " WindowLock|item|Verrouiller/d\u00e9verrouiller la fen\u00eatre|Cmd+L",
        " UntitledSeparator0|separator|-",
        " FileDockIcon|item|Afficher le plus petit compte \u00e0 rebours dans l'ic\u00f4ne du Dock",
        " FileQuit|quit|&Quit|Cmd+Q",
        "HelpMenu|menu|Aide",
        " HelpAbout|app|A propos de ZR Timer",
        " HelpOnWeb|item|ZR Timer sur le Web",
        " HelpUserGuide|item|Guide de l\u2019utilisateur|Cmd+?",
        " UntitledSeparator1|separator|-",
        " HelpKairex|item|Vemora Kairex",
    };
    QCOMPARE(tree, expected);
}

void MainMenuTest::oneSharedInstance()
{
    QCOMPARE(&MainMenu::instance(), &MainMenu::instance());
    // Exactly two top-level entries, the file menu and the help menu.
    QCOMPARE(MainMenu::instance().count(), 2);
}

void MainMenuTest::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Help") << Main::Cons_Help() << "Aide";
    QTest::newRow("Hours") << Main::Cons_Hours() << "Heures";
    QTest::newRow("Minutes") << Main::Cons_Minutes() << "Minutes";
    // Compared like the other texts, although it is the table's own value rather than a shown
    // word.
    QTest::newRow("Lang") << Main::Cons_Lang() << "2";
    QTest::newRow("None") << Main::Cons_None() << "Aucun";
    QTest::newRow("About") << Main::Cons_About() << "A propos de ZR Timer";
    QTest::newRow("WebSite") << Main::Cons_WebSite() << "ZR Timer sur le Web";
    QTest::newRow("File") << Main::Cons_File() << "Fichier";
    QTest::newRow("HelpItem") << Main::Cons_HelpItem() << "Guide de l\u2019utilisateur";
    QTest::newRow("AlarmSound") << Main::Cons_AlarmSound() << "Sons d'alarmes";
    QTest::newRow("Seconds") << Main::Cons_Seconds() << "Secondes";
    QTest::newRow("ShowSeconds") << Main::Cons_ShowSeconds() << "Afficher les secondes";
    QTest::newRow("HideSeconds") << Main::Cons_HideSeconds() << "Masquer les secondes";
    QTest::newRow("ShowDockIcon") << Main::Cons_ShowDockIcon()
                                  << "Afficher le plus petit compte \u00e0 rebours dans l'ic\u00f4ne du Dock";
    QTest::newRow("LockUnlock") << Main::Cons_LockUnlock() << "Verrouiller/d\u00e9verrouiller la fen\u00eatre";
}

void MainMenuTest::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
    // Precomposed accents, as typed: a decomposed "e" + accent would compare equal on screen only.
    QCOMPARE(text, text.normalized(QString::NormalizationForm_C));
}

void MainMenuTest::shortcutsNameTheKeysAsTheHelpDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("French") << "fr" << "Ctrl+S";
    QTest::newRow("English") << "en" << "Ctrl+S";
    QTest::newRow("German") << "de" << "Strg+S";
}

// The menu shows the shortcut as Qt names its keys in the program's
// language; the help's keyboard tips name the same keys ("STRG-S").
void MainMenuTest::shortcutsNameTheKeysAsTheHelpDoes()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    // Qt's key names follow the installed Qt texts, so the language is set and those texts are
    // installed before the menu is filled.
    platform::Translations::setDesktopLanguagesForTesting(QStringList{language});
    platform::Translations::installQtTexts();
    QMenu menu;
    const QHash<QAction*, MenuItem*> items = platform::fillQMenu(menu, MainMenu::instance());
    // fillQMenu maps each QAction to its MenuItem, and key() looks the action up by item. It
    // yields null if no action was made for show-seconds.
    const QAction* showSeconds = items.key(MainMenu::instance().find(QStringLiteral("FileShowSeconds")));
    QVERIFY(showSeconds);
    // NativeText gives the key names as a user sees them, for example "Strg+S" under German.
    const QString text = showSeconds->shortcut().toString(QKeySequence::NativeText);
    // French is restored before any check can fail, so a failing row cannot leave the later rows
    // and tests in another language.
    platform::Translations::setDesktopLanguagesForTesting(QStringList{QStringLiteral("fr")});
    platform::Translations::installQtTexts();
    QCOMPARE(text, shown);
    // "Ctrl+S" becomes "Ctrl-S", the form searched for in that language's help tip with case
    // ignored, so "STRG-S" matches "Strg-S".
    const QString tip = QString(text).replace(QLatin1Char('+'), QLatin1Char('-'));
    QVERIFY2(WinHelp::Cons_TipMsg(language).contains(tip, Qt::CaseInsensitive), qPrintable(tip));
}

void MainMenuTest::textsFollowALocalizedTable()
{
    // Only Main.Cons_Help gets an English entry. The file text has none and stays French, which
    // shows that only the listed keys are replaced.
    platform::setLocalizedTable(QStringLiteral("en"), {{QStringLiteral("Main.Cons_Help"), QStringLiteral("Help")}});
    QCOMPARE(Main::Cons_Help(QStringLiteral("en")), QStringLiteral("Help"));
    QCOMPARE(Main::Cons_File(QStringLiteral("en")), QStringLiteral("Fichier"));
}

ZR_TEST_MAIN(MainMenuTest)
#include "MainMenuTest.moc"
