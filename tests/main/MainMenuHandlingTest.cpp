/*
 * Tests the shared main menu as seen from the main window and from other windows that show its
 * bar. It covers how prepareMenus enables, ticks and retitles items from the countdown state, what
 * chooseMenuItem does for each item, and how the modal About window holds back the main window's
 * shortcuts and menu items. Items are looked up by name in the MainMenu singleton, so all tests
 * act on the same menu objects. For that reason most tests first set an item to the wrong state,
 * then check that prepareMenus sets it afresh. The cleanup slot clears the platform test hooks
 * after each test so that one test's opener, held modifiers or pop-up chooser cannot reach the
 * next.
 */
#include "TestMain.h"

#include "MainFixture.h"
#include "app/MainMenu.h"
#include "app/WebAddresses.h"
#include "controls/GraphicLabel.h"
#include "platform/DockTile.h"
#include "platform/Menu.h"
#include "platform/System.h"
#include "windows/WinAbout.h"
#include "windows/WinAlert.h"
#include "windows/WinHelp.h"
#include "windows/WinNews.h"

#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QPointer>

#include <functional>

using platform::MenuItem;

namespace {
constexpr int kSecond = 1000;

MenuItem& item(const char* name)
{
    // A missing name stops the test through the assertion rather than returning a dangling
    // reference.
    MenuItem* found = MainMenu::instance().find(QLatin1String(name));
    Q_ASSERT(found);
    return *found;
}

// Chooses About in the main window's Help menu and runs step inside the About
// window's own event loop; returns once the window has closed.
void whileAboutIsOpen(Main& main, const std::function<void()>& step)
{
    // Queued before the call because chooseMenuItem does not return until the About window closes;
    // the step can only run from inside that window's event loop.
    QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection);
    main.chooseMenuItem(item("HelpAbout"));
}

// The show and hide events that reach the program's widgets, in order.
class VisibilityLog final : public QObject {
public:
    // Filters the whole application, so events for windows created later, such as About, are
    // recorded too.
    VisibilityLog() { qApp->installEventFilter(this); }
    QList<QEvent::Type> of(const QObject* widget) const
    {
        QList<QEvent::Type> types;
        for (const auto& [receiver, type] : events_) {
            if (receiver == widget)
                types << type;
        }
        return types;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            events_.append({receiver, event->type()});
        // Returning false only observes; every show and hide still reaches its widget.
        return false;
    }

private:
    QList<std::pair<const QObject*, QEvent::Type>> events_;
};

// The names of the items a menu offers to be chosen, sub-menus left out.
QStringList enabledItems(const MenuItem& menu)
{
    QStringList names;
    for (int i = 0; i < menu.count(); ++i) {
        const MenuItem& entry = *menu.item(i);
        if (entry.isMenu())
            names << enabledItems(entry);
        else if (entry.enabled() && !entry.isSeparator())
            names << entry.name();
    }
    return names;
}

MenuItem& soundMenu()
{
    return item("FileSoundMenu");
}

QList<bool> ticks(const MenuItem& menu)
{
    QList<bool> result;
    for (int i = 0; i < menu.count(); ++i)
        result << menu.item(i)->checked();
    return result;
}

// Every entry unticked but the one at position (none for -2).
QList<bool> tickedAt(const MenuItem& menu, int position)
{
    // A position out of range, -2 or past the end, leaves every entry unticked.
    QList<bool> result(menu.count(), false);
    if (position >= 0 && position < menu.count())
        result[position] = true;
    return result;
}

// The countdown's four states as a user reaches them.
enum class State { IdleWithDuration, IdleWithoutDuration, Running, Paused, TimeUp };

void reach(MainFixture& f, State state)
{
    // A two-second duration for every state except the zero one; TimeUp then advances three
    // seconds, one past the end.
    f.setDuration(0, 0, state == State::IdleWithoutDuration ? 0 : 2);
    if (state == State::IdleWithDuration || state == State::IdleWithoutDuration)
        return;
    f.main.SubStart();
    if (state == State::Paused)
        f.main.SubPause();
    if (state == State::TimeUp)
        f.time.advance(3 * kSecond);
}
} // namespace

Q_DECLARE_METATYPE(State)

class MainMenuHandlingTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void enablingFollowsTheCountdown_data();
    void enablingFollowsTheCountdown();
    void soundTickGoesByPosition_data();
    void soundTickGoesByPosition();
    void secondsCaptionChangesAtTheNextEnabling();
    void startAndStopItems();
    void startWithoutADurationStartsNothing();
    void secondsItemTogglesTheSeconds();
    void secondsShortcutDoesNothingWhileCounting();
    void soundEntrySelectsItsTag_data();
    void soundEntrySelectsItsTag();
    void aSoundEntryNotInTheMenuSelectsNothing();
    void dockItemTogglesAndResetsTheTile();
    void lockItemTogglesFloating();
    void webItemOpensTheProductPage();
    void helpAndPaidEditionItemsShowTheirWindows();
    void aboutItemReturnsOnlyWhenTheWindowHasClosed();
    void aboutItemShowsTheWindowOnceAsModal();
    void timeUpWhileAboutIsOpenStopsOnAClickOnTheBand();
    void shortcutsBehindTheModalAboutLeaveTheMainWindow_data();
    void shortcutsBehindTheModalAboutLeaveTheMainWindow();
    void aboutsRightClickMenuOffersOnlyQuit();
    void anotherWindowWithTheMenuBarActsLikeTheMainWindow();
};

void MainMenuHandlingTest::cleanup()
{
    platform::setWebAddressOpenerForTesting(nullptr);
    platform::setHeldModifiersForTesting(std::nullopt);
    platform::setPopUpChooser(nullptr);
}

// Start is enabled only when idle with a duration; Stop while started, including time-up; the
// seconds item only while idle.
void MainMenuHandlingTest::enablingFollowsTheCountdown_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("seconds");
    QTest::newRow("idle, Start enabled") << State::IdleWithDuration << true << false << true;
    QTest::newRow("idle, Start disabled") << State::IdleWithoutDuration << false << false << true;
    QTest::newRow("running") << State::Running << false << true << false;
    QTest::newRow("paused") << State::Paused << false << true << false;
    QTest::newRow("time-up") << State::TimeUp << false << true << false;
}

void MainMenuHandlingTest::enablingFollowsTheCountdown()
{
    QFETCH(State, state);
    QFETCH(bool, start);
    QFETCH(bool, stop);
    QFETCH(bool, seconds);
    MainFixture f;
    f.settle();
    reach(f, state);
    // The opposite of what the enabling must set, so each state is really set.
    item("FileStart").setEnabled(!start);
    item("FileStop").setEnabled(!stop);
    item("FileShowSeconds").setEnabled(!seconds);
    f.main.prepareMenus();
    QCOMPARE(item("FileStart").enabled(), start);
    QCOMPARE(item("FileStop").enabled(), stop);
    QCOMPARE(item("FileShowSeconds").enabled(), seconds);
}

void MainMenuHandlingTest::soundTickGoesByPosition_data()
{
    QTest::addColumn<int>("soundSelect");
    // Position -1 stands for the final entry, which SoundSelect -1 (no sound) ticks.
    QTest::addColumn<int>("tickedPosition"); // -1: the last entry, -2: none
    QTest::newRow("first sound") << 0 << 0;
    QTest::newRow("a later sound") << 3 << 3;
    QTest::newRow("no sound ticks the last entry") << -1 << -1;
    QTest::newRow("past the end ticks nothing") << 500 << -2;
}

void MainMenuHandlingTest::soundTickGoesByPosition()
{
    QFETCH(int, soundSelect);
    QFETCH(int, tickedPosition);
    MainFixture f;
    const MenuItem& sounds = soundMenu();
    // More than four entries are needed because one row ticks position 3 and -1 must name a
    // different, last entry.
    QVERIFY(sounds.count() > 4);
    // Stale ticks and disabled entries from before are all set afresh.
    for (int i = 0; i < sounds.count(); ++i) {
        sounds.item(i)->setChecked(true);
        sounds.item(i)->setEnabled(false);
    }
    f.main.SoundSelect = soundSelect;
    f.main.prepareMenus();
    // The "no sound" row resolves to count - 1; the other rows use their position as given.
    const int expected = tickedPosition == -1 ? sounds.count() - 1 : tickedPosition;
    QCOMPARE(ticks(sounds), tickedAt(sounds, expected));
    for (int i = 0; i < sounds.count(); ++i)
        QVERIFY(sounds.item(i)->enabled());
}

