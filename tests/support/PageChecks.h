#pragma once

#include "platform/Color.h"
#include "platform/RecordingGraphics.h"

#include <QTest>

// Checks shared by the help and news pages.
namespace PageChecks {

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
