// SIGTERM, SIGINT and SIGHUP, caught from the start of main, end the process
// at once until the event loop listens, and then each ask one quit on the
// loop, however many come and whenever they come; a signal ignored by whoever
// started the program stays ignored. A signal raised here that the program
// did not catch would end the test.
#include "platform/QuitSignals.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// The test's own program, started with this and a signal's number, raises
// that signal before anything listens, as while the program starts, and
// ends with kStillRunning if it is still there.
constexpr char kRaiseAtStart[] = "--raise-at-start";
constexpr int kStillRunning = 3;
// Far longer than a start takes, even under a sanitizer.
constexpr int kBoundMs = 10000;

using Handler = void (*)(int);

Handler handlerOf(int signal)
{
    struct sigaction current = {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

bool caught(int signal)
{
    const Handler handler = handlerOf(signal);
    return handler != SIG_DFL && handler != SIG_IGN;
}

} // namespace

class QuitSignalsTest : public QObject {
    Q_OBJECT
private slots:
    // Each case starts with no signal waiting: one left by the case before is
    // read here. The byte is in the pipe once raise() returns, and one turn of
    // the loop reads it.
    void init()
    {
        platform::QuitSignals earlier;
        earlier.listen();
        QCoreApplication::processEvents();
    }

    void aSignalBeforeTheLoopListensEndsTheProcessAtOnce_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("TERM") << SIGTERM << 0;
        QTest::newRow("INT") << SIGINT << 0;
        QTest::newRow("HUP, ignored from the start") << SIGHUP << kStillRunning;
    }

    // While the program starts there is nothing to save, and the start may
    // wait on a display or a bus that does not answer: the quit is at once,
    // with status 0, rather than when the loop runs.
    void aSignalBeforeTheLoopListensEndsTheProcessAtOnce()
    {
        QFETCH(int, signal);
        QFETCH(int, exitCode);
        QProcess starting;
        starting.start(QCoreApplication::applicationFilePath(), {kRaiseAtStart, QString::number(signal)});
        QVERIFY2(starting.waitForFinished(kBoundMs), "the start did not end");
        QCOMPARE(starting.exitStatus(), QProcess::NormalExit);
        QCOMPARE(starting.exitCode(), exitCode);
    }

    void furtherSignalsAreTheSameQuit_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("then");
        QTest::newRow("TERM, then TERM") << SIGTERM << SIGTERM;
        QTest::newRow("TERM, then INT") << SIGTERM << SIGINT;
        QTest::newRow("INT, then TERM") << SIGINT << SIGTERM;
    }

    // A session manager that repeats its request, or Ctrl+C pressed twice,
    // while the quit runs and once its objects are gone, as the program ends.
    void furtherSignalsAreTheSameQuit()
    {
        QFETCH(int, first);
        QFETCH(int, then);
        {
            platform::QuitSignals quitSignals;
            QSignalSpy received(&quitSignals, &platform::QuitSignals::received);
            quitSignals.listen();
            std::raise(first);
            QCoreApplication::processEvents();
            QCOMPARE(received.count(), 1);
            std::raise(then);
            std::raise(first);
            QCoreApplication::processEvents();
            QCOMPARE(received.count(), 1);
        }
        QVERIFY(caught(first));
        QVERIFY(caught(then));
        std::raise(then);
    }

    // nohup starts the program with SIGHUP ignored, for it to outlive its
    // terminal (main below does the same).
    void aSignalIgnoredFromTheStartStaysIgnored()
    {
        QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
        QVERIFY(caught(SIGTERM));
        QVERIFY(caught(SIGINT));
    }
};

int main(int argc, char** argv)
{
    std::signal(SIGHUP, SIG_IGN);
    platform::catchQuitSignals();
    if (argc == 3 && std::strcmp(argv[1], kRaiseAtStart) == 0) {
        std::raise(std::atoi(argv[2]));
        return kStillRunning;
    }
    QCoreApplication app(argc, argv);
    QuitSignalsTest test;
    // QtTest's crash handler would take over the signals under test.
    return QTest::qExec(&test, QCoreApplication::arguments() << QStringLiteral("-nocrashhandler"));
}

#include "QuitSignalsTest.moc"
