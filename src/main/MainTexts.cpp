/*
 * Holds the main window's interface texts, each under a key paired with its French text, and has
 * every Cons_ method of Main return its own constant's text for the argument l.
 */
#include "main/Main.h"

#include "platform/LocalizedConstant.h"

namespace {
using platform::LocalizedConstant;

// The constants sit in an unnamed namespace, so only the accessors below reach them; each key
// joins the class name and the matching accessor's name with a dot, and the two must be kept in
// step when one is renamed.
const LocalizedConstant kHelp("Main.Cons_Help", "Aide");
const LocalizedConstant kHours("Main.Cons_Hours", "Heures");
const LocalizedConstant kMinutes("Main.Cons_Minutes", "Minutes");
const LocalizedConstant kLang("Main.Cons_Lang", "2");
const LocalizedConstant kNone("Main.Cons_None", "Aucun");
const LocalizedConstant kAbout("Main.Cons_About", "A propos de ZR Timer");
const LocalizedConstant kWebSite("Main.Cons_WebSite", "ZR Timer sur le Web");
const LocalizedConstant kFile("Main.Cons_File", "Fichier");
const LocalizedConstant kHelpItem("Main.Cons_HelpItem", "Guide de l\u2019utilisateur");
const LocalizedConstant kAlarmSound("Main.Cons_AlarmSound", "Sons d'alarmes");
const LocalizedConstant kSeconds("Main.Cons_Seconds", "Secondes");
const LocalizedConstant kShowSeconds("Main.Cons_ShowSeconds", "Afficher les secondes");
const LocalizedConstant kHideSeconds("Main.Cons_HideSeconds", "Masquer les secondes");
const LocalizedConstant kShowDockIcon("Main.Cons_ShowDockIcon",
                                      "Afficher le plus petit compte \u00e0 rebours dans l'ic\u00f4ne du Dock");
const LocalizedConstant kLockUnlock("Main.Cons_LockUnlock", "Verrouiller/d\u00e9verrouiller la fen\u00eatre");
} // namespace

// Each accessor passes l on unchanged to its constant's text() and keeps no state of its own.
QString Main::Cons_Help(const QString& l) { return kHelp.text(l); }
QString Main::Cons_Hours(const QString& l) { return kHours.text(l); }
QString Main::Cons_Minutes(const QString& l) { return kMinutes.text(l); }
QString Main::Cons_Lang(const QString& l) { return kLang.text(l); }
QString Main::Cons_None(const QString& l) { return kNone.text(l); }
QString Main::Cons_About(const QString& l) { return kAbout.text(l); }
QString Main::Cons_WebSite(const QString& l) { return kWebSite.text(l); }
QString Main::Cons_File(const QString& l) { return kFile.text(l); }
QString Main::Cons_HelpItem(const QString& l) { return kHelpItem.text(l); }
QString Main::Cons_AlarmSound(const QString& l) { return kAlarmSound.text(l); }
QString Main::Cons_Seconds(const QString& l) { return kSeconds.text(l); }
QString Main::Cons_ShowSeconds(const QString& l) { return kShowSeconds.text(l); }
QString Main::Cons_HideSeconds(const QString& l) { return kHideSeconds.text(l); }
QString Main::Cons_ShowDockIcon(const QString& l) { return kShowDockIcon.text(l); }
QString Main::Cons_LockUnlock(const QString& l) { return kLockUnlock.text(l); }