void MainMenuHandlingTest::secondsCaptionChangesAtTheNextEnabling()
{
    MainFixture f;
    f.settle();
    f.main.SubShowSeconds(true);
    f.main.prepareMenus();
    // The caption is only rewritten by prepareMenus, so toggling the seconds off leaves the old
    // caption until the next call.
    QCOMPARE(item("FileShowSeconds").text(), QStringLiteral("Masquer les secondes"));
    f.main.SubShowSeconds(false);
    QCOMPARE(item("FileShowSeconds").text(), QStringLiteral("Masquer les secondes"));
    f.main.prepareMenus();
    QCOMPARE(item("FileShowSeconds").text(), QStringLiteral("Afficher les secondes"));
}

void MainMenuHandlingTest::startAndStopItems()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 5, 0);
    f.main.chooseMenuItem(item("FileStart"));
    QVERIFY(f.main.ZRButtonStart->IsStarted);
    QVERIFY(f.ticking());
    f.main.chooseMenuItem(item("FileStop"));
    QVERIFY(!f.main.ZRButtonStart->IsStarted);
    QVERIFY(!f.ticking());
}

// The handler itself, past the disabled item: a span of nothing counts nothing.
void MainMenuHandlingTest::startWithoutADurationStartsNothing()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 0, 0);
    // Start is forced on so the menu handler runs despite a zero span; it must neither start nor
    // raise an alert.
    f.main.ZRButtonStart->setEnabled(true);
    f.main.chooseMenuItem(item("FileStart"));
    QVERIFY(!f.main.ZRButtonStart->IsStarted);
    QVERIFY(!f.ticking());
    QVERIFY(!WinAlert::existing());
}

void MainMenuHandlingTest::secondsItemTogglesTheSeconds()
{
    MainFixture f;
    f.settle();
    const bool before = f.main.ShowSeconds;
    f.main.chooseMenuItem(item("FileShowSeconds"));
    QCOMPARE(f.main.ShowSeconds, !before);
    f.settle();
    // The window is 340 wide with seconds shown and 300 without, so toggling from shown expects
    // 300.
    QCOMPARE(f.main.width(), before ? 300 : 340);
}

void MainMenuHandlingTest::secondsShortcutDoesNothingWhileCounting()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 5, 0);
    f.main.SubStart();
    const bool before = f.main.ShowSeconds;
    f.main.chooseMenuItem(item("FileShowSeconds"));
    QCOMPARE(f.main.ShowSeconds, before);
}

void MainMenuHandlingTest::soundEntrySelectsItsTag_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<qint64>("selected");
    QTest::newRow("a sound") << 2 << 2ll;
    QTest::newRow("the entry for no sound") << -1 << -1ll;
}

void MainMenuHandlingTest::soundEntrySelectsItsTag()
{
    QFETCH(int, position);
    QFETCH(qint64, selected);
    MainFixture f;
    const MenuItem& sounds = soundMenu();
    // -1 picks the last entry, the no-sound one, whose choice sets SoundSelect to -1 and shows
    // Main::Cons_None on the label.
    MenuItem* entry = sounds.item(position < 0 ? sounds.count() - 1 : position);
    f.main.chooseMenuItem(*entry);
    QCOMPARE(f.main.SoundSelect, selected);
    QCOMPARE(f.main.LabelSound->Text, selected < 0 ? Main::Cons_None() : entry->text());
    f.main.prepareMenus();
    QVERIFY(entry->checked());
}

void MainMenuHandlingTest::aSoundEntryNotInTheMenuSelectsNothing()
{
    MainFixture f;
    f.main.SubSoundSelect(1);
    MenuItem stray(QStringLiteral("FileSoundItem"), QStringLiteral("Stray"));
    // An index no menu entry has; choosing it must leave the earlier selection of 1 in place.
    stray.setIndex(999);
    stray.setTag(0);
    f.main.chooseMenuItem(stray);
    QCOMPARE(f.main.SoundSelect, 1);
}

