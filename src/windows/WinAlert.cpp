#include "windows/WinAlert.h"

#include "main/Main.h"
#include "platform/Graphics.h"
#include "platform/LocalizedConstant.h"
#include "platform/System.h"
#include "platform/Timer.h"

#include <QSize>

namespace {

using platform::Color;
using platform::Timer;

constexpr int kBandHeight = 200;
constexpr qint64 kFirstTextSize = 10;
constexpr qint64 kZoomStep = 12;
constexpr int kSideRoom = 120;  // the message keeps this much of the band's width free
constexpr int kTopRoom = 20;    // and this much of its height
constexpr int kHintSize = 14;

constexpr Color kDesignBackground = Color::rgb(63, 63, 63);
// Nearly clear: the band's own half-transparent fill is what shows.
constexpr Color kOpenBackground = Color::rgb(255, 255, 255, 254);
constexpr Color kFill = Color::rgb(16, 16, 16, 132);
// Without a compositor nothing shows through: the band's colours go over
// this neutral dark grey instead, so that it reads as the same band.
constexpr Color kGroundWithoutCompositor = Color::rgb(96, 96, 96);
constexpr Color kShadow = Color::rgb(16, 16, 16);
constexpr Color kFace = Color::rgb(255, 255, 255);

const QString kEscape = QString(QChar(27));
const QString kSystemFont = QStringLiteral("System");

// The text's width and its height wrapped to the band, in whole points, in
// the system font of that weight and size, which stays set on g.
QSize measure(platform::Graphics& g, const QString& text, bool bold, double size)
{
    g.setFontName(kSystemFont);
    g.setBold(bold);
    g.setTextSize(size);
    return QSize(int(g.textWidth(text)), int(g.textHeight(text, g.width())));
}

// The dark shadow at (x, y), the white face moved by (dx, dy) from it.
void drawShadowed(platform::Graphics& g, const QString& text, int x, int y, int dx, int dy)
{
    g.setColor(kShadow);
    g.drawText(text, x, y);
    g.setColor(kFace);
    g.drawText(text, x + dx, y + dy);
}

const platform::LocalizedConstant kMsg("WinAlert.Cons_Msg", "Le temps est écoulé!");
const platform::LocalizedConstant kClose("WinAlert.Cons_Close", "Cliquer pour fermer");

} // namespace

QString WinAlert::Cons_Msg(const QString& l)
{
    return kMsg.text(l);
}

QString WinAlert::Cons_Close(const QString& l)
{
    return kClose.text(l);
}

WinAlert::WinAlert()
{
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWidth(600);
    setHeight(kBandHeight);
    setFrameless(true);
    setResizable(false);
    setTitle(QString());
    setHasBackgroundColor(true);
    setBackgroundColor(kDesignBackground);

    TimerShow = new Timer(this, 1500, Timer::Single);
    TimerDeactivate = new Timer(this, 200, Timer::Off);
    TimerSize = new Timer(this, 20, Timer::Multiple);
    connect(TimerShow, &Timer::action, this, &WinAlert::TimerShow_Action);
    connect(TimerDeactivate, &Timer::action, this, &WinAlert::TimerDeactivate_Action);
    connect(TimerSize, &Timer::action, this, &WinAlert::TimerSize_Action);
}

void WinAlert::prepare()
{
    if (existing())
        return;
    WinAlert& band = prepared();
    band.TimerShow->setMode(Timer::Off);
    band.TimerSize->setMode(Timer::Off);
}

void WinAlert::present()
{
    WinAlert& band = instance();
    if (!band.isVisible()) {
        band.TimerShow->setMode(Timer::Single);
        band.TimerSize->setMode(Timer::Multiple);
    }
    band.activate();
}

void WinAlert::discardPrepared()
{
    WinAlert* band = existing();
    if (band && !band->isVisible())
        band->close();
}

void WinAlert::TimerShow_Action()
{
    TimeToClose = true;
    invalidate();
    if (IsDesactived)
        close();
}

void WinAlert::TimerDeactivate_Action()
{
    // Never through Main::instance(): a band outliving the main window must
    // not bring it back.
    if (Main* main = Main::existing())
        main->SubStop();
    close();
}

