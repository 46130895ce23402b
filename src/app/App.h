#pragma once

#include "app/ZRBundleVersion.h"
#include "platform/Application.h"
#include "platform/Picture.h"

#include <memory>

// The program's application object: prepares the data folder, the version
// and the shared pictures before the main window opens.
class App : public platform::Application {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The running application object, or null outside the program (tests).
    static App* instance();

    // The data folder "VemoraSoftware/Timer" in the user's application-data
    // folder; empty when it is missing and could not be made.
    QString AppPath;
    std::unique_ptr<ZRBundleVersion> ZRVersion;

    void UpdateWindows();
    static platform::PicturePtr SubLabelMask();
    // The window background and label plate the main window draws.
    static void makeSharedPictures();
    // Opens the main window. The application icon follows its first frame:
    // the largest picture decoded at start, which that frame does not show.
    static void openMainWindow();

protected:
    void opened() override;
    bool unhandledException() override;
    void activated() override;
    void deactivated() override;
    bool reopenable() const override;
    void reopened(const QString& commandLine) override;
};

// Finds or makes "VemoraSoftware/Timer" inside the application-data folder;
// returns it, or an empty text when the base is missing or a folder cannot be made.
QString findOrMakeDataFolder(const QString& applicationDataFolder);
