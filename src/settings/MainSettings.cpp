// The main window's settings: the file it reads when it opens and writes
// when it closes, and the duration block of the command line.
#include "main/Main.h"

#include "app/App.h"
#include "controls/ZRButtonSS.h"
#include "controls/ZRValueScroll.h"
#include "platform/System.h"
#include "settings/CommandLineBlock.h"
#include "settings/ConfigurationFile.h"

#include <QDir>
#include <algorithm>

namespace {

QString& folderWithoutApplication()
{
    static QString folder;
    return folder;
}

QString& commandLineWithoutApplication()
{
    static QString commandLine;
    return commandLine;
}

QString settingsFolder()
{
    return App::instance() ? App::instance()->AppPath : folderWithoutApplication();
}

// Empty when there is no data folder.
QString configurationPath()
{
    const QString folder = settingsFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(kConfigurationFileName));
}

QString programCommandLine()
{
    const platform::Application* application = platform::Application::instance();
    return application ? application->commandLine() : commandLineWithoutApplication();
}

QString longVersion()
{
    const platform::Application* application = platform::Application::instance();
    return application ? application->longVersion() : QString();
}

QList<QRect> availableAreas()
{
    QList<QRect> areas;
    for (const platform::Screen& screen : platform::screens())
        areas.append(screen.available);
    return areas;
}

// A stored or typed number may lie anywhere in 64 bits; the picker only
// shows its own range.
void setPicker(ZRValueScroll& picker, std::optional<qint64> value)
{
    if (value)
        picker.Set(std::max<qint64>(0, std::min(*value, picker.maxValue)));
}

void applyStoredSettings(Main& main, const Settings& stored)
{
    if (stored.MainFrame) {
        main.WinLeftMemo = stored.MainFrame->left;
        main.WinTopMemo = stored.MainFrame->top;
    }
    setPicker(*main.ZRScrollHour, stored.LastHours);
    setPicker(*main.ZRScrollMinute, stored.LastMinutes);
    setPicker(*main.ZRScrollSecond, stored.LastSecondes);
    main.SoundSelect = stored.SoundSelect.value_or(main.SoundSelect);
    main.ShowSeconds = stored.ShowSeconds.value_or(main.ShowSeconds);
    main.ShowDockIcon = stored.ShowDockIcon.value_or(main.ShowDockIcon);
    main.IsFloatingWindow = stored.IsFloatingWindow.value_or(main.IsFloatingWindow);
    // A fitting position lies inside a screen, hence within int.
    if (stored.MainFrame && fitsAScreen(*stored.MainFrame, main.width(), main.height(), availableAreas())) {
        main.setLeft(int(stored.MainFrame->left));
        main.setTop(int(stored.MainFrame->top));
    }
}

// The longest duration the pickers show, 23:59:59.
constexpr qint64 kLongestDuration = 24 * 3600 - 1;

// A picker's part of the duration: the block's value when it names one (a
// negative one counts as nothing), else what the picker shows.
qint64 secondsOf(std::optional<qint64> value, const ZRValueScroll& picker, qint64 unit)
{
    const qint64 count = value ? std::clamp<qint64>(*value, 0, kLongestDuration) : picker.Value();
    return count * unit;
}

// The command line asks for a duration: 90 minutes is 1:30:00, not 59 minutes.
void setDuration(Main& main, const CommandLineBlock& block)
{
    const qint64 total = std::min(kLongestDuration,
                                  secondsOf(block.hours, *main.ZRScrollHour, 3600)
                                      + secondsOf(block.minutes, *main.ZRScrollMinute, 60)
                                      + secondsOf(block.seconds, *main.ZRScrollSecond, 1));
    main.ZRScrollHour->Set(total / 3600);
    main.ZRScrollMinute->Set(total / 60 % 60);
    main.ZRScrollSecond->Set(total % 60);
}

// The block as the program applies it at open. A block that starts a
// countdown replaces the one on (counting, paused or at its time-up) as Stop
// then Start would; one that only sets a duration leaves it counting.
void applyCommandLine(Main& main, const QString& commandLine)
{
    const std::optional<CommandLineBlock> block = CommandLineBlock::parse(commandLine);
    if (!block)
        return;
    if (block->start && main.ZRButtonStart->IsStarted)
        main.SubStop();
    setDuration(main, *block);
    main.SubLabelTime();
    // SubStart itself refuses a countdown of nothing.
    if (block->start)
        main.SubStart();
}

Settings currentSettings(const Main& main)
{
    Settings settings;
    settings.MainFrame = WindowPosition{main.left(), main.top()};
    settings.LastHours = main.ZRScrollHour->Value();
    settings.LastMinutes = main.ZRScrollMinute->Value();
    settings.LastSecondes = main.ZRScrollSecond->Value();
    settings.ShowSeconds = main.ShowSeconds;
    settings.ShowDockIcon = main.ShowDockIcon;
    settings.SoundSelect = main.SoundSelect;
    settings.IsFloatingWindow = main.IsFloatingWindow;
    return settings;
}

} // namespace

void setSettingsFolderForTesting(const QString& folder)
{
    folderWithoutApplication() = folder;
}

void setCommandLineForTesting(const QString& commandLine)
{
    commandLineWithoutApplication() = commandLine;
}

QVariant Main::Check(const QVariant& value)
{
    return check(value);
}

void Main::SubConfigRead()
{
    SoundSelect = 9;
    ZRScrollMinute->Set(45);
    ShowSeconds = true;
    ShowDockIcon = false;
    // Whatever the file could not give keeps the values above, and the lock
    // mode and the sound are applied in every case so that the window opens
    // fully set up.
    const QString path = configurationPath();
    if (!path.isEmpty()) {
        // The next close keeps a file that cannot be read beside the new one.
        applyStoredSettings(*this, loadConfiguration(path).value_or(Settings{}));
    }
    SubIsFloating(IsFloatingWindow);
    SubSoundSelect(SoundSelect);
}

void Main::SubConfigWrite()
{
    const QString path = configurationPath();
    if (path.isEmpty())
        return;
    // A failed save keeps the previous file whole; there is nobody to tell
    // while the window closes.
    saveConfiguration(path, currentSettings(*this), longVersion());
}

void Main::SubCommandLine()
{
    applyCommandLine(*this, programCommandLine());
}

void Main::SubReopen(const QString& commandLine)
{
    applyCommandLine(*this, commandLine);
    activate();
}