void WinAlert::TimerSize_Action()
{
    // Only a paint finds where the message meets the band's edge: a band not
    // yet exposed waits at its size rather than grow the message past any
    // band, which its first paint would then draw.
    if (!SizePainted)
        return;
    SizePainted = false;
    TextSize += kZoomStep;
    refresh();
}

void WinAlert::opened()
{
    // The time-up leaves the band active, whichever of the program's windows
    // the desktop activates after it; only another program takes it away.
    setKeepsActivation(true);
    setFloating(true);
    SeeThrough = platform::hasCompositor();
    // Without a compositor nothing shows through, and an opaque window is
    // the same to the eye: it is also quicker for the window manager to take
    // on, which makes the band appear sooner.
    setOpaque(!SeeThrough);
    setBackgroundColor(kOpenBackground);
    TextSize = kFirstTextSize;
    // Shown at once, the band's first paint follows a little later: until
    // then the window system shows the colour that paint begins with.
    setFirstFill(firstPaintColor());
    placeAcrossMainScreen();
    IsDesactived = false;
}

Color WinAlert::firstPaintColor() const
{
    return platform::over(kFill, SeeThrough ? kOpenBackground : kGroundWithoutCompositor);
}

void WinAlert::placeAcrossMainScreen()
{
    const QList<platform::Screen> screens = platform::screens();
    if (screens.isEmpty())
        return;
    // The full bounds, not the available area: the band may cover the panels.
    const QRect screen = screens.first().bounds;
    setLeft(screen.left());
    setWidth(screen.width());
    setTop(screen.top() + int((screen.height() - height()) / 2.0));
}

void WinAlert::closing()
{
    // The band goes with its timers: a pending close must not stop the
    // countdown after a deactivation has closed the band.
    TimerShow->setMode(Timer::Off);
    TimerDeactivate->setMode(Timer::Off);
    TimerSize->setMode(Timer::Off);
    if (Main* main = Main::existing())
        main->setFocus();
}

void WinAlert::activated()
{
    IsDesactived = false;
}

void WinAlert::deactivated()
{
    IsDesactived = true;
    if (TimeToClose)
        close();
}

bool WinAlert::keyDown(const QString& key)
{
    if (key == kEscape)
        requestClose();
    return true;
}

bool WinAlert::mouseDown(int, int)
{
    requestClose();
    return false;
}

void WinAlert::requestClose()
{
    if (TimeToClose)
        TimerDeactivate->setMode(Timer::Single);
}

void WinAlert::paint(platform::Graphics& g)
{
    if (!SeeThrough) {
        g.setColor(kGroundWithoutCompositor);
        g.fillRect(0, 0, g.width(), g.height());
    }
    g.setColor(kFill);
    g.fillRect(0, 0, g.width(), g.height());
    if (TextSize > 0)
        stepBackWhenTooBig(g);
    SizePainted = true;
    // A message too big even at the first size ends up at zero points or
    // less, which would mean the default size: nothing is drawn instead.
    if (TextSize > 0)
        drawMessage(g);
    if (TimeToClose)
        drawCloseHint(g);
}

void WinAlert::stepBackWhenTooBig(platform::Graphics& g)
{
    const QSize size = measure(g, Cons_Msg(), true, double(TextSize));
    if (size.width() <= g.width() - kSideRoom && size.height() <= g.height() - kTopRoom)
        return;
    TimerSize->setMode(Timer::Off);
    TextSize -= kZoomStep;
    // A width change and back has the window system recompose the band.
    setWidth(width() + 1);
    setWidth(width() - 1);
}

void WinAlert::drawMessage(platform::Graphics& g)
{
    const QString message = Cons_Msg();
    const QSize size = measure(g, message, true, double(TextSize));
    const int h = size.height();
    const int x = int((g.width() - size.width()) / 2);
    const int y = int((h - h / 4.0) + (g.height() - h) / 2);
    drawShadowed(g, message, x, y, -4, -4);
}

void WinAlert::drawCloseHint(platform::Graphics& g)
{
    const QString hint = Cons_Close();
    const QSize size = measure(g, hint, false, kHintSize);
    const int x = int((g.width() - size.width()) / 2);
    const int y = int(g.height() - size.height() / 2.0);
    drawShadowed(g, hint, x, y, -2, -1);
}
