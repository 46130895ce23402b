#pragma once

#include "platform/Color.h"
#include "platform/Label.h"
#include "platform/RecordingGraphics.h"
#include "platform/Window.h"

#include <QTest>
#include <QWindow>
#include <memory>

// Checks shared by the help, news and About pages.
namespace PageChecks {

// The window's label of that name, or null.
inline platform::Label* labelNamed(const platform::Window& window, const QString& name)
{
    for (platform::Control* control : window.controls()) {
        if (control->objectName() == name)
            return qobject_cast<platform::Label*>(control);
    }
    return nullptr;
}

// Columns of a table of label styles: the label's name, its font ("System"
// or "SmallSystem"), size (0: the font's own), bold, italic and text colour.
inline void addStyleColumns()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<platform::Color>("colour");
}

// The style of the current row's label on the window.
inline void verifyStyle(const platform::Window& window)
{
    QFETCH(QString, label);
    QFETCH(QString, font);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(platform::Color, colour);
    const platform::Label* shown = labelNamed(window, label);
    QVERIFY2(shown, qPrintable(label));
    QCOMPARE(shown->fontName(), font);
    QCOMPARE(shown->fontSize(), size);
    QCOMPARE(shown->bold(), bold);
    QCOMPARE(shown->italic(), italic);
    QCOMPARE(shown->textColor(), colour);
}

// The page's paint: one fill of the whole context in ground, then a grid line
// every ten points from 5, all vertical lines first, in grid.
inline void verifyGrid(const platform::RecordingGraphics& g, int width, int height, platform::Color ground,
                       platform::Color grid)
{
    const auto fills = g.ops(QStringLiteral("rect"));
    QCOMPARE(fills.size(), 1);
    QCOMPARE(fills[0].args, QVector<double>({0, 0, double(width), double(height)}));
    QCOMPARE(fills[0].color, ground);
    int vertical = 0;
    int horizontal = 0;
    for (const auto& line : g.ops(QStringLiteral("line"))) {
        QCOMPARE(line.color, grid);
        if (line.args[0] == line.args[2]) {
            QCOMPARE(horizontal, 0); // vertical lines first
            QCOMPARE(line.args, QVector<double>({5.0 + 10 * vertical, 0, 5.0 + 10 * vertical, double(height)}));
            ++vertical;
        } else {
            QCOMPARE(line.args, QVector<double>({0, 5.0 + 10 * horizontal, double(width), 5.0 + 10 * horizontal}));
            ++horizontal;
        }
    }
    QCOMPARE(vertical, width / 10);
    QCOMPARE(horizontal, height / 10);
}

// Waits until the window's next frame is out and the steps that waited for
// it have run: the shown window's frame is known, and its place kept, by then.
inline bool nextFrameOut(platform::Window& window)
{
    const auto out = std::make_shared<bool>(false);
    window.afterNextFrame([out] { *out = true; });
    return QTest::qWaitFor([out] { return *out; });
}

// Rows of a placement table (columns available, content, heldDown): the
// content's top-left corner is centred on the main screen's available area,
// each edge truncated toward zero; heldDown where the frame would reach
// above the area, whose top the frame's top then lies on.
inline void addPlacementColumns()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("content");
    QTest::addColumn<bool>("heldDown");
}

// The current row's placement of the window, once its frame is known.
inline void verifyPlacement(platform::Window& window)
{
    QFETCH(QRect, available);
    QFETCH(QPoint, content);
    QFETCH(bool, heldDown);
    QVERIFY(nextFrameOut(window));
    const int titleBar = window.widget()->windowHandle()->frameMargins().top();
    QVERIFY(titleBar > 0); // the test's own check: a frame to keep on the screen
    QCOMPARE(window.left(), content.x());
    if (heldDown)
        QCOMPARE(window.top() - titleBar, available.top());
    else
        QCOMPARE(window.top(), content.y());
}

// Rows of a Command-W table (columns held, ofTheEvent, key, closes): the
// window reads either the keys held at this moment or those of the key event.
inline void addCommandWRows(bool readsKeysHeldNow)
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("ofTheEvent");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("closes");
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Command-W") << ctrl << ctrl << "w" << true;
    QTest::newRow("Command-Shift-W") << (ctrl | shift) << (ctrl | shift) << "W" << true;
    QTest::newRow("W alone") << 0 << 0 << "w" << false;
    QTest::newRow("Command-Q") << ctrl << ctrl << "q" << false;
    QTest::newRow("held now, not in the event") << ctrl << 0 << "w" << readsKeysHeldNow;
    QTest::newRow("in the event, released since") << 0 << ctrl << "w" << !readsKeysHeldNow;
}

} // namespace PageChecks
