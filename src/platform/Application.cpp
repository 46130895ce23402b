#include "Application.h"

#include "ApplicationBus.h"
#include "QuitSignals.h"
#include "Translations.h"
#include "Window.h"
#include "X11.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {
Application* runningApplication = nullptr;

// The connection that found the display there, kept until Qt has made its
// own: a server without another client (a bare Xvfb) resets as the last one
// leaves, and refuses connections for that while.
x11::ConnectionPtr& checkedDisplay()
{
    static x11::ConnectionPtr connection(nullptr, &xcb_disconnect);
    return connection;
}

// A choice Qt reads from the environment while it connects to the display,
// made for that moment only: a choice made in the environment holds, and
// programs started from here (a browser) inherit nothing of ours.
class ChoiceWhileConnecting {
public:
    ChoiceWhileConnecting(const char* variable, const char* value, bool wanted = true)
        : variable_(variable), made_(wanted && !qEnvironmentVariableIsSet(variable))
    {
        if (made_)
            qputenv(variable_, value);
    }
    ~ChoiceWhileConnecting()
    {
        if (made_)
            qunsetenv(variable_);
    }
    ChoiceWhileConnecting(const ChoiceWhileConnecting&) = delete;
    ChoiceWhileConnecting& operator=(const ChoiceWhileConnecting&) = delete;

private:
    const char* const variable_;
    const bool made_;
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
    : startupId_(qEnvironmentVariable("DESKTOP_STARTUP_ID")),
      activationToken_(qEnvironmentVariable("XDG_ACTIVATION_TOKEN")),
      quitSignals_(std::make_unique<QuitSignals>()),
      bus_(std::make_unique<ApplicationBus>([this] { return reopenable(); },
                                            [this](const Launch& launch) { takeLaunch(launch); }))
{
    {
        // On X11, Qt hands repaints over through shared memory and, before
        // the next paint may touch the image again, waits for the server's
        // answer: a round trip that wakes two of the program's threads at
        // every repaint. Counting repaints a few figures once a second; they
        // cost less sent with the rest of the second's requests in one write.
        const ChoiceWhileConnecting repaintsOverTheConnection("QT_XCB_NO_MITSHM", "1");
        // On a Wayland session Qt takes its Wayland plugin where installed,
        // and Wayland lets no client place its window, keep it on top, lay a
        // band across the screen or draw its task-bar icon. The session's X
        // server does; Wayland stays the fallback should it not answer.
        const ChoiceWhileConnecting x11WhereAvailable("QT_QPA_PLATFORM", "xcb;wayland",
                                                      !qEnvironmentVariableIsEmpty("DISPLAY"));
        core_ = std::make_unique<Core>(argc, argv);
    }
    checkedDisplay().reset();
    runningApplication = this;
    Translations::installQtTexts();
    connect(core_.get(), &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            activated();
        else if (state == Qt::ApplicationInactive)
            deactivated();
    });
}

Application::~Application()
{
    runningApplication = nullptr;
}

Application* Application::instance()
{
    return runningApplication;
}

int Application::run(const std::function<void()>& openDefaultWindow)
{
    // Before the open event: a later launch leaves everything, the
    // program's files too, to the running instance.
    if (bus_->handedOver(QGuiApplication::desktopFileName(), {commandLine(), startupId_, activationToken_}))
        return 0;
    // Start-up is covered like event dispatch: an exception ends its step.
    guarded([this] { opened(); });
    guarded(openDefaultWindow);
    // Without a window there is nothing to wait for.
    if (Window::openWindows().isEmpty())
        return 1;
    // Only now: a quit before the loop runs would find no loop to end.
    connect(quitSignals_.get(), &QuitSignals::received, this, &Application::quit);
    quitSignals_->listen();
    return core_->exec();
}

void Application::takeLaunch(const Launch& launch)
{
    {
        const Window::LaunchActivation activation(launch.startupId);
        reopened(launch.commandLine);
    }
    // The launcher's busy cursor waits for this, since the launch that
    // started the sequence shows no window of its own.
    if (xcb_connection_t* c = x11::connection())
        x11::endStartup(c, launch.startupId);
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

// Qt aborts, with advice to reinstall the program, when the display it is to
// use is not there and it has nothing to fall back on: no Wayland session
// behind the X display, or the user's choice of X11 alone.
QString Application::missingDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11Only = platform.isEmpty() ? qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                            : platform == "xcb" || platform.startsWith("xcb:");
    if (!x11Only)
        return QString();
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display to open the window on (set DISPLAY)");
    checkedDisplay() = x11::connectTo(display.constData());
    if (!checkedDisplay())
        return QStringLiteral("cannot open display %1").arg(QString::fromLocal8Bit(display));
    return QString();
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
