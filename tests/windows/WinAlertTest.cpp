#include "TestMain.h"

#include "MainFixture.h"
#include "main/Main.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"
#include "platform/TextImages.h"
#include "platform/Timer.h"
#include "platform/VirtualScheduler.h"
#include "windows/WinAlert.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <QWindow>

using platform::Color;
using platform::RecordingGraphics;
using platform::Screen;
using platform::Timer;
using platform::VirtualScheduler;

namespace {

const Color kShadow = Color::rgb(16, 16, 16);
const Color kFace = Color::rgb(255, 255, 255);

// Opens the band, without a main window, for one test and closes it at the
// end, while the virtual time that its timers run on still exists.
class OpenBand {
public:
    OpenBand() : band_(&WinAlert::instance())
    {
        // Once the desktop has exposed the band, each zoom tick paints it at once.
        QCoreApplication::processEvents();
    }
    ~OpenBand()
    {
        if (band_)
            band_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OpenBand(const OpenBand&) = delete;
    OpenBand& operator=(const OpenBand&) = delete;

    WinAlert* operator->() const { return band_; }
    WinAlert& operator*() const { return *band_; }

private:
    QPointer<WinAlert> band_;
};

// A one-second countdown of the main window run to its end, which shows the
// band. Notes when the band closes, counted from its opening.
struct TimeUp {
    MainFixture f;
    QPointer<WinAlert> band;
    double openedAt = 0;
    double closedAt = -1;

    TimeUp()
    {
        f.settle();
        f.setDuration(0, 0, 1);
        f.main.SubStart();
        f.time.advance(1000 + MainFixture::kTurn);
        band = WinAlert::existing();
        openedAt = f.time.nowMs();
        if (band) {
            QObject::connect(band, &platform::Window::closed, band,
                             [this] { closedAt = f.time.nowMs() - openedAt; });
        }
    }

    bool stopped() const { return !f.main.ZRButtonStart->IsStarted; }
};

QVector<RecordingGraphics::Op> texts(const RecordingGraphics& g, const QString& text)
{
    QVector<RecordingGraphics::Op> found;
    for (const auto& op : g.ops("text")) {
        if (op.text == text)
            found << op;
    }
    return found;
}

// Paints the band at its own size, as the window would.
std::unique_ptr<RecordingGraphics> painted(WinAlert& band)
{
    auto g = std::make_unique<RecordingGraphics>(band.width(), band.height());
    band.dispatchPaint(*g);
    return g;
}

// The band as its window draws it, background included.
QImage rendered(const WinAlert& band)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->size() == QSize(band.width(), band.height()))
            return widget->grab().toImage();
    }
    return {};
}

bool fits(const QString& text, qint64 size, int width, int height)
{
    RecordingGraphics g(width, height);
    g.setFontName(QStringLiteral("System"));
    g.setBold(true);
    g.setTextSize(size);
    return int(g.textWidth(text)) <= width - 120 && int(g.textHeight(text, width)) <= height - 20;
}

void useMainScreen(int width, int height = 900)
{
    const QRect bounds(0, 0, width, height);
    platform::setScreensForTesting(QList<Screen>{{bounds, bounds}});
}

// Plays a script of steps: "+N" lets N ms go by; "click", "esc", "key" (a
// letter), "deact" and "act" are the band's events.
void play(VirtualScheduler& time, const QPointer<WinAlert>& band, const QString& script)
{
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1Char('+'))) {
            time.advance(step.mid(1).toDouble());
            continue;
        }
        const QString closedBefore = QStringLiteral("band closed before ") + step;
        QVERIFY2(band && !band->isClosed(), qPrintable(closedBefore));
        if (step == QLatin1String("click"))
            QVERIFY(!band->dispatchMouseDown(400, 100)); // the press is never claimed
        else if (step == QLatin1String("esc"))
            QVERIFY(band->dispatchKeyDown(QString(QChar(27))));
        else if (step == QLatin1String("key"))
            QVERIFY(band->dispatchKeyDown(QStringLiteral("a")));
        else if (step == QLatin1String("deact"))
            band->dispatchDeactivate();
        else if (step == QLatin1String("act"))
            band->dispatchActivate();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

class WinAlertTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void zoom_data();
    void zoom();
    void zoomWaitsForThePaint();
    void closedBandKeepsNoImageOfItsMessage();
    void messageTooBigForTheBandIsNotDrawn();
    void messageFaceAndShadow();
    void withoutCompositorTheBandIsOpaque_data();
    void withoutCompositorTheBandIsOpaque();
    void firstFillIsThePaintsColour_data();
    void firstFillIsThePaintsColour();
    void closeHint_data();
    void closeHint();
    void stateAndEvent_data();
    void stateAndEvent();
    void sequences_data();
    void sequences();
    void callbacksNeverRecreateTheMainWindow();
    void activationGrantsInAnyOrder_data();
    void activationGrantsInAnyOrder();
};

