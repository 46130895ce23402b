// The time of the user's action read from a launch's startup id, which the
// activation of a launch carries. Launchers end the id with "_TIME" and the
// time in decimal; what does not gives no time, and the launch is activated
// as any other request, never as asked at a time the user did not act at.
#include "TestMain.h"

#include "platform/X11.h"

#include <xcb/xcb.h>

class StartupTimeTest : public QObject {
    Q_OBJECT
private slots:
    void readFromTheId_data();
    void readFromTheId();
};

void StartupTimeTest::readFromTheId_data()
{
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<uint>("time");
    constexpr uint none = XCB_CURRENT_TIME;
    QTest::newRow("none given") << QString() << none;
    QTest::newRow("without _TIME") << QStringLiteral("launcher-4211-host-zrtimer-3") << none;
    QTest::newRow("at the end") << QStringLiteral("launcher-4211-host-zrtimer-3_TIME1734567890") << 1734567890u;
    QTest::newRow("the whole id") << QStringLiteral("_TIME42") << 42u;
    QTest::newRow("the largest") << QStringLiteral("launcher_TIME4294967295") << 4294967295u;
    QTest::newRow("the last of several") << QStringLiteral("a_TIME11-b_TIME22") << 22u;
    QTest::newRow("in the middle") << QStringLiteral("launcher_TIME1234-host-zrtimer") << none;
    QTest::newRow("no digits") << QStringLiteral("launcher-3_TIME") << none;
    QTest::newRow("non-digits after") << QStringLiteral("launcher_TIME1234x") << none;
    QTest::newRow("negative") << QStringLiteral("launcher_TIME-1") << none;
    QTest::newRow("hexadecimal") << QStringLiteral("launcher_TIME0x1f") << none;
    QTest::newRow("beyond 32 bits") << QStringLiteral("launcher_TIME4294967296") << none;
    QTest::newRow("beyond 32 bits, 1 if cut to them") << QStringLiteral("launcher_TIME4294967297") << none;
    QTest::newRow("far beyond") << QStringLiteral("launcher_TIME123456789012345678901234567890") << none;
    QTest::newRow("the last of several unreadable") << QStringLiteral("a_TIME11-b_TIMEx") << none;
    QTest::newRow("lowercase") << QStringLiteral("launcher_time1234") << none;
    QTest::newRow("other digits") << QStringLiteral("launcher_TIME١٢٣") << none;
}

void StartupTimeTest::readFromTheId()
{
    QFETCH(QString, startupId);
    QFETCH(uint, time);
    QCOMPARE(uint(platform::x11::startupTime(startupId)), time);
}

ZR_TEST_MAIN(StartupTimeTest)
#include "StartupTimeTest.moc"
