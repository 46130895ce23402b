/*
 * Builds the fixed page about the paid edition: pictures on canvases, a heading, support and
 * feature texts, a store badge, and an offer line that stays hidden unless the clock's year
 * matches. The constructor sizes the window, then creates the controls and connects their events.
 * The badge changes the cursor as the pointer enters and leaves, and opens the store page on a
 * release inside it; the offer line decides its own visibility when it opens. opened and closing
 * keep the main window's NewsOpen flag current, and closing shows the main window again.
 */
#include "windows/WinNews.h"

#include "app/NamedPictures.h"
#include "app/WebAddresses.h"
#include "controls/ZRGlobale.h"
#include "main/Main.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/LocalizedConstant.h"
#include "platform/Scheduler.h"
#include "platform/System.h"
#include "windows/WindowPage.h"

#include <QDateTime>

using platform::Color;
using platform::TextAlign;
using WindowPage::LabelDesign;
using WindowPage::makeCanvas;
using WindowPage::makeLabel;

namespace {

const QString kSystem = QStringLiteral("System");

// Reads the scheduler's wall clock and converts it with QDateTime's local time zone, so around the
// turn of a year the result follows the user's local date.
int currentYear()
{
    const auto seconds = qint64(platform::Scheduler::current().wallClockSeconds());
    return QDateTime::fromSecsSinceEpoch(seconds).date().year();
}

} // namespace

WinNews::WinNews()
{
    Layout();
    CreateControls();
}

void WinNews::Layout()
{
    setTitle(QStringLiteral("ZR Kairex"));
    setResizable(false);
    setMinimizeButton(false);
    setWidth(840);
    setHeight(600);
    // No background colour by default: paint covers the window with the grid, and opened turns a
    // dark colour on only in the dark appearance.
    setHasBackgroundColor(false);
}

void WinNews::CreateControls()
{
    Canvas3 = makeCanvas(*this, QStringLiteral("Canvas3"), {430, 257, 390, 260}, PicNews());
    Canvas1 = makeCanvas(*this, QStringLiteral("Canvas1"), {553, 12, 267, 166}, Kairex());
    Label4 = makeLabel(*this, nullptr, QStringLiteral("Label4"), {48, 70, 449, 30},
                       LabelDesign{kSystem, 16, true, false, TextAlign::Centre}, Cons_Title());
    CanvasMAS = makeCanvas(*this, QStringLiteral("CanvasMAS"), {342, 540, 156, 40}, MAS_EN());
    LabelMsg1 = makeLabel(*this, nullptr, QStringLiteral("LabelMsg1"), {48, 160, 620, 30},
                          LabelDesign{kSystem, 18, true}, Cons_Msg1());
    LabelMsg2 = makeLabel(*this, nullptr, QStringLiteral("LabelMsg2"), {20, 190, 800, 75},
                          LabelDesign{kSystem, 0, false, false, TextAlign::Left, true}, Cons_Msg2());
    LabelMsg3 = makeLabel(*this, nullptr, QStringLiteral("LabelMsg3"), {20, 266, 460, 262},
                          LabelDesign{kSystem, 14, true, false, TextAlign::Left, true}, Cons_Msg3());
    Label5 = makeLabel(*this, nullptr, QStringLiteral("Label5"), {67, 0, 260, 88},
                       LabelDesign{kSystem, 48, true, false, TextAlign::Right}, QStringLiteral("ZR Timer"));
    Label6 = makeLabel(*this, nullptr, QStringLiteral("Label6"), {331, 0, 140, 88},
                       LabelDesign{kSystem, 48, true, false, TextAlign::Left, false, Color::rgb(255, 0, 0)},
                       QStringLiteral("PRO"));
    Canvas2 = makeCanvas(*this, QStringLiteral("Canvas2"), {20, 168, 16, 16}, IcPro());
    LabelOffer = makeLabel(*this, nullptr, QStringLiteral("LabelOffer"), {20, 112, 505, 30},
                           LabelDesign{kSystem, 18, true, true, TextAlign::Centre, false, Color::rgb(0, 128, 255)},
                           Cons_Msg4());
    // Hidden at creation; only LabelOffer_Open can show it.
    LabelOffer->setVisible(false);
    // The paid edition's picture and the promotional one lie over the ends
    // of the labels beside them: the texts stay off them.
    WindowPage::keepLabelsClearOf(*this, *Canvas1);
    // Canvas3 narrows what the Canvas1 pass left. Were each room its label's size, LabelMsg1
    // {48,160,620,30} would meet Canvas1 and keep 505 by 30, since none of it lies above the
    // picture. LabelMsg2 {20,190,800,75} would meet Canvas3 {430,257,390,260}: left of it leaves
    // 410 by 75 (30750), above it 800 by 67 (53600), so it keeps 800 by 67.
    WindowPage::keepLabelsClearOf(*this, *Canvas3);

    // The badge takes its own press, so that its release comes back to it.
    CanvasMAS->setClaimsPresses(true);
    connect(CanvasMAS, &platform::Canvas::MouseEnter, this, &WinNews::CanvasMAS_MouseEnter);
    connect(CanvasMAS, &platform::Canvas::MouseExit, this, &WinNews::CanvasMAS_MouseExit);
    connect(CanvasMAS, &platform::Canvas::MouseUp, this, &WinNews::CanvasMAS_MouseUp);
    connect(CanvasMAS, &platform::Canvas::Open, this, &WinNews::CanvasMAS_Open);
    connect(Canvas2, &platform::Canvas::Open, this, &WinNews::Canvas2_Open);
    // Canvas2 drops its backdrop when it opens and draws the icon itself, so the appearance can
    // choose how the icon is drawn.
    connect(Canvas2, &platform::Canvas::Paint, this, &WinNews::Canvas2_Paint);
    connect(LabelOffer, &platform::Label::Open, this, &WinNews::LabelOffer_Open);
}