void WinAlertTest::init()
{
    platform::setScreensForTesting(QList<Screen>{{QRect(0, 0, 800, 600), QRect(0, 25, 800, 575)}});
}

void WinAlertTest::cleanup()
{
    platform::setScreensForTesting(std::nullopt);
}

void WinAlertTest::geometry_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("band");
    QTest::newRow("1440 x 900") << QRect(0, 0, 1440, 900) << QRect(0, 350, 1440, 200);
    QTest::newRow("901 high: 350.5 cut") << QRect(0, 0, 1440, 901) << QRect(0, 350, 1440, 200);
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QRect(0, 440, 1920, 200);
    QTest::newRow("screen away from the origin")
        << QRect(1920, 100, 2560, 1441) << QRect(1920, 720, 2560, 200);
}

void WinAlertTest::geometry()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, band);
    // The available area leaves out a panel: the band covers it all the same.
    const QRect available = screen.adjusted(0, 30, 0, -40);
    const QRect other(-1024, 0, 1024, 768);
    platform::setScreensForTesting(QList<Screen>{{screen, available}, {other, other}});
    VirtualScheduler time;
    OpenBand alert;
    QCOMPARE(QRect(alert->left(), alert->top(), alert->width(), alert->height()), band);
    QVERIFY(alert->isFloating());
}

void WinAlertTest::zoom_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::newRow("narrow: the width stops it") << 400;
    QTest::newRow("1440") << 1440;
    QTest::newRow("very wide: the height stops it") << 8000;
}

void WinAlertTest::zoom()
{
    QFETCH(int, screenWidth);
    useMainScreen(screenWidth);
    VirtualScheduler time;
    OpenBand alert;
    const int width = alert->width();
    const int height = alert->height();
    QCOMPARE(width, screenWidth);
    QCOMPARE(alert->TextSize, 10);

    int ticks = 0;
    while (alert->TimerSize->mode() != Timer::Off && ticks < 100) {
        time.advance(20);
        ++ticks;
        if (alert->TimerSize->mode() != Timer::Off)
            QCOMPARE(alert->TextSize, 10 + 12 * ticks);
    }
    const qint64 final = alert->TextSize;
    QVERIFY2(ticks > 1 && ticks < 100, qPrintable(QString::number(ticks)));
    QCOMPARE((final - 10) % 12, 0);
    QVERIFY(fits(WinAlert::Cons_Msg(), final, width, height));
    QVERIFY(!fits(WinAlert::Cons_Msg(), final + 12, width, height));
    QCOMPARE(alert->width(), width); // the nudge leaves the width as it was

    time.advance(1000);
    const auto g = painted(*alert);
    QCOMPARE(alert->TextSize, final);
    const auto message = texts(*g, WinAlert::Cons_Msg());
    QCOMPARE(message.size(), 2);
    QCOMPARE(message.first().textSize, double(final));
}

// The message is drawn from kept images at each size of the zoom; once the
// band has closed, none of them stays.
void WinAlertTest::closedBandKeepsNoImageOfItsMessage()
{
    useMainScreen(1280, 800);
    VirtualScheduler time;
    {
        OpenBand alert;
        time.advance(1000);
        QVERIFY(alert->TextSize > 64);
        QVERIFY(platform::TextImages::keptBytes() > 0);
    }
    QCOMPARE(platform::TextImages::keptBytes(), 0);
}

