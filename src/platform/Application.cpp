#include "Application.h"

#include "ApplicationBus.h"
#include "Plugins.h"
#include "QuitSignals.h"
#include "Translations.h"
#include "Wayland.h"
#include "Window.h"
#include "X11.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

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

// Where a Wayland session is named, Qt tries its Wayland plugin first.
bool waylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// Wayland lets no client place its window, keep it on top, lay a band across
// the screen or draw its task-bar icon. The session's X server does: where
// one is named on a Wayland session and the user chose no platform, the
// program asks for X11 first, Wayland staying the fallback should it not
// answer.
constexpr char kX11First[] = "xcb;wayland";

bool x11FirstWanted()
{
    return waylandSession() && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Qt's options that choose the display, read from the command line as Qt
// reads them, each also with two dashes, the last of each holding:
// -platform (over QT_QPA_PLATFORM, even empty), -platformpluginpath (over
// QT_QPA_PLATFORM_PLUGIN_PATH) and its X11 plugin's -display (over DISPLAY).
struct DisplayOptions {
    std::optional<QByteArray> platform;
    std::optional<QString> platformPluginPath;
    QByteArray x11Display;
};

DisplayOptions displayOptions(int argc, char** argv)
{
    DisplayOptions options;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray option(argv[i]);
        if (option.startsWith("--"))
            option.remove(0, 1);
        if (option == "-platform")
            options.platform = argv[++i];
        else if (option == "-platformpluginpath")
            options.platformPluginPath = QString::fromLocal8Bit(argv[++i]);
        else if (option == "-display")
            options.x11Display = argv[++i];
    }
    return options;
}

// The platforms Qt tries in turn, each until one opens: those the command
// line names, else QT_QPA_PLATFORM where not empty, else the program's own
// choice, else Qt's order: Wayland first on a Wayland session, then X11.
QString platformChoice(const std::optional<QByteArray>& commandLineChoice)
{
    if (commandLineChoice)
        return QString::fromLocal8Bit(*commandLineChoice);
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && x11FirstWanted())
        return QLatin1String(kX11First);
    return QLatin1String(waylandSession() ? "wayland;xcb" : "xcb");
}

// The plugin names in a choice, read as Qt reads them: the platforms are
// separated by ';', each is its name followed by its plugin's arguments
// after ':' ("xcb:arg=1"), empty parts are passed over (":xcb" names xcb),
// the case does not count and a space is part of the name.
QStringList platformNames(const QString& choice)
{
    QStringList names;
    for (const QString& platform : choice.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList nameAndArguments = platform.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!nameAndArguments.isEmpty())
            names.append(nameAndArguments.first().toLower());
    }
    return names;
}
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
        const ChoiceWhileConnecting x11WhereAvailable("QT_QPA_PLATFORM", kX11First, x11FirstWanted());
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
    switch (bus_->handOver(QGuiApplication::desktopFileName(), {commandLine(), startupId_, activationToken_})) {
    case ApplicationBus::Outcome::HandedOver:
        return 0;
    case ApplicationBus::Outcome::Unconfirmed:
        std::fprintf(stderr, "%s: the running instance claimed this launch but did not confirm it in time: "
                             "it may not apply it\n",
                     qPrintable(QCoreApplication::applicationName()));
        return 1;
    case ApplicationBus::Outcome::RunsAlone:
        break;
    }
    // Start-up is covered like event dispatch: an exception ends its step.
    guarded([this] { opened(); });
    guarded(openDefaultWindow);
    // Without a window there is nothing to wait for.
    if (Window::openWindows().isEmpty())
        return 1;
    // Only now: until the window is open there is nothing to save, and a
    // quit signal ends the process at once; from now on it closes the
    // windows, which save, once the loop runs.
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

// Qt aborts, with advice to reinstall the program, when no platform it tries
// opens: the displays named are gone (a terminal outlived its session), none
// is named, or the platform's name is mistyped.
QString Application::missingDisplay(int argc, char** argv)
{
    const DisplayOptions options = displayOptions(argc, argv);
    const QString choice = platformChoice(options.platform);
    const QStringList names = platformNames(choice);
    if (names.isEmpty())
        return QStringLiteral("no platform named in \"%1\"").arg(choice);
    const QStringList installed = plugins::platformKeys(
        options.platformPluginPath.value_or(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")));
    QStringList unanswered;
    for (const QString& name : names) {
        if (!installed.contains(name)) {
            unanswered.append(QStringLiteral("platform \"%1\" (no such plugin)").arg(name));
        } else if (name == QLatin1String("xcb")) {
            const QByteArray display = options.x11Display.isEmpty() ? qgetenv("DISPLAY") : options.x11Display;
            if (display.isEmpty())
                continue;
            checkedDisplay() = x11::connectTo(display.constData());
            if (checkedDisplay())
                return QString();
            unanswered.append(QStringLiteral("display %1").arg(QString::fromLocal8Bit(display)));
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (wayland::answers())
                return QString();
            unanswered.append(QStringLiteral("Wayland display %1").arg(QString::fromLocal8Bit(wayland::displayName())));
        } else {
            // Another kind (offscreen, VNC) is Qt's to judge.
            return QString();
        }
    }
    if (unanswered.isEmpty())
        return QStringLiteral("no display to open the window on (set DISPLAY)");
    unanswered.removeDuplicates();
    return QStringLiteral("cannot open %1").arg(unanswered.join(QLatin1String(" or ")));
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
