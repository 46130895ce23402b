/*
 * Tests the platform menu tree and how Window handles a chosen item: lookup by name and index,
 * cloning, the enabling hook running before any handler, handlers skipped for disabled items, one
 * handler shared by an indexed item set, a bar shared by several windows, modal windows, and the
 * native bar's widget coming only after the first frame. MenuWindow counts enableMenuItems calls
 * and runs a lambda the test supplies there, so item states are set at choose time. ChildWidgets
 * is an event filter that counts the widget children added to a window and records that count at
 * its first paint. add appends a new item to a parent and returns it, so calls can be nested.
 */
#include "TestMain.h"

#include "platform/Menu.h"
#include "platform/Window.h"

#include <QChildEvent>
#include <QWidget>

using platform::MenuBar;
using platform::MenuItem;

namespace {
// A window that counts its enabling hook and lets a test decide the states.
class MenuWindow : public platform::Window {
public:
    int enablings = 0;
    // A no-op by default, so a window the test does not configure still counts its enablings.
    std::function<void()> enable = [] {};

protected:
    void enableMenuItems() override
    {
        ++enablings;
        enable();
    }
};

// Counts the widgets made inside a window, and how many there were at its
// first paint.
class ChildWidgets : public QObject {
public:
    int made = 0;
    int atFirstPaint = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only widget children are counted; returning false lets every event go on to the window.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++made;
        // -1 marks "not painted yet", so only the first paint records the count.
        if (event->type() == QEvent::Paint && atFirstPaint < 0)
            atFirstPaint = made;
        return false;
    }
};

MenuItem& add(MenuItem& parent, const QString& name, const QString& text = QStringLiteral("x"))
{
    // append takes ownership of the new item and returns a reference to it; the text defaults to
    // "x" because the tests only look up names.
    return parent.append(std::make_unique<MenuItem>(name, text));
}
} // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void findsByNameAndIndexAcrossTheTree();
    void cloneKeepsTheSetNameWithoutSubItems();
    void choosingRunsTheEnablingHookFirst();
    void aDisabledItemRunsNoHandler();
    void itemSetEntriesShareOneHandler();
    void aSharedBarActsTheSameFromEveryWindow();
    void aModalWindowHoldsBackTheOtherWindowsItems_data();
    void aModalWindowHoldsBackTheOtherWindowsItems();
    void theDesktopsBarWaitsForTheFirstFrame();
};

void MenuTest::findsByNameAndIndexAcrossTheTree()
{
    MenuBar bar;
    MenuItem& file = add(bar, QStringLiteral("FileMenu"));
    MenuItem& sub = add(file, QStringLiteral("Sub"));
    // Two "Entry" items with indices 0 and 2. find matches on the index that was set, not on
    // position: 2 finds the second child, item(1), and 1 finds nothing. Without an index, find
    // reaches Sub two levels down.
    add(sub, QStringLiteral("Entry")).setIndex(0);
    add(sub, QStringLiteral("Entry")).setIndex(2);
    QCOMPARE(bar.find(QStringLiteral("Sub")), &sub);
    QCOMPARE(bar.find(QStringLiteral("Entry"), 2), sub.item(1));
    QVERIFY(!bar.find(QStringLiteral("Entry"), 1));
    QVERIFY(!bar.find(QStringLiteral("Missing")));
}

void MenuTest::cloneKeepsTheSetNameWithoutSubItems()
{
    MenuItem entry(QStringLiteral("Entry"), QStringLiteral("Bell"));
    entry.setTag(3);
    entry.setIndex(0);
    add(entry, QStringLiteral("Child"));
    // The copy keeps name, text and tag, but count() is 0 because the child is not copied.
    const auto copy = entry.clone();
    QCOMPARE(copy->name(), QStringLiteral("Entry"));
    QCOMPARE(copy->text(), QStringLiteral("Bell"));
    QCOMPARE(copy->tag().toInt(), 3);
    QCOMPARE(copy->count(), 0);
}

void MenuTest::choosingRunsTheEnablingHookFirst()
{
    MenuBar bar;
    MenuItem& start = add(add(bar, QStringLiteral("FileMenu")), QStringLiteral("FileStart"));
    // Disabled before choosing, while the hook enables it, so the handler runs only if the hook
    // runs before the enabled state is checked.
    start.setEnabled(false);
    MenuWindow window;
    window.setMenuBar(&bar);
    window.enable = [&] { start.setEnabled(true); };
    int runs = 0;
    window.addMenuHandler(QStringLiteral("FileStart"), [&](int) { return ++runs > 0; });
    window.chooseMenuItem(start);
    QCOMPARE(window.enablings, 1);
    QCOMPARE(runs, 1);
}

void MenuTest::aDisabledItemRunsNoHandler()
{
    MenuBar bar;
    MenuItem& stop = add(add(bar, QStringLiteral("FileMenu")), QStringLiteral("FileStop"));
    MenuWindow window;
    window.setMenuBar(&bar);
    // The reverse case: enabled when made and disabled by the hook, so the handler must not run.
    window.enable = [&] { stop.setEnabled(false); };
    bool ran = false;
    window.addMenuHandler(QStringLiteral("FileStop"), [&](int) { return ran = true; });
    window.chooseMenuItem(stop);
    QVERIFY(!ran);
}