void WinNews::Show()
{
    instance().bringToFront();
}

void WinNews::Close()
{
    if (WinNews* news = existing())
        news->close();
}

void WinNews::CanvasMAS_MouseEnter()
{
    platform::setMouseCursor(platform::MouseCursor::PointingHand);
}

void WinNews::CanvasMAS_MouseExit()
{
    platform::setMouseCursor(platform::MouseCursor::Arrow);
}

void WinNews::CanvasMAS_MouseUp(int x, int y)
{
    // The release counts only strictly inside the badge's 156 by 40 from CreateControls, in the
    // canvas's own coordinates. A press dragged off before release opens nothing, and neither does
    // a release on the edge, such as x = 0. These numbers must follow the badge's bounds.
    if (x > 0 && x < 156 && y > 0 && y < 40) {
        platform::setMouseCursor(platform::MouseCursor::Arrow);
        platform::openWebAddress(WebAddresses::PaidEditionStorePage);
    }
}

void WinNews::CanvasMAS_Open()
{
    const QString lang = Cons_Lang();
    // Compared without case, so "fr" and "Fr" pick the same badge. Any other code leaves the
    // backdrop given at creation, the EN one.
    if (lang.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0)
        CanvasMAS->setBackdrop(MAS_FR());
    else if (lang.compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0)
        CanvasMAS->setBackdrop(MAS_DE());
    else if (lang.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0)
        CanvasMAS->setBackdrop(MAS_EN());
}

void WinNews::Canvas2_Open()
{
    Canvas2->setBackdrop(nullptr);
}

void WinNews::Canvas2_Paint(platform::Graphics& g)
{
    // In the dark appearance, white is set as the colour before the graphics go to
    // ZRGlobale::ZRDrawIcon. In the light one the picture is drawn as it is, and a null IcPro
    // draws nothing.
    if (platform::isDarkAppearance()) {
        g.setColor(Color::rgb(255, 255, 255));
        ZRGlobale::ZRDrawIcon(g, IcPro(), 0, 0);
    } else if (const platform::PicturePtr icon = IcPro()) {
        g.drawPicture(*icon, 0, 0);
    }
}

void WinNews::LabelOffer_Open()
{
    // Checked when the label opens, against the local year from currentYear. In any other year the
    // label stays hidden, as CreateControls left it.
    if (currentYear() == 2019)
        LabelOffer->setVisible(true);
}

