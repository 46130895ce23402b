#pragma once

#include "windows/PictureWindow.h"

// The quick help: for now the annotated picture of the main window. While
// it is open the main window knows it, and its help button shows it.
class WinHelp : public PictureWindow, public platform::SingleInstance<WinHelp> {
    Q_OBJECT
public:
    WinHelp();

    static void Show();
    static void Close();

    static QString Cons_Help(const QString& language = QString());

protected:
    void opened() override;
    void closing() override;
};
