#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

class ApplicationBus;
struct Launch;
class MenuBar;
class QuitSignals;
class Window;

// The framework's application object: one per process, with its open,
// activate and deactivate events and a catch-all for every exception that
// would otherwise cross Qt's event dispatch.
class Application : public QObject {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* instance();

    // Raises the open event, then makes the default window and runs the loop;
    // returns at once when start-up left no window open. A launch while the
    // program already runs in the session hands its command line over to
    // that instance and returns 0 before anything else; 1, with a line on
    // the standard error, when that instance claimed it but did not confirm
    // it in time. SIGTERM, SIGINT and SIGHUP, caught from main's start on
    // (catchQuitSignals), end the process at once until the window is open,
    // and then quit as quit() does once the loop runs.
    int run(const std::function<void()>& openDefaultWindow);

    void setQuitOnLastWindowClosed(bool quit);
    // Closes every window first, so that their close events run.
    void quit();

    MenuBar* menuBar() const { return menuBar_; }
    void setMenuBar(MenuBar* menuBar) { menuBar_ = menuBar; }

    // Why no window can be opened, in one line: none of the platforms Qt
    // would try, by the environment and the program's arguments, has an
    // installed plugin and a display that answers. Empty when one has, or
    // is a platform that needs no display. Asked before the application is
    // made, which would abort; an X display found stays connected until the
    // application has connected.
    static QString missingDisplay(int argc, char** argv);

    // The user's application-data folder: the XDG configuration home.
    static QString applicationDataFolder();

    // The program's arguments as one text, Qt's own options already taken out.
    QString commandLine() const;
    QString longVersion() const;
    void setLongVersion(const QString& version);
    // The program's name, which the desktop shows for a window without a
    // title of its own.
    void setDisplayName(const QString& name);
    QString displayName() const { return displayName_; }
    // The installed desktop entry's name, without ".desktop".
    void setDesktopEntry(const QString& id);

    int windowCount() const;
    Window* window(int index) const;

    // Called at the dispatch boundary when an exception escapes a handler.
    void handleUnhandledException();
    // Runs step; an exception that escapes it goes to the catch-all above.
    void guarded(const std::function<void()>& step);

protected:
    virtual void opened() {}
    virtual bool unhandledException() { return true; }
    virtual void activated() {}
    virtual void deactivated() {}
    // Whether a later launch may hand over now: false while the program
    // closes, and the launch then runs alone.
    virtual bool reopenable() const { return true; }
    // A later launch in the session, with its command line (empty for a
    // plain one), has handed over to this instance and ends. The windows
    // activated meanwhile come forward as that launch's doing.
    virtual void reopened(const QString& /*commandLine*/) {}

private:
    void takeLaunch(const Launch& launch);

    MenuBar* menuBar_ = nullptr;
    QString displayName_;
    // The launcher's grant to this process, read before Qt takes it.
    QString startupId_;
    QString activationToken_;
    class Core;
    std::unique_ptr<Core> core_;
    std::unique_ptr<QuitSignals> quitSignals_;
    // Goes before the application it answers for.
    std::unique_ptr<ApplicationBus> bus_;
};

} // namespace platform
