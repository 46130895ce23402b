/*
 * Builds the main window. Layout fixes its frame and colour, createControls makes every control
 * and timer and gives each its place, and wireControls joins their signals to Main's handlers; the
 * menu handlers are added last. The controls go on two parents: CanvasFond holds the Sound label,
 * the three pickers and the speaker button. The start button, the narrow CanvasShow strip and the
 * four icon buttons on the right have no parent control. The helpers in the anonymous namespace
 * set the fields each kind of control needs before it opens.
 */
#include "main/Main.h"

#include "app/MainMenu.h"
#include "app/NamedPictures.h"
#include "controls/GraphicLabel.h"
#include "controls/ZRButtonSS.h"
#include "controls/ZROption.h"
#include "controls/ZRValueScroll.h"
#include "platform/Canvas.h"
#include "platform/Timer.h"

using platform::AnchorLeft;
using platform::AnchorRight;
using platform::AnchorTop;
using platform::Color;
using platform::Timer;

namespace {
constexpr int kTopRight = AnchorTop | AnchorRight;
constexpr int kLeftTop = AnchorLeft | AnchorTop;

// The timer gets the window as its owner and its member's name as its object name; mode is one of
// Timer's Off, Single or Multiple.
Timer* makeTimer(Main& owner, const char* name, int period, int mode)
{
    auto* timer = new Timer(&owner, period, mode);
    timer->setObjectName(QLatin1String(name));
    return timer;
}

// Every control made here passes through place, so none takes focus unless asked.
template <class C>
C* place(C* control, int left, int top, int width, int height, int anchors, bool canTakeFocus = false)
{
    control->setBounds(left, top, width, height);
    control->setAnchors(anchors);
    control->setCanTakeFocus(canTakeFocus);
    return control;
}

// Each picker sits 25 points down at 40 x 80. maxValue caps the rows that user input reaches: 59
// for seconds and minutes, 23 for hours.
ZRValueScroll* makePicker(Main& window, platform::Control* parent, const char* name,
                          const QString& header, qint64 maxValue, int textSize, int left)
{
    auto* picker = place(new ZRValueScroll(window, parent, QLatin1String(name)), left, 25, 40, 80, kLeftTop);
    picker->Header = header;
    picker->maxValue = maxValue;
    picker->TextSize = textSize;
    picker->TextBold = true;
    picker->scrollSpeed = 1;
    picker->isTrackPad = false;
    return picker;
}

ZROption* makeIconButton(Main& window, platform::Control* parent, const char* name,
                         platform::PicturePtr icon, platform::PicturePtr iconOn, int left, int top,
                         int anchors, bool canTakeFocus = false)
{
    auto* button = place(new ZROption(window, parent, QLatin1String(name)), left, top, 16, 16, anchors,
                         canTakeFocus);
    // The icon goes in as the backdrop, which ZROption::opened moves into myPic. A null iconOn is
    // then replaced by that icon, so the button keeps one picture when on.
    button->setBackdrop(std::move(icon));
    button->myPicON = std::move(iconOn);
    return button;
}
} // namespace

Main::Main()
{
    // wireControls has to follow createControls, since it connects the pointers that
    // createControls sets.
    Layout();
    createControls();
    wireControls();
    AddMenuHandlers();
}

Main::~Main() = default;

void Main::Layout()
{
    setMenuBar(&MainMenu::instance());
    setWidth(340);
    setHeight(120);
    // The width bounds run from 300 to 340, but resizing is off and the height stays at 120.
    setMinimumSize(300, 120);
    setMaximumSize(340, 120);
    setTitle(QStringLiteral("ZR Timer"));
    setMinimizeButton(true);
    setResizable(false);
    setHasBackgroundColor(true);
    setBackgroundColor(Color::rgb(102, 102, 102));
}

void Main::createControls()
{
    ZRButtonStart = place(new ZRButtonSS(*this, nullptr, QStringLiteral("ZRButtonStart")), 268, 32, 64, 64, kTopRight);
    // The start button is made disabled.
    ZRButtonStart->setEnabled(false);
    // The timers made Off stay silent until switched on. TimerKey fires once after 4 seconds, and
    // TimerHeart, alone in Multiple mode, repeats every 50 ms.
    TimerShow = makeTimer(*this, "TimerShow", 5, Timer::Off);
    TimerTime = makeTimer(*this, "TimerTime", 1000, Timer::Off);
    TimerSpeaker = makeTimer(*this, "TimerSpeaker", 250, Timer::Off);
    TimerKey = makeTimer(*this, "TimerKey", 4000, Timer::Single);

    CanvasFond = place(new platform::Canvas(*this, nullptr, QStringLiteral("CanvasFond")), 0, 0, 265, 120,
                       AnchorLeft | AnchorTop | AnchorRight);
    LabelSound = place(new GraphicLabel(*this, CanvasFond, QStringLiteral("LabelSound")), 160, 77, 105, 18,
                       kTopRight, true);
    LabelSound->Text = QStringLiteral("Sound");
    LabelSound->BackColor = Color::rgb(232, 232, 232);
    // Pickers run right to left: seconds at 92, minutes at 51 and hours at 10. The seconds figures
    // are drawn smaller, at 14 against 17.
    ZRScrollSecond = makePicker(*this, CanvasFond, "ZRScrollSecond", Cons_Seconds(), 59, 14, 92);
    ZRScrollMinute = makePicker(*this, CanvasFond, "ZRScrollMinute", Cons_Minutes(), 59, 17, 51);
    ZRScrollHour = makePicker(*this, CanvasFond, "ZRScrollHour", Cons_Hours(), 23, 17, 10);
    CanvasSpeaker = makeIconButton(*this, CanvasFond, "CanvasSpeaker", IcSpeaker(), nullptr, 140, 78, kTopRight);
    // With no ON picture, the speaker shows its state only through the tint, this blue while set
    // active.
    CanvasSpeaker->ActiveColor = Color::rgb(0, 128, 255);

    CanvasShow = place(new platform::Canvas(*this, nullptr, QStringLiteral("CanvasShow")), 275, 0, 2, 120,
                       kLeftTop, true);
    // A 2-point strip that claims presses and paints through CanvasShow_Paint.
    CanvasShow->setClaimsPresses(true);
    ZRButtonHelp = makeIconButton(*this, nullptr, "ZRButtonHelp", IcInfo(), nullptr, 316, 98, kTopRight);
    ZRButtonPause = makeIconButton(*this, nullptr, "ZRButtonPause", IcPause(), IcPlay(), 290, 98, kLeftTop);
    // Hidden at start; its pause icon changes to the play icon while IsON is set.
    ZRButtonPause->setVisible(false);
    TimerShowSeconds = makeTimer(*this, "TimerShowSeconds", 20, Timer::Off);
    // Lock and Pro, unlike the other icon buttons, can take focus.
    ZRButtonLock = makeIconButton(*this, nullptr, "ZRButtonLock", IcUnlock(), IcLock(), 316, 3, kTopRight, true);
    ZRButtonPro = makeIconButton(*this, nullptr, "ZRButtonPro", IcPro(), nullptr, 294, 4, kTopRight, true);
    TimerShowFull = makeTimer(*this, "TimerShowFull", 5, Timer::Off);
    TimerHeart = makeTimer(*this, "TimerHeart", 50, Timer::Multiple);
}