// A band the desktop has not exposed yet is not painted at its zoom ticks:
// the message waits at its size instead of growing past the band's edge.
void WinAlertTest::zoomWaitsForThePaint()
{
    VirtualScheduler time;
    QPointer<WinAlert> band = &WinAlert::instance();
    time.advance(1000);
    QCOMPARE(band->TextSize, 10);
    painted(*band);
    time.advance(1000);
    QCOMPARE(band->TextSize, 22);
    band->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WinAlertTest::messageTooBigForTheBandIsNotDrawn()
{
    useMainScreen(100);
    VirtualScheduler time;
    OpenBand alert;
    painted(*alert);
    QVERIFY(alert->TextSize <= 0);
    QCOMPARE(alert->TimerSize->mode(), int(Timer::Off));

    time.advance(1500);
    const auto g = painted(*alert);
    for (const auto& op : g->ops("text"))
        QVERIFY2(op.textSize > 0, qPrintable(op.text));
    QVERIFY(texts(*g, WinAlert::Cons_Msg()).isEmpty());
    QCOMPARE(texts(*g, WinAlert::Cons_Close()).size(), 2); // the hint still says how to close
}

void WinAlertTest::messageFaceAndShadow()
{
    VirtualScheduler time;
    OpenBand alert;
    alert->SeeThrough = true;
    time.advance(1000);
    const auto g = painted(*alert);

    const auto fill = g->ops().first();
    QCOMPARE(fill.kind, QStringLiteral("rect"));
    QCOMPARE(fill.args, (QVector<double>{0, 0, 800, 200}));
    QCOMPARE(fill.color, Color::rgb(16, 16, 16, 132));

    const auto message = texts(*g, WinAlert::Cons_Msg());
    QCOMPARE(message.size(), 2);
    const auto& shadow = message[0];
    const auto& face = message[1];
    QCOMPARE(shadow.color, kShadow);
    QCOMPARE(face.color, kFace);
    QVERIFY(shadow.bold && face.bold);
    QCOMPARE(face.args.mid(0, 2), (QVector<double>{shadow.args[0] - 4, shadow.args[1] - 4}));

    // Centred across the band; the baseline a quarter of the text's height
    // below the middle of the band.
    const int w = int(g->textWidth(WinAlert::Cons_Msg()));
    const int h = int(g->textHeight(WinAlert::Cons_Msg(), 800));
    QCOMPARE(shadow.args[0], double(int((800 - w) / 2.0)));
    QCOMPARE(shadow.args[1], double(int(h - h / 4.0 + (200 - h) / 2.0)));
}

void WinAlertTest::withoutCompositorTheBandIsOpaque_data()
{
    QTest::addColumn<bool>("seeThrough");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("grey");
    // Without a compositor the half-clear fill sits on dark grey: 16 x 123/255 + 96 x 132/255.
    QTest::newRow("compositor") << true << 123 << 16;
    QTest::newRow("no compositor") << false << 255 << 57;
}

void WinAlertTest::withoutCompositorTheBandIsOpaque()
{
    QFETCH(bool, seeThrough);
    QFETCH(int, alpha);
    QFETCH(int, grey);
    VirtualScheduler time;
    OpenBand alert;
    alert->SeeThrough = seeThrough;
    const auto g = painted(*alert);
    const QColor corner = g->image().pixelColor(2, 2).toRgb();
    QCOMPARE(corner.alpha(), alpha);
    QVERIFY2(qAbs(corner.red() - grey) <= 1, qPrintable(QString::number(corner.red())));
    QCOMPARE(corner.red(), corner.blue());
}

void WinAlertTest::firstFillIsThePaintsColour_data()
{
    QTest::addColumn<bool>("seeThrough");
    QTest::newRow("compositor") << true;
    QTest::newRow("no compositor") << false;
}

// A band is see-through only where a compositor shows what lies behind it;
// either way the window system's first fill is what its paint begins with.
void WinAlertTest::firstFillIsThePaintsColour()
{
    QFETCH(bool, seeThrough);
    VirtualScheduler time;
    platform::setCompositorForTesting(seeThrough);
    const auto noCompositor = qScopeGuard([] { platform::setCompositorForTesting(std::nullopt); });
    OpenBand alert;
    QCOMPARE(alert->SeeThrough, seeThrough);
    QCOMPARE(alert->widget()->testAttribute(Qt::WA_TranslucentBackground), seeThrough);
    QCOMPARE(alert->firstFill(), std::optional(alert->firstPaintColor()));

    const QColor painted = rendered(*alert).pixelColor(2, 2);
    const QColor fill = alert->firstPaintColor().toQColor();
    // Both are rounded to whole bytes, the painted one premultiplied.
    const auto near = [](int a, int b, int fuzz) { return qAbs(a - b) <= fuzz; };
    QVERIFY2(near(painted.alpha(), fill.alpha(), 1) && near(painted.red(), fill.red(), 2)
                 && near(painted.green(), fill.green(), 2) && near(painted.blue(), fill.blue(), 2),
             qPrintable(QStringLiteral("painted %1, first fill %2")
                            .arg(painted.name(QColor::HexArgb), fill.name(QColor::HexArgb))));
}

void WinAlertTest::closeHint_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::newRow("800") << 800;
    QTest::newRow("1441") << 1441;
}