void MainMenuHandlingTest::dockItemTogglesAndResetsTheTile()
{
    MainFixture f;
    // A green application icon stands for the program's own tile.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::green);
    platform::DockTile::setApplicationIcon(std::make_shared<platform::Picture>(icon));
    const auto tile = [] { return QApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8); };
    f.main.ShowDockIcon = false;

    f.main.chooseMenuItem(item("FileDockIcon"));
    QVERIFY(f.main.ShowDockIcon);
    f.main.prepareMenus();
    QVERIFY(item("FileDockIcon").checked());

    QImage drawn(16, 16, QImage::Format_ARGB32);
    drawn.fill(Qt::red);
    // A red window icon stands for a tile drawn while counting. Turning the dock item off must
    // restore the green application icon, sampled at the centre pixel.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(drawn)));
    f.main.chooseMenuItem(item("FileDockIcon"));
    QVERIFY(!f.main.ShowDockIcon);
    QCOMPARE(tile(), QColor(Qt::green));
    f.main.prepareMenus();
    QVERIFY(!item("FileDockIcon").checked());
}

void MainMenuHandlingTest::lockItemTogglesFloating()
{
    MainFixture f;
    // Two choices toggle the lock on, then off again, each reflected both in the flag and in the
    // window's floating state.
    for (const bool expected : {true, false}) {
        f.main.chooseMenuItem(item("WindowLock"));
        QCOMPARE(f.main.IsFloatingWindow, expected);
        QCOMPARE(f.main.isFloating(), expected);
    }
}

void MainMenuHandlingTest::webItemOpensTheProductPage()
{
    MainFixture f;
    QStringList opened;
    // Captures the address instead of opening it, so the test checks exactly one opening of the
    // product page.
    platform::setWebAddressOpenerForTesting([&](const QString& address) { opened << address; });
    f.main.chooseMenuItem(item("HelpOnWeb"));
    QCOMPARE(opened, QStringList{WebAddresses::ProductPage});
    QVERIFY(WebAddresses::ProductPage.endsWith(QStringLiteral("/apps/products-timer/index.html")));
}

void MainMenuHandlingTest::helpAndPaidEditionItemsShowTheirWindows()
{
    MainFixture f;
    f.main.chooseMenuItem(item("HelpUserGuide"));
    QVERIFY(WinHelp::existing());
    QVERIFY(f.main.HelpOpen);
    f.main.chooseMenuItem(item("HelpKairex"));
    QVERIFY(WinNews::existing());
    QVERIFY(f.main.NewsOpen);
}

void MainMenuHandlingTest::aboutItemReturnsOnlyWhenTheWindowHasClosed()
{
    MainFixture f;
    bool wasOpenInside = false;
    whileAboutIsOpen(f.main, [&] {
        WinAbout* about = WinAbout::existing();
        wasOpenInside = about && about->isVisible();
        // Control is held for the W key so the About window closes; chooseMenuItem can then
        // return.
        platform::setHeldModifiersForTesting(Qt::ControlModifier);
        if (about)
            about->dispatchKeyDown(QStringLiteral("w"));
    });
    QVERIFY(wasOpenInside);
    QVERIFY(!WinAbout::existing());
}

void MainMenuHandlingTest::aboutItemShowsTheWindowOnceAsModal()
{
    MainFixture f;
    const VisibilityLog log;
    QList<QEvent::Type> seen;
    bool modal = false;
    whileAboutIsOpen(f.main, [&] {
        WinAbout* about = WinAbout::existing();
        if (!about)
            return;
        // Read before closing, so the log must show a single Show event and no Hide.
        seen = log.of(about->widget());
        modal = about->widget()->isModal();
        about->close();
    });
    QCOMPARE(seen, QList<QEvent::Type>{QEvent::Show});
    QVERIFY(modal);
}

