/*
 * Drives the main window through MainFixture to check how settings reach it and leave it.
 * SubConfigRead must apply a file with numbers limited to the pickers and a position used only
 * when it fits one screen. SubCommandLine and SubReopen apply a bracketed block, and closing the
 * window writes the file that the next open restores. Test hooks install two fake screens, a
 * settings folder and a command line: the screens stay for the whole case, and init clears the
 * command line before each function.
 */
#include "TestMain.h"

#include "FakeSoundClip.h"
#include "FileContent.h"
#include "MainFixture.h"
#include "controls/GraphicLabel.h"
#include "platform/System.h"
#include "settings/CommandLineBlock.h"
#include "settings/ConfigurationFile.h"
#include "windows/WinAlert.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A main screen with a task bar at the bottom (so that 0,0 fits it), and a
// second one to its right, lower down.
const QRect kMainArea(0, 0, 1920, 1050);
// This area lies to the right of the main screen and lower down, so a window across their border
// fits neither.
const QRect kSecondArea(1920, 100, 1280, 924);
// The window size that every fixture is checked against, which the screen rows depend on.
constexpr int kWidth = 340;
constexpr int kHeight = 120;

// Where the window stands before the reader runs; no file position is this.
constexpr int kCreatedLeft = 7;
constexpr int kCreatedTop = 30;

// The stored values all differ from the fixture's defaults, so each field shows whether it was
// applied.
const Settings kStored{.MainFrame = WindowPosition{100, 200},
                       .LastHours = 2,
                       .LastMinutes = 30,
                       .LastSecondes = 15,
                       .ShowSeconds = false,
                       .ShowDockIcon = true,
                       .SoundSelect = 4,
                       .IsFloatingWindow = true};

// A document holding only a position, to test where the window is placed.
QByteArray positionFile(qint64 left, qint64 top)
{
    return configurationDocument(Settings{.MainFrame = WindowPosition{left, top}}, QStringLiteral("1"));
}

QString configurationPath(const QTemporaryDir& folder)
{
    return QDir(folder.path()).filePath(QLatin1String(kConfigurationFileName));
}

} // namespace

class MainSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Both fake screens stay installed for the whole case; cleanupTestCase removes them.
        platform::setScreensForTesting(QList<platform::Screen>{{kMainArea, kMainArea}, {kSecondArea, kSecondArea}});
    }

    // Clears the command line before each test, so a block set by one row never reaches the next
    // window.
    void init() { setCommandLineForTesting(QString()); }

    void cleanupTestCase()
    {
        platform::setScreensForTesting(std::nullopt);
        setSettingsFolderForTesting(QString());
    }

    void readerAppliesTheFile_data()
    {
        QTest::addColumn<bool>("hasFolder");
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<Settings>("expected");
        QTest::addColumn<QPoint>("position");

        // The values a new window holds when no file is applied, as the no-file rows expect;
        // MainFrame is left out because position has its own column.
        const Settings defaults{.LastHours = 0,
                                .LastMinutes = 45,
                                .LastSecondes = 0,
                                .ShowSeconds = true,
                                .ShowDockIcon = false,
                                .SoundSelect = 9,
                                .IsFloatingWindow = false};
        const QPoint created(kCreatedLeft, kCreatedTop);
        const QByteArray full = configurationDocument(kStored, QStringLiteral("1"));
        Settings stored = kStored;
        // Position is checked through the position column, so the expected Settings drops
        // MainFrame.
        stored.MainFrame.reset();

        QTest::newRow("no data folder") << false << QByteArray() << defaults << created;
        QTest::newRow("no file") << true << QByteArray() << defaults << created;
        QTest::newRow("every setting") << true << full << stored << QPoint(100, 200);
        Settings soundOnly = defaults;
        soundOnly.SoundSelect = 3;
        QTest::newRow("no position does not move")
            << true << QByteArray("<plist><dict><key>SoundSelect</key><integer>3</integer></dict></plist>")
            << soundOnly << created;
        Settings clamped = defaults;
        clamped.LastHours = 23;
        clamped.LastMinutes = 0;
        clamped.LastSecondes = 59;
        // The reader leaves numbers as they are, but applying them limits each to its picker: 30
        // hours becomes 23, -5 minutes becomes 0, and the saturated seconds become 59.
        QTest::newRow("numbers clamped to the pickers")
            << true
            << QByteArray("<plist><dict><key>LastHours</key><integer>30</integer>"
                          "<key>LastMinutes</key><integer>-5</integer>"
                          "<key>LastSecondes</key><integer>99999999999999999999</integer></dict></plist>")
            << clamped << created;
        QTest::newRow("right edge exactly") << true << positionFile(1920 - kWidth, 50) << defaults
                                            << QPoint(1920 - kWidth, 50);
        // Left 1581 puts the right edge at 1921, past the screen, so the window stays where it was
        // created.
        QTest::newRow("one point past the right edge") << true << positionFile(1920 - kWidth + 1, 50) << defaults
                                                       << created;
        QTest::newRow("second screen") << true << positionFile(2500, 600) << defaults << QPoint(2500, 600);
        QTest::newRow("straddling both screens") << true << positionFile(1800, 600) << defaults << created;
        QTest::newRow("malformed") << true
                                   << QByteArray("<plist><dict><key>LastHours</key><integer>3</dict></plist>")
                                   << defaults << created;
        // Half a document is not well formed, so every default stays.
        QTest::newRow("truncated") << true << full.left(full.size() / 2) << defaults << created;
    }

    void readerAppliesTheFile()
    {
        QFETCH(bool, hasFolder);
        QFETCH(QByteArray, file);
        QFETCH(Settings, expected);
        QFETCH(QPoint, position);

        QTemporaryDir folder;
        setSettingsFolderForTesting(hasFolder ? folder.path() : QString());
        MainFixture f;
        QCOMPARE(f.main.width(), kWidth);
        QCOMPARE(f.main.height(), kHeight);
        // The file is written after the fixture is built, so only the explicit SubConfigRead below
        // reads it.
        if (!file.isNull())
            writeFile(configurationPath(folder), file);
        // As the window stands when it is created, with a lock button that
        // only SubIsFloating puts right.
        f.main.setLeft(kCreatedLeft);
        f.main.setTop(kCreatedTop);
        // The lock starts out on, so rows that expect a window that does not float show that
        // SubIsFloating turns it off.
        f.main.ZRButtonLock->IsON = true;

        f.main.SubConfigRead();

        QCOMPARE(f.main.ZRScrollHour->Value(), *expected.LastHours);
        QCOMPARE(f.main.ZRScrollMinute->Value(), *expected.LastMinutes);
        QCOMPARE(f.main.ZRScrollSecond->Value(), *expected.LastSecondes);
        QCOMPARE(f.main.ShowSeconds, *expected.ShowSeconds);
        QCOMPARE(f.main.ShowDockIcon, *expected.ShowDockIcon);
        QCOMPARE(f.main.IsFloatingWindow, *expected.IsFloatingWindow);
        QCOMPARE(f.main.ZRButtonLock->IsON, *expected.IsFloatingWindow);
        QCOMPARE(f.main.isFloating(), *expected.IsFloatingWindow);
        QCOMPARE(f.main.SoundSelect, *expected.SoundSelect);
        // The sound label must show the name of the selected sound from dicSounds.
        QCOMPARE(f.main.LabelSound->Text, f.main.dicSounds.name(*expected.SoundSelect));
        QCOMPARE(QPoint(f.main.left(), f.main.top()), position);
    }

    void commandLineBlock_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("labelRebuilt");

        // The fixture starts at 0:45:05. A block sets the pickers from one total: 0 h 90 min 0 s
        // becomes 1:30:00, and 75 s with the 45 minutes kept becomes 2775 s, shown as 0:46:15.
        // Totals are limited to 23:59:59, negative parts add nothing, a zero duration never
        // starts, and the time label is rebuilt only when a block exists.
        QTest::newRow("setters and start") << "[SetHours=1, SetMinutes=30, Start]" << 1ll << 30ll << 5ll << true << true;
        QTest::newRow("beyond 23:59:59") << "[SetHours=30,SetMinutes=-5,SetSeconds=99999999999999999999]"
                                         << 23ll << 59ll << 59ll << false << true;
        QTest::newRow("minutes carry into hours") << "[SetHours=0,SetMinutes=90,SetSeconds=0,Start]"
                                                  << 1ll << 30ll << 0ll << true << true;
        QTest::newRow("seconds carry, with the pickers not named")
            << "[SetSeconds=75]" << 0ll << 46ll << 15ll << false << true;
        QTest::newRow("a negative value counts nothing") << "[SetHours=-1,SetMinutes=-5]" << 0ll << 0ll << 5ll
                                                         << false << true;
        QTest::newRow("start with a zero duration") << "[SetMinutes=0,SetSeconds=0,Start]" << 0ll << 0ll << 0ll
                                                    << false << true;
        QTest::newRow("no recognised entry") << "[Go]" << 0ll << 45ll << 5ll << false << true;
        QTest::newRow("no block") << "SetHours=1,Start" << 0ll << 45ll << 5ll << false << false;
    }

    void commandLineBlock()
    {
        QFETCH(QString, commandLine);
        QFETCH(qint64, hours);
        QFETCH(qint64, minutes);
        QFETCH(qint64, seconds);
        QFETCH(bool, started);
        QFETCH(bool, labelRebuilt);

        QTemporaryDir folder;
        setSettingsFolderForTesting(folder.path());
        MainFixture f;
        f.setDuration(0, 45, 5);
        // The marker text shows whether SubCommandLine rebuilt myLabelTime.
        const QString marker = QStringLiteral("not rebuilt");
        f.main.myLabelTime = marker;
        setCommandLineForTesting(commandLine);

        f.main.SubCommandLine();

        QCOMPARE(f.main.ZRScrollHour->Value(), hours);
        QCOMPARE(f.main.ZRScrollMinute->Value(), minutes);
        QCOMPARE(f.main.ZRScrollSecond->Value(), seconds);
        QCOMPARE(f.main.ZRButtonStart->IsStarted, started);
        QCOMPARE(f.main.myLabelTime != marker, labelRebuilt);
    }

    // A later launch hands its command line to the running window, which
    // applies it as at open; a countdown asked for replaces the one on.
    void aLaterLaunchAppliesItsCommandLine_data()
    {
        QTest::addColumn<QString>("before"); // idle, counting, paused or time-up, of 0:10:00
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QTime>("pickers");
        QTest::addColumn<bool>("ticking");
        QTest::addColumn<qint64>("secondsLeft"); // 0 when no countdown is on
        QTest::addColumn<bool>("paused");

        const QTime tenMinutes(0, 10, 0);
        const QTime halfMinute(0, 0, 30);
        const QString startHalfMinute = QStringLiteral("[SetHours=0,SetMinutes=0,SetSeconds=30,Start]");
        // Ten minutes show 600 at once, 596 after five seconds (when the
        // pause comes) and 595 half a second later, when the checks run; a
        // fresh half minute shows 30 throughout.
        QTest::newRow("plain launch") << "idle" << false << "" << tenMinutes << false << 0ll << false;
        QTest::newRow("plain launch, minimised") << "idle" << true << "" << tenMinutes << false << 0ll << false;
        QTest::newRow("plain launch while counting")
            << "counting" << true << "" << tenMinutes << true << 595ll << false;
        QTest::newRow("block that starts") << "idle" << false << startHalfMinute << halfMinute << true << 30ll
                                           << false;
        QTest::newRow("block that starts while counting")
            << "counting" << false << startHalfMinute << halfMinute << true << 30ll << false;
        QTest::newRow("block that starts while paused")
            << "paused" << false << startHalfMinute << halfMinute << true << 30ll << false;
        QTest::newRow("block that starts at the time-up")
            << "time-up" << false << startHalfMinute << halfMinute << true << 30ll << false;
        QTest::newRow("duration alone while counting")
            << "counting" << false << "[SetMinutes=0,SetSeconds=30]" << halfMinute << true << 595ll << false;
        QTest::newRow("duration alone while paused")
            << "paused" << false << "[SetMinutes=0,SetSeconds=30]" << halfMinute << false << 596ll << true;
        QTest::newRow("nothing to start while counting")
            << "counting" << false << "[SetMinutes=0,SetSeconds=0,Start]" << QTime(0, 0, 0) << false << 0ll
            << false;
    }

    void aLaterLaunchAppliesItsCommandLine()
    {
        QFETCH(QString, before);
        QFETCH(bool, minimised);
        QFETCH(QString, commandLine);
        QFETCH(QTime, pickers);
        QFETCH(bool, ticking);
        QFETCH(qint64, secondsLeft);
        QFETCH(bool, paused);

        QTemporaryDir folder;
        setSettingsFolderForTesting(folder.path());
        FakeSoundClips sounds;
        MainFixture f;
        f.setDuration(0, 10, 0);
        // A countdown of ten minutes, or two seconds for time-up, runs for five seconds. The
        // pickers are then set back to 10:00, so that only a new block changes what they show.
        if (before != QLatin1String("idle")) {
            if (before == QLatin1String("time-up"))
                f.setDuration(0, 0, 2);
            f.main.SubStart();
            f.time.advance(5000);
            f.setDuration(0, 10, 0);
        }
        if (before == QLatin1String("paused"))
            f.main.SubPause();
        // The time-up band shows only after the two-second countdown has run out.
        QCOMPARE(MainFixture::bandShown(), before == QLatin1String("time-up"));
        if (minimised)
            f.main.widget()->showMinimized();

        // settle lets any work the reopen queued run before the checks below.
        f.main.SubReopen(commandLine);
        f.settle();

        // A reopen always shows the window and brings it back from being minimised.
        QVERIFY(f.main.isVisible());
        QVERIFY(!f.main.isMinimized());
        const QTime shown(int(f.main.ZRScrollHour->Value()), int(f.main.ZRScrollMinute->Value()),
                          int(f.main.ZRScrollSecond->Value()));
        QCOMPARE(shown, pickers);
        QCOMPARE(f.ticking(), ticking);
        QCOMPARE(f.main.ZRButtonStart->IsStarted, secondsLeft > 0);
        // Remaining seconds are read only while a countdown is on; otherwise the row expects 0.
        QCOMPARE(secondsLeft > 0 ? f.shownSeconds() : 0, secondsLeft);
        QCOMPARE(f.main.ZRButtonPause->IsON, paused);
        // The pause button is visible only while a countdown is on.
        QCOMPARE(f.main.ZRButtonPause->visible(), secondsLeft > 0);
        // Nothing of an earlier time-up stays: no band, no alarm.
        QVERIFY(!WinAlert::existing());
        QVERIFY(!f.main.SoundClip || !f.main.SoundClip->isPlaying());
    }

    void closeWritesAndTheNextOpenRestores()
    {
        QTemporaryDir folder;
        setSettingsFolderForTesting(folder.path());
        {
            MainFixture f;
            f.setDuration(2, 5, 7);
            f.main.SubIsFloating(true);
            f.main.ShowDockIcon = true;
            f.main.setLeft(300);
            f.main.setTop(400);
        }
        // Closing the window at the end of the scope wrote the file. ShowSeconds true and
        // SoundSelect 9 are the defaults that the window carried into it.
        QCOMPARE(loadConfiguration(configurationPath(folder)),
                 std::optional(Settings{.MainFrame = WindowPosition{300, 400},
                           .LastHours = 2,
                           .LastMinutes = 5,
                           .LastSecondes = 7,
                           .ShowSeconds = true,
                           .ShowDockIcon = true,
                           .SoundSelect = 9,
                           .IsFloatingWindow = true}));

        // The command line overrides the stored duration, and counts with it.
        setCommandLineForTesting(QStringLiteral("[SetMinutes=10,Start]"));
        MainFixture f;
        QCOMPARE(f.main.ZRScrollHour->Value(), 2);
        // The block's 10 minutes replace the stored 5, while the stored hours and seconds are
        // kept.
        QCOMPARE(f.main.ZRScrollMinute->Value(), 10);
        QCOMPARE(f.main.ZRScrollSecond->Value(), 7);
        QVERIFY(f.main.IsFloatingWindow);
        QVERIFY(f.main.ShowDockIcon);
        QCOMPARE(QPoint(f.main.left(), f.main.top()), QPoint(300, 400));
        QVERIFY(f.main.ZRButtonStart->IsStarted);
        // The countdown uses the combined duration: 2·3600 + 10·60 + 7 = 7807 seconds.
        QCOMPARE(f.main.TimerValue, 2 * 3600 + 10 * 60 + 7);
    }

    void openAndCloseOverADamagedFile()
    {
        QTemporaryDir folder;
        setSettingsFolderForTesting(folder.path());
        const QString path = configurationPath(folder);
        // Cutting off the last 16 bytes leaves a document that is not well formed.
        const QByteArray damaged = configurationDocument(kStored, QStringLiteral("1")).chopped(16);
        writeFile(path, damaged);
        {
            MainFixture f;
            // 9 is the default sound, so the damaged file was not applied.
            QCOMPARE(f.main.SoundSelect, 9);
            f.setDuration(1, 2, 3);
        }
        // At close the damaged file is kept under the suffix, and a readable file holding 1:02:03
        // takes its place.
        QCOMPARE(contentOf(path + QLatin1String(kUnreadableSuffix)), damaged);
        const std::optional<Settings> saved = loadConfiguration(path);
        QVERIFY(saved);
        QCOMPARE(saved->LastMinutes, 2);
    }

    // Each file's name is the settings file's and six letters or digits, as
    // a save's temporary file is named; its writer finishes it after the
    // start and puts it in the settings' place.
    void aStartDeletesNoOtherFileBesideTheSettings_data()
    {
        QTest::addColumn<QString>("suffix");
        // Each suffix has the form of a save's temporary name, which is the settings file's name
        // plus six letters or digits.
        QTest::newRow("a person's backup") << QStringLiteral(".backup");
        QTest::newRow("a person's copy") << QStringLiteral(".abcdef");
        QTest::newRow("an older copy") << QStringLiteral(".old123");
        QTest::newRow("another instance's save in flight") << QStringLiteral(".xLHCYZ");
    }

    void aStartDeletesNoOtherFileBesideTheSettings()
    {
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        setSettingsFolderForTesting(folder.path());
        const QString path = configurationPath(folder);
        const QByteArray theirs = configurationDocument(kStored, QStringLiteral("1"));
        QFile other(path + suffix);
        // Unbuffered writing puts the first half on disk at once, like another program halfway
        // through a save.
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(other.write(theirs.first(theirs.size() / 2)), theirs.size() / 2);
        {
            MainFixture f;
        }
        QVERIFY2(QFile::exists(other.fileName()), "the start deleted it");
        QCOMPARE(other.write(theirs.sliced(theirs.size() / 2)), theirs.size() - theirs.size() / 2);
        other.close();
        // Renaming finishes the other writer's save, which must then load as the full stored
        // settings.
        QCOMPARE(std::rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(path).constData()), 0);
        QCOMPARE(loadConfiguration(path), std::optional(kStored));
    }

    void closeWithoutDataFolderWritesNowhere()
    {
        QTemporaryDir workingFolder;
        const QString previous = QDir::currentPath();
        // With no settings folder, the test watches the working folder, which is where a relative
        // path would land.
        QDir::setCurrent(workingFolder.path());
        setSettingsFolderForTesting(QString());
        {
            MainFixture f;
        }
        QDir::setCurrent(previous);
        // Leaving the scope must have destroyed the window, so its close has already run before
        // the folder is checked.
        QVERIFY(!Main::existing());
        QVERIFY(QDir(workingFolder.path()).isEmpty());
    }
};

ZR_TEST_MAIN(MainSettingsTest)
#include "MainSettingsTest.moc"