void WinAlertTest::closeHint()
{
    QFETCH(int, screenWidth);
    useMainScreen(screenWidth);
    VirtualScheduler time;
    OpenBand alert;
    const QString hint = WinAlert::Cons_Close();

    time.advance(1499);
    QVERIFY(texts(*painted(*alert), hint).isEmpty());

    time.advance(1);
    const auto g = painted(*alert);
    const auto drawn = texts(*g, hint);
    QCOMPARE(drawn.size(), 2);
    g->setFontName(QStringLiteral("System"));
    g->setBold(false);
    g->setTextSize(14);
    const int w = int(g->textWidth(hint));
    const int h = int(g->textHeight(hint, screenWidth));
    const double x = int((screenWidth - w) / 2.0);
    const double y = int(200 - h / 2.0);
    for (const auto& op : drawn) {
        QCOMPARE(op.textSize, 14.0);
        QVERIFY(!op.bold);
    }
    QCOMPARE(drawn[0].color, kShadow);
    QCOMPARE(drawn[0].args.mid(0, 2), (QVector<double>{x, y}));
    QCOMPARE(drawn[1].color, kFace);
    QCOMPARE(drawn[1].args.mid(0, 2), (QVector<double>{x - 2, y - 1}));
}

// Every state of the closing logic against every event, on the band of a
// real time-up. The states are reached by script: waiting 100 ms into the
// wait, ready after it, closing 100 ms into the 200 ms close wait. Outcomes:
// how long after the event the band closed (-1: still open two seconds
// later) and whether the countdown was stopped.
void WinAlertTest::stateAndEvent_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("event");
    QTest::addColumn<double>("closesAfter");
    QTest::addColumn<bool>("stopped");

    const QStringList states{QStringLiteral("waiting"), QStringLiteral("ready"),
                             QStringLiteral("closing")};
    const QStringList reach{QStringLiteral("+100"), QStringLiteral("+1500"),
                            QStringLiteral("+1500 click +100")};
    // The timer event is the time up to the pending timer (none when ready).
    const QStringList timer{QStringLiteral("+1400"), QStringLiteral("+1400"),
                            QStringLiteral("+100")};
    const QStringList events{QStringLiteral("click"), QStringLiteral("esc"),
                             QStringLiteral("key"),   QStringLiteral("deact"),
                             QStringLiteral("act"),   QStringLiteral("timer")};
    struct Outcome {
        double closesAfter;
        bool stopped;
    };
    const Outcome stays{-1, false};
    const Outcome closesNow{0, false};
    const Outcome stopsIn200{200, true};
    const Outcome stopsIn100{100, true};
    const Outcome expected[3][6] = {
        // click    esc         key         deact          act         timer
        {stays,      stays,      stays,      {1400, false}, stays,      stays},     // waiting
        {stopsIn200, stopsIn200, stays,      closesNow,     stays,      stays},     // ready
        {stopsIn100, stopsIn100, stopsIn100, closesNow,     stopsIn100, {0, true}}, // closing
    };
    for (int s = 0; s < 3; ++s) {
        for (int e = 0; e < 6; ++e) {
            const QString event = events[e] == QLatin1String("timer") ? timer[s] : events[e];
            QTest::addRow("%s, %s", qPrintable(states[s]), qPrintable(events[e]))
                << reach[s] << event << expected[s][e].closesAfter << expected[s][e].stopped;
        }
    }
}

void WinAlertTest::stateAndEvent()
{
    QFETCH(QString, state);
    QFETCH(QString, event);
    QFETCH(double, closesAfter);
    QFETCH(bool, stopped);
    TimeUp t;
    play(t.f.time, t.band, state);
    const double reached = t.f.time.nowMs();
    play(t.f.time, t.band, event);
    // A timer event counts from the end of the time it lets go by.
    const double eventEnd = t.f.time.nowMs();
    const double eventAt = (event.startsWith(QLatin1Char('+')) ? eventEnd : reached) - t.openedAt;
    play(t.f.time, t.band, QStringLiteral("+2000"));

    QCOMPARE(t.closedAt < 0 ? -1.0 : t.closedAt - eventAt, closesAfter);
    QCOMPARE(t.stopped(), stopped);
}

