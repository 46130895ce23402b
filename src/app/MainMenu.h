#pragma once

#include "platform/Menu.h"

// The application's one menu bar: File and Help, built item by item. The
// main, help and About windows install the same instance.
class MainMenu : public platform::MenuBar {
    Q_OBJECT
public:
    static MainMenu& instance();

private:
    MainMenu();
    void Untitled0(); // the File menu
    void Untitled1(); // the Help menu
};
