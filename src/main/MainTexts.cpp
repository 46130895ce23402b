#include "main/Main.h"

#include "platform/System.h"

namespace {
QString lookUp(const char* name, const char* french, const QString& language)
{
    return platform::localizedConstant("Main", name, french, language);
}
} // namespace

QString Main::Cons_Help(const QString& l) { return lookUp("Cons_Help", "Aide", l); }
QString Main::Cons_Hours(const QString& l) { return lookUp("Cons_Hours", "Heures", l); }
QString Main::Cons_Minutes(const QString& l) { return lookUp("Cons_Minutes", "Minutes", l); }
QString Main::Cons_Lang(const QString& l) { return lookUp("Cons_Lang", "2", l); }
QString Main::Cons_None(const QString& l) { return lookUp("Cons_None", "Aucun", l); }
QString Main::Cons_About(const QString& l) { return lookUp("Cons_About", "A propos de ZR Timer", l); }
QString Main::Cons_WebSite(const QString& l) { return lookUp("Cons_WebSite", "ZR Timer sur le Web", l); }
QString Main::Cons_File(const QString& l) { return lookUp("Cons_File", "Fichier", l); }
QString Main::Cons_HelpItem(const QString& l)
{
    return lookUp("Cons_HelpItem", "Guide de l\u2019utilisateur", l);
}
QString Main::Cons_AlarmSound(const QString& l) { return lookUp("Cons_AlarmSound", "Sons d'alarmes", l); }
QString Main::Cons_Seconds(const QString& l) { return lookUp("Cons_Seconds", "Secondes", l); }
QString Main::Cons_ShowSeconds(const QString& l)
{
    return lookUp("Cons_ShowSeconds", "Afficher les secondes", l);
}
QString Main::Cons_HideSeconds(const QString& l)
{
    return lookUp("Cons_HideSeconds", "Masquer les secondes", l);
}
QString Main::Cons_ShowDockIcon(const QString& l)
{
    return lookUp("Cons_ShowDockIcon",
                  "Afficher le plus petit compte \u00e0 rebours dans l'ic\u00f4ne du Dock", l);
}
QString Main::Cons_LockUnlock(const QString& l)
{
    return lookUp("Cons_LockUnlock", "Verrouiller/d\u00e9verrouiller la fen\u00eatre", l);
}
