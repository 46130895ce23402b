#pragma once

#include "platform/Window.h"

#include <QString>

// The main window: the home of the countdown. One instance, made on first use.
class Main : public platform::Window, public platform::SingleInstance<Main> {
    Q_OBJECT
public:
    Main();
    ~Main() override;

    // Localized texts of the class: key "Main.Cons_…", French by default.
    // An empty language asks for the user's own.
    static QString Cons_Help(const QString& language = QString());
    static QString Cons_Hours(const QString& language = QString());
    static QString Cons_Minutes(const QString& language = QString());
    static QString Cons_Lang(const QString& language = QString());
    static QString Cons_None(const QString& language = QString());
    static QString Cons_About(const QString& language = QString());
    static QString Cons_WebSite(const QString& language = QString());
    static QString Cons_File(const QString& language = QString());
    static QString Cons_HelpItem(const QString& language = QString());
    static QString Cons_AlarmSound(const QString& language = QString());
    static QString Cons_Seconds(const QString& language = QString());
    static QString Cons_ShowSeconds(const QString& language = QString());
    static QString Cons_HideSeconds(const QString& language = QString());
    static QString Cons_ShowDockIcon(const QString& language = QString());
    static QString Cons_LockUnlock(const QString& language = QString());

private:
    void Layout();
};