// Longer stories, each on the band of a real time-up: when the band closed,
// counted from its opening (-1: still open), and whether the countdown was
// stopped. A band still open shows the close hint.
void WinAlertTest::sequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("closedAt");
    QTest::addColumn<bool>("stopped");

    QTest::newRow("a click during the wait is not remembered")
        << QStringLiteral("+100 click esc +3000") << -1.0 << false;
    QTest::newRow("deactivated during the wait: closes when it ends")
        << QStringLiteral("+300 deact +3000") << 1500.0 << false;
    QTest::newRow("deactivated and activated again during the wait: stays")
        << QStringLiteral("+300 deact +200 act +3000") << -1.0 << false;
    QTest::newRow("click, then the band loses the activation within 200 ms")
        << QStringLiteral("+1600 click +150 deact +3000") << 1750.0 << false;
    QTest::newRow("Escape after the wait: stops, then closes 200 ms later")
        << QStringLiteral("+1600 esc +199 +1 +3000") << 1800.0 << true;
    QTest::newRow("a second click does not put the close off")
        << QStringLiteral("+1600 click +150 click +3000") << 1800.0 << true;
    QTest::newRow("activated again after the wait, then a click")
        << QStringLiteral("+300 deact act +1300 act click +3000") << 1800.0 << true;
}

void WinAlertTest::sequences()
{
    QFETCH(QString, script);
    QFETCH(double, closedAt);
    QFETCH(bool, stopped);
    TimeUp t;
    play(t.f.time, t.band, script);
    QCOMPARE(t.closedAt, closedAt);
    QCOMPARE(t.stopped(), stopped);
    if (t.band && !t.band->isClosed())
        QCOMPARE(texts(*painted(*t.band), WinAlert::Cons_Close()).size(), 2);
}

void WinAlertTest::activationGrantsInAnyOrder_data()
{
    // Besides the band's events: "band", "main" and "elsewhere" (another
    // program) are the desktop granting the activation, in its own time,
    // after the time-up asked for the main window's and then the band's.
    // Last, where the keys go once the band has closed: a band stopped by
    // its click leaves the main window active, with the focus; once the
    // user has gone elsewhere, the band's close never takes the activation
    // back from there.
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("closesAt"); // ms after the band opened
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("keysGoTo");
    QTest::newRow("the band's grant first, the main window's late")
        << "band main +2500 click +200" << 2700.0 << true << "main";
    QTest::newRow("the main window's grant first") << "main band +2500 click +200" << 2700.0 << true << "main";
    QTest::newRow("a click before the main window's late grant")
        << "band +1600 click main +200" << 1800.0 << true << "main";
    QTest::newRow("the user going elsewhere afterwards")
        << "band main band +100 elsewhere +2500" << 1500.0 << false << "elsewhere";
    QTest::newRow("the user going elsewhere after the wait")
        << "band main band +1800 elsewhere +2500" << 1800.0 << false << "elsewhere";
}

void WinAlertTest::activationGrantsInAnyOrder()
{
    QFETCH(QString, script);
    QFETCH(double, closesAt);
    QFETCH(bool, stopped);
    QFETCH(QString, keysGoTo);
    TimeUp t;
    QVERIFY(t.band);
    QWidget* main = t.f.main.widget();
    const QHash<QString, QWidget*> windows{{QStringLiteral("band"), t.band->widget()},
                                          {QStringLiteral("main"), main},
                                          {QStringLiteral("elsewhere"), nullptr}};
    // The activations the program asks for are granted at once, those of
    // the time-up first; another program's is the program's loss of it.
    QCoreApplication::processEvents();
    for (const QString& step : script.split(QLatin1Char(' '))) {
        if (!windows.contains(step)) {
            play(t.f.time, t.band, step);
        } else if (QWidget* window = windows.value(step)) {
            window->windowHandle()->requestActivate();
            QCoreApplication::processEvents();
        } else {
            QApplication::setActiveWindow(nullptr);
        }
    }
    QCOMPARE(t.closedAt, closesAt);
    QCOMPARE(t.stopped(), stopped);

    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    const bool keysToMain = QApplication::activeWindow() == main && focus && main->isAncestorOf(focus);
    QCOMPARE(keysToMain ? QStringLiteral("main")
             : QApplication::activeWindow() ? QStringLiteral("another of its windows")
                                            : QStringLiteral("elsewhere"),
             keysGoTo);
}

void WinAlertTest::callbacksNeverRecreateTheMainWindow()
{
    QVERIFY(!Main::existing());
    VirtualScheduler time;
    QPointer<WinAlert> band = &WinAlert::instance(); // stops through the main window
    time.advance(1500);
    band->dispatchMouseDown(10, 10);
    time.advance(200);
    QVERIFY(band->isClosed());
    QVERIFY(!Main::existing());
    QVERIFY(platform::Window::openWindows().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!band);
}

ZR_TEST_MAIN(WinAlertTest)
#include "WinAlertTest.moc"
