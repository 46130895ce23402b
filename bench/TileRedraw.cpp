// The cost of one dock-tile redraw in the real program, hand-over to the
// display included: prints the median, lowest and highest in microseconds.
#include "app/App.h"
#include "controls/ZRButtonSS.h"
#include "main/Main.h"
#include "platform/Bundle.h"
#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kRedraws = 300;

void measure()
{
    Main& main = Main::instance();
    const double now = platform::Scheduler::current().wallClockSeconds();
    main.ShowDockIcon = true;
    main.ZRButtonStart->IsStarted = true;
    main.StartTime = now;
    main.StopTime = now + 45 * 60 - 1;
    main.IsTime = now;
    main.SubDockIcon(); // makes the pictures once
    std::vector<double> micros;
    for (int i = 0; i < kRedraws; ++i) {
        main.IsTime += 1;
        QElapsedTimer clock;
        clock.start();
        main.SubDockIcon();
        QCoreApplication::sendPostedEvents(); // the hand-over to the desktop
        micros.push_back(double(clock.nsecsElapsed()) / 1000);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%.0f %.0f %.0f\n", micros[micros.size() / 2], micros.front(), micros.back());
    main.ZRButtonStart->IsStarted = false;
    QCoreApplication::exit(0);
}
} // namespace

int main(int argc, char** argv)
{
    App app(argc, argv);
    platform::Bundle::setContentsFolderForTesting(QStringLiteral(ZR_BENCH_BUNDLE));
    return app.run([] {
        Main::instance();
        QTimer::singleShot(0, measure);
    });
}