void WinNews::opened()
{
    // The same colour as paintGrid's dark fill. In the light appearance the background stays off,
    // as Layout left it.
    if (platform::isDarkAppearance()) {
        setBackgroundColor(Color::rgb(32, 32, 32));
        setHasBackgroundColor(true);
    }
    // The title-bar effects of other desktops have no counterpart here: the
    // window keeps the window manager's title bar and its title.
    WindowPage::centreOnMainScreen(*this);
    // Uses existing(), not instance(), so opening this window never makes a main window just to
    // set its flag.
    if (Main* main = Main::existing())
        main->NewsOpen = true;
}

void WinNews::closing()
{
    // A close while the pointer is on the badge leaves no pointing hand behind.
    platform::setMouseCursor(platform::MouseCursor::Arrow);
    // Unlike the existing() below, alive() also reaches a main window that is itself closing, so
    // the flag is cleared in that case too.
    if (Main* main = Main::alive())
        main->NewsOpen = false;
    // A main window that is itself closing is neither shown nor made anew:
    // that would keep the program running.
    if (Main* main = Main::existing())
        main->show();
}

bool WinNews::keyDown(const QString& key)
{
    if (platform::commandKeyDown() && key.toLower() == QLatin1String("w"))
        close();
    return false;
}

void WinNews::paint(platform::Graphics& g)
{
    WindowPage::paintGrid(g);
}

namespace {
using platform::LocalizedConstant;

const LocalizedConstant kLang("WinNews.Cons_Lang", "FR");
const LocalizedConstant kTitle("WinNews.Cons_Title", "La meilleure version jamais conçue !");
const LocalizedConstant kMsg1("WinNews.Cons_Msg1", "Aidez-nous à créer d'incroyables logiciels");
const LocalizedConstant kMsg2("WinNews.Cons_Msg2",
    "Vous aimez ce logiciel, nous aussi. Nous sommes fiers de pouvoir vous proposer gratuitement "
    "un logiciel de qualité qui évolue depuis 2011 sans publicité ni collecte de vos informations! "
    "Le seul revenu que nous ayons provient de ZR Kairex, alors pensez à nous en soutenant la "
    "version PRO... MERCI BEAUCOUP!");
// Lines 7 and 12 end with a space; some lines use the typographic
// apostrophe, the others the plain one.
const LocalizedConstant kMsg3("WinNews.Cons_Msg3",
                              "\u2713  Utilisez jusqu'à 10 Timers simultanément\n"
                              "\u2713  Passez en mode \"Timer\" ou en mode \"Alarme\"\n"
                              "\u2713  Choisissez entre un affichage \"normal\",\n"
                              "    \"plein écran\" ou \"toujours visible\"\n"
                              "\u2713  Utilisez les fonctions: count over, loop, link to\n"
                              "\u2713  Personnalisez le titre et le message d'alerte\n"
                              "\u2713  Personnalisez l\u2019arrière plan avec plus de 25 couleurs \n"
                              "\u2713  Ajoutez vos propres image de fond d\u2019écran\n"
                              "\u2713  Ajoutez vos propres sons d'alarme\n"
                              "\u2713  Réglez le volume de l\u2019alarme\n"
                              "\u2713  Répétez l\u2019alarme en boucle\n"
                              "\u2713  Affichez le temps restant dans une mini fenêtre séparée \n"
                              "\u2713  Traduit en FR, DE, EN, IT, ES, RU, CN et JP\n");
const LocalizedConstant kMsg4("WinNews.Cons_Msg4", "Offre spéciale jusqu'au 31 décembre 2019 !");
} // namespace

QString WinNews::Cons_Lang(const QString& l) { return kLang.text(l); }
QString WinNews::Cons_Title(const QString& l) { return kTitle.text(l); }
QString WinNews::Cons_Msg1(const QString& l) { return kMsg1.text(l); }
QString WinNews::Cons_Msg2(const QString& l) { return kMsg2.text(l); }
QString WinNews::Cons_Msg3(const QString& l) { return kMsg3.text(l); }
QString WinNews::Cons_Msg4(const QString& l) { return kMsg4.text(l); }