void Main::wireControls()
{
    connect(ZRButtonStart, &ZRButtonSS::Start, this, &Main::ZRButtonStart_Start);
    connect(ZRButtonStart, &ZRButtonSS::Stop, this, &Main::ZRButtonStart_Stop);
    connect(ZRButtonStart, &ZRButtonSS::MouseExit, this, &Main::ZRButtonStart_MouseExit);
    connect(ZRButtonStart, &ZRButtonSS::MouseEnter, this, &Main::ZRButtonStart_MouseEnter);
    connect(TimerShow, &Timer::action, this, &Main::TimerShow_Action);
    connect(TimerTime, &Timer::action, this, &Main::TimerTime_Action);
    connect(TimerSpeaker, &Timer::action, this, &Main::TimerSpeaker_Action);
    connect(TimerKey, &Timer::action, this, &Main::TimerKey_Action);
    connect(LabelSound, &GraphicLabel::Action, this, &Main::LabelSound_Action);
    connect(LabelSound, &GraphicLabel::MouseEnter, this, &Main::LabelSound_MouseEnter);
    connect(LabelSound, &GraphicLabel::MouseExit, this, &Main::LabelSound_MouseExit);
    // The three pickers share their handlers: the label reads all three anyway.
    for (ZRValueScroll* picker : {ZRScrollSecond, ZRScrollMinute, ZRScrollHour}) {
        connect(picker, &ZRValueScroll::ValueChanged, this, &Main::ZRScroll_ValueChanged);
        // A picker raises MoveByBackground with false on entering and true on leaving, and
        // PaintBackground at the start of each paint.
        connect(picker, &ZRValueScroll::MoveByBackground, this, &Main::ZRScroll_MoveByBackground);
        connect(picker, &ZRValueScroll::PaintBackground, this, &Main::ZRScroll_PaintBackground);
    }
    connect(CanvasSpeaker, &ZROption::MouseEnter, this, &Main::CanvasSpeaker_MouseEnter);
    connect(CanvasSpeaker, &ZROption::MouseExit, this, &Main::CanvasSpeaker_MouseExit);
    connect(CanvasSpeaker, &ZROption::MouseDown, this, &Main::CanvasSpeaker_MouseDown);
    connect(CanvasShow, &platform::Canvas::Paint, this, &Main::CanvasShow_Paint);
    connect(ZRButtonHelp, &ZROption::Action, this, &Main::ZRButtonHelp_Action);
    connect(ZRButtonHelp, &ZROption::MouseEnter, this, &Main::ZRButtonHelp_MouseEnter);
    connect(ZRButtonHelp, &ZROption::MouseExit, this, &Main::ZRButtonHelp_MouseExit);
    connect(ZRButtonPause, &ZROption::Action, this, &Main::ZRButtonPause_Action);
    connect(ZRButtonPause, &ZROption::MouseEnter, this, &Main::ZRButtonPause_MouseEnter);
    connect(ZRButtonPause, &ZROption::MouseExit, this, &Main::ZRButtonPause_MouseExit);
    connect(TimerShowSeconds, &Timer::action, this, &Main::TimerShowSeconds_Action);
    connect(ZRButtonLock, &ZROption::Action, this, &Main::ZRButtonLock_Action);
    connect(ZRButtonLock, &ZROption::MouseEnter, this, &Main::ZRButtonLock_MouseEnter);
    connect(ZRButtonLock, &ZROption::MouseExit, this, &Main::ZRButtonLock_MouseExit);
    connect(ZRButtonPro, &ZROption::Action, this, &Main::ZRButtonPro_Action);
    connect(ZRButtonPro, &ZROption::MouseEnter, this, &Main::ZRButtonPro_MouseEnter);
    connect(ZRButtonPro, &ZROption::MouseExit, this, &Main::ZRButtonPro_MouseExit);
    connect(TimerShowFull, &Timer::action, this, &Main::TimerShowFull_Action);
    connect(TimerHeart, &Timer::action, this, &Main::TimerHeart_Action);
}
