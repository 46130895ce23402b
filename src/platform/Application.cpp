#include "Application.h"

#include "Window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {
Application* runningApplication = nullptr;

// On X11, Qt hands repaints over through shared memory and, before the next
// paint may touch the image again, waits for the server's answer: a round
// trip that wakes two of the program's threads at every repaint. Counting
// repaints a few figures once a second; they cost less sent with the rest of
// the second's requests in one write. Qt reads the choice while it connects;
// a choice made in the environment holds, and programs started from here (a
// browser) inherit nothing of ours.
class RepaintsOverTheConnection {
public:
    RepaintsOverTheConnection()
    {
        if (!chosen_)
            qputenv(kVariable, "1");
    }
    ~RepaintsOverTheConnection()
    {
        if (!chosen_)
            qunsetenv(kVariable);
    }
    RepaintsOverTheConnection(const RepaintsOverTheConnection&) = delete;
    RepaintsOverTheConnection& operator=(const RepaintsOverTheConnection&) = delete;

private:
    static constexpr const char* kVariable = "QT_XCB_NO_MITSHM";
    const bool chosen_ = qEnvironmentVariableIsSet(kVariable);
};
} // namespace

// QApplication with the one catch-all: an exception that leaves an event
// handler ends that handler, and the program goes on.
class Application::Core final : public QApplication {
public:
    Core(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (runningApplication)
                runningApplication->handleUnhandledException();
            return false;
        }
    }
};

Application::Application(int& argc, char** argv)
{
    {
        const RepaintsOverTheConnection whileConnecting;
        core_ = new Core(argc, argv);
    }
    runningApplication = this;
    connect(core_, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            activated();
        else if (state == Qt::ApplicationInactive)
            deactivated();
    });
}

Application::~Application()
{
    runningApplication = nullptr;
    delete core_;
}

Application* Application::instance()
{
    return runningApplication;
}

int Application::run(const std::function<void()>& openDefaultWindow)
{
    // Start-up is covered like event dispatch: an exception ends its step.
    guarded([this] { opened(); });
    guarded(openDefaultWindow);
    // Without a window there is nothing to wait for.
    if (Window::openWindows().isEmpty())
        return 1;
    return core_->exec();
}

void Application::guarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        handleUnhandledException();
    }
}

void Application::setQuitOnLastWindowClosed(bool quit)
{
    QGuiApplication::setQuitOnLastWindowClosed(quit);
}

void Application::quit()
{
    const QList<Window*> open = Window::openWindows();
    for (Window* window : open)
        window->close();
    QCoreApplication::quit();
}

QString Application::applicationDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

QString Application::commandLine() const
{
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

QString Application::longVersion() const
{
    return QCoreApplication::applicationVersion();
}

// Kept out of Qt, which would append it to every window's title.
void Application::setDisplayName(const QString& name)
{
    displayName_ = name;
}

void Application::setDesktopEntry(const QString& id)
{
    // Wayland compositors match the window to the installed desktop entry
    // by it; X11 window managers by the window class.
    QGuiApplication::setDesktopFileName(id);
}

void Application::setLongVersion(const QString& version)
{
    QCoreApplication::setApplicationVersion(version);
}

int Application::windowCount() const
{
    return int(Window::openWindows().size());
}

Window* Application::window(int index) const
{
    const QList<Window*>& open = Window::openWindows();
    return index >= 0 && index < open.size() ? open.at(index) : nullptr;
}

void Application::handleUnhandledException()
{
    unhandledException();
}

} // namespace platform