void MenuTest::itemSetEntriesShareOneHandler()
{
    MenuBar bar;
    MenuItem& sounds = add(bar, QStringLiteral("FileSoundMenu"));
    // Indices 0 and 4, not positions: item(1) carries 4, and that is what the handler receives, in
    // choice order.
    add(sounds, QStringLiteral("FileSoundItem")).setIndex(0);
    add(sounds, QStringLiteral("FileSoundItem")).setIndex(4);
    MenuWindow window;
    window.setMenuBar(&bar);
    QList<int> indices;
    window.addMenuHandler(QStringLiteral("FileSoundItem"), [&](int index) {
        indices << index;
        return true;
    });
    window.chooseMenuItem(*sounds.item(1));
    window.chooseMenuItem(*sounds.item(0));
    QCOMPARE(indices, (QList<int>{4, 0}));
}

// Only one window binds handlers and sets the states; another window with
// the same bar prepares and answers its menus through it.
void MenuTest::aSharedBarActsTheSameFromEveryWindow()
{
    MenuBar bar;
    MenuItem& start = add(add(bar, QStringLiteral("FileMenu")), QStringLiteral("FileStart"));
    MenuWindow owner;
    MenuWindow other;
    MenuWindow unrelated;
    owner.setMenuBar(&bar);
    other.setMenuBar(&bar);
    owner.enable = [&] { start.setEnabled(true); };
    int runs = 0;
    owner.addMenuHandler(QStringLiteral("FileStart"), [&](int) { return ++runs > 0; });
    // Disabled after setup, so choosing from other only runs the handler if owner's hook runs too;
    // each bound window's hook runs once.
    start.setEnabled(false);
    other.chooseMenuItem(start);
    QCOMPARE(owner.enablings, 1);
    QCOMPARE(other.enablings, 1);
    QCOMPARE(unrelated.enablings, 0);
    QCOMPARE(runs, 1);
    // unrelated has no bar, so choosing start from it runs nothing.
    unrelated.chooseMenuItem(start);
    QCOMPARE(runs, 1);
}

void MenuTest::aModalWindowHoldsBackTheOtherWindowsItems_data()
{
    QTest::addColumn<bool>("inTheModalWindow");
    QTest::newRow("chosen in the modal window") << true;
    QTest::newRow("chosen in the window behind it") << false;
}

// As a modal window holds back the clicks of the program's other windows,
// it holds back their items: its own and Quit act, the others' stay
// disabled whatever their enabling hooks would set, until it has gone.
void MenuTest::aModalWindowHoldsBackTheOtherWindowsItems()
{
    QFETCH(bool, inTheModalWindow);
    MenuBar bar;
    MenuItem& file = add(bar, QStringLiteral("FileMenu"));
    MenuItem& start = add(file, QStringLiteral("FileStart"));
    MenuItem& own = add(file, QStringLiteral("Own"));
    MenuItem& quit = file.append(
        std::make_unique<MenuItem>(QStringLiteral("FileQuit"), QStringLiteral("Quit"), MenuItem::Kind::Quit));
    MenuWindow behind;
    MenuWindow modal;
    behind.setMenuBar(&bar);
    modal.setMenuBar(&bar);
    behind.enable = [&] { start.setEnabled(true); };
    int starts = 0;
    int owns = 0;
    behind.addMenuHandler(QStringLiteral("FileStart"), [&](int) { return ++starts > 0; });
    modal.addMenuHandler(QStringLiteral("Own"), [&](int) { return ++owns > 0; });
    behind.show();
    // Made application-modal before it is shown.
    modal.widget()->setWindowModality(Qt::ApplicationModal);
    modal.show();

    MenuWindow& chooser = inTheModalWindow ? modal : behind;
    // start would be enabled by behind's hook, but while the modal window is shown it stays
    // disabled whichever window chooses; Own, handled by the modal window, runs, and Quit stays
    // enabled.
    chooser.chooseMenuItem(start);
    chooser.chooseMenuItem(own);
    QCOMPARE(starts, 0);
    QCOMPARE(owns, 1);
    QVERIFY(!start.enabled());
    QVERIFY(own.enabled());
    QVERIFY(quit.enabled());

    // Hiding the modal window lifts the hold, so the next choice runs behind's handler.
    modal.widget()->hide();
    chooser.chooseMenuItem(start);
    QCOMPARE(starts, 1);
}

// Making Qt's bar, even one the desktop does not take, loads its image
// plugins: the window's first frame does not wait for it.
void MenuTest::theDesktopsBarWaitsForTheFirstFrame()
{
    MenuBar bar;
    add(add(bar, QStringLiteral("FileMenu")), QStringLiteral("FileStart"));
    MenuWindow window;
    ChildWidgets children;
    // Installed before setMenuBar, so any widget the bar creates is counted.
    window.widget()->installEventFilter(&children);
    window.setMenuBar(&bar);
    window.show();
    // Waits for the event loop to deliver the first paint. A count of 0 at that moment means no
    // child widget existed yet, and exactly one is made afterwards.
    QTRY_VERIFY(children.atFirstPaint >= 0);
    QCOMPARE(children.atFirstPaint, 0);
    QTRY_COMPARE(children.made, 1);
}

ZR_TEST_MAIN(MenuTest)
#include "MenuTest.moc"
