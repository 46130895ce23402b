#pragma once

#include "windows/PictureWindow.h"

// The window about the paid edition: for now its promotional picture. While
// it is open the main window knows it; closing it brings the main window back.
class WinNews : public PictureWindow, public platform::SingleInstance<WinNews> {
    Q_OBJECT
public:
    WinNews();

    static void Show();
    static void Close();

protected:
    void opened() override;
    void closing() override;
};