void MainMenuHandlingTest::timeUpWhileAboutIsOpenStopsOnAClickOnTheBand()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 0, 1);
    f.main.SubStart();
    QPointer<WinAlert> band;
    bool openAfterItsWait = false;
    whileAboutIsOpen(f.main, [&] {
        // A one-second countdown plus one fixture turn brings time-up while About is still modal.
        f.time.advance(kSecond + MainFixture::kTurn);
        band = WinAlert::existing();
        QCoreApplication::processEvents(); // the activation the band asked for
        f.time.advance(1500);
        // The band must still be open 1500 ms after appearing, not closed by a wait of its own.
        openAfterItsWait = band && !band->isClosed();
        if (band) // as the desktop delivers a click, through the modality
            QTest::mouseClick(band->widget()->windowHandle(), Qt::LeftButton, {}, QPoint(400, 100));
        f.time.advance(200);
        if (WinAbout* about = WinAbout::existing())
            about->close();
    });
    QVERIFY(openAfterItsWait);
    QVERIFY(!WinAlert::existing());
    QVERIFY(!f.main.ZRButtonStart->IsStarted);
}

void MainMenuHandlingTest::shortcutsBehindTheModalAboutLeaveTheMainWindow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("Ctrl+S, the seconds") << "Ctrl+S";
    QTest::newRow("Ctrl+L, the lock") << "Ctrl+L";
    QTest::newRow("Ctrl+?, the help") << "Ctrl+?";
}

// The About window shows the main window's menu bar, and so takes its
// shortcuts; as the modal window holds back the main window's clicks, it
// holds back its items. The same keys act once the About window has gone.
void MainMenuHandlingTest::shortcutsBehindTheModalAboutLeaveTheMainWindow()
{
    QFETCH(QString, keys);
    MainFixture f;
    f.settle();
    const auto mainWindow = [&] {
        // Five flags that any of the three shortcuts would change: seconds, lock, floating and the
        // help window.
        return QList<bool>{f.main.ShowSeconds, f.main.IsFloatingWindow, f.main.isFloating(), f.main.HelpOpen,
                           WinHelp::existing() != nullptr};
    };
    const QList<bool> before = mainWindow();
    QCoreApplication::processEvents(); // the main window's activation, as the user opens About
    bool aboutActive = false;
    QList<bool> behindAbout;
    whileAboutIsOpen(f.main, [&] {
        WinAbout* about = WinAbout::existing();
        if (!about)
            return;
        QCoreApplication::processEvents(); // the activation the About window asked for
        aboutActive = QApplication::activeWindow() == about->widget();
        QTest::keySequence(about->widget(), QKeySequence(keys));
        f.settle();
        // Sampled after the keys reach About; equality with before shows no shortcut acted on the
        // main window.
        behindAbout = mainWindow();
        about->close();
    });
    QVERIFY(aboutActive);
    QCOMPARE(behindAbout, before);

    // The main window must be active again before the same keys, now expected to change at least
    // one flag.
    f.main.widget()->activateWindow();
    QCoreApplication::processEvents();
    QTest::keySequence(f.main.widget(), QKeySequence(keys));
    f.settle();
    QVERIFY(mainWindow() != before);
}

// The right-click menu of the About window shows the same bar: of its
// items, only Quit acts while the window is modal.
void MainMenuHandlingTest::aboutsRightClickMenuOffersOnlyQuit()
{
    MainFixture f;
    f.settle();
    QStringList offered;
    platform::setPopUpChooser([&](const MenuItem& menu, QPoint) {
        offered = enabledItems(menu);
        // Returning no item records what the pop-up offered without choosing anything.
        return nullptr;
    });
    whileAboutIsOpen(f.main, [&] {
        if (WinAbout* about = WinAbout::existing()) {
            about->showContextMenu(10, 10);
            about->close();
        }
    });
    QCOMPARE(offered, QStringList{QStringLiteral("FileQuit")});
}

void MainMenuHandlingTest::anotherWindowWithTheMenuBarActsLikeTheMainWindow()
{
    MainFixture f;
    f.settle();
    f.setDuration(0, 5, 0);
    WinHelp::Show();
    // Disabled first, so only WinHelp's own prepareMenus can enable it from the five-minute
    // duration.
    item("FileStart").setEnabled(false);
    WinHelp::existing()->prepareMenus();
    QVERIFY(item("FileStart").enabled());
    // Choosing through the help window must start the main window's countdown.
    WinHelp::existing()->chooseMenuItem(item("FileStart"));
    QVERIFY(f.main.ZRButtonStart->IsStarted);
}

ZR_TEST_MAIN(MainMenuHandlingTest)
#include "MainMenuHandlingTest.moc"
