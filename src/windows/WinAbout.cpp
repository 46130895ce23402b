/*
 * Builds the About window in three steps: it sizes and colours the window, creates its labels,
 * icon canvas and badge at fixed positions, then connects their events to the handlers below. The
 * handlers set the version text and the link colour when their labels open, draw the icon, and
 * open web pages, but only while WinActive is set. activated and deactivated keep that flag in
 * step with the window's focus. The window paints its own background for the current appearance.
 */
#include "windows/WinAbout.h"

#include "app/App.h"
#include "app/MainMenu.h"
#include "app/NamedPictures.h"
#include "app/WebAddresses.h"
#include "controls/ZRMadeWithBadge.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Label.h"
#include "platform/LocalizedConstant.h"
#include "platform/System.h"
#include "windows/WindowPage.h"

#include <QSysInfo>

using platform::Color;
using platform::Label;
using platform::LocalizedConstant;
using WindowPage::LabelDesign;
using WindowPage::makeLabel;

namespace {
constexpr int kWidth = 520;
constexpr int kHeight = 200;
constexpr Color kLinkGrey = Color::rgb(102, 102, 102);
constexpr Color kLinkOnDark = Color::rgb(52, 134, 254);
constexpr Color kLinkOnLight = Color::rgb(8, 79, 209);
constexpr Color kDarkBackground = Color::rgb(32, 32, 32);
constexpr Color kWhite = Color::rgb(255, 255, 255);

const LabelDesign kPlain{QStringLiteral("System")};
const LabelDesign kSmall{QStringLiteral("SmallSystem")};

const LocalizedConstant kAbout("WinAbout.Cons_About", "A propos de ...");
const LocalizedConstant kCopyright("WinAbout.Cons_Copyright", "Copyright \u00a9 2011-2026 Vemora Software");
const LocalizedConstant kAllRights("WinAbout.Cons_AllRights", "Tous droits r\u00e9serv\u00e9s.");
} // namespace

WinAbout::WinAbout()
{
    // The controls must exist before wireControls connects to them, since Qt makes no connection
    // from a null sender.
    Layout();
    createControls();
    wireControls();
}

void WinAbout::Layout()
{
    setTitle(Cons_About());
    setMenuBar(&MainMenu::instance());
    setWidth(kWidth);
    setHeight(kHeight);
    setMinimumSize(kWidth, kHeight);
    // Equal minimum and maximum pin the size as well.
    setMaximumSize(kWidth, kHeight);
    setResizable(false);
    setMinimizeButton(false);
    setHasBackgroundColor(true);
    // paint fills the whole window itself, with dark grey in dark appearance; this is the light
    // colour.
    setBackgroundColor(kWhite);
}

void WinAbout::createControls()
{
    LabelDesign link = kPlain;
    link.color = kLinkGrey;
    link.underline = true;
    TextWeb = makeLabel(*this, nullptr, QStringLiteral("TextWeb"), {200, 125, 220, 20}, link, WebAddresses::SiteHost);
    TextWeb->setClaimsPresses(true); // its release is the click
    LabelCopyright = makeLabel(*this, nullptr, QStringLiteral("LabelCopyright"), {200, 155, 320, 15}, kSmall,
                               Cons_Copyright());
    LabelAllRight = makeLabel(*this, nullptr, QStringLiteral("LabelAllRight"), {200, 170, 320, 15}, kSmall,
                              Cons_AllRights());
    LabelVersion = makeLabel(*this, nullptr, QStringLiteral("LabelVersion"), {200, 50, 300, 20}, kPlain,
                             QStringLiteral("Version"));
    TextSoftware = makeLabel(*this, nullptr, QStringLiteral("TextSoftware"), {200, 5, 300, 50},
                             LabelDesign{QStringLiteral("System"), 32, true}, QStringLiteral("ZR Timer"));
    CanvasIcon = new platform::Canvas(*this, nullptr, QStringLiteral("CanvasIcon"));
    CanvasIcon->setBounds(20, 20, 160, 160);
    ZRMadeWithBadge1 = new ZRMadeWithBadge(*this, nullptr, QStringLiteral("ZRMadeWithBadge1"));
    // Sized to the badge's own design size, so only its position is laid out here.
    ZRMadeWithBadge1->setBounds(200, 81, ZRMadeWithBadge::kDesignWidth, ZRMadeWithBadge::kDesignHeight);
    ZRMadeWithBadge1->setToolTip(WebAddresses::BadgePage);
}

void WinAbout::wireControls()
{
    connect(TextWeb, &Label::MouseEnter, this, &WinAbout::TextWeb_MouseEnter);
    connect(TextWeb, &Label::MouseUp, this, &WinAbout::TextWeb_MouseUp);
    connect(TextWeb, &Label::MouseExit, this, &WinAbout::TextWeb_MouseExit);
    connect(TextWeb, &Label::Open, this, &WinAbout::TextWeb_Open);
    connect(LabelVersion, &Label::Open, this, &WinAbout::LabelVersion_Open);
    connect(CanvasIcon, &platform::Canvas::Paint, this, &WinAbout::CanvasIcon_Paint);
    connect(ZRMadeWithBadge1, &ZRMadeWithBadge::Action, this, &WinAbout::ZRMadeWithBadge1_Action);
}

QString WinAbout::Cons_About(const QString& l) { return kAbout.text(l); }
QString WinAbout::Cons_Copyright(const QString& l) { return kCopyright.text(l); }
QString WinAbout::Cons_AllRights(const QString& l) { return kAllRights.text(l); }

QString WinAbout::versionLine(const QString& fullVersion)
{
#if defined(__x86_64__) || defined(__i386__)
    const QString processor = QStringLiteral("Intel");
#else
    const QString processor = QSysInfo::buildCpuArchitecture();
#endif
    // Both 32- and 64-bit Intel builds read "Intel"; others use Qt's name for the build's
    // processor, so full version "2.1" built for arm64 gives "Version 2.1 - arm64".
    return QStringLiteral("Version ") + fullVersion + QStringLiteral(" - ") + processor;
}

void WinAbout::TextWeb_MouseEnter()
{
    platform::setMouseCursor(platform::MouseCursor::PointingHand);
}

void WinAbout::TextWeb_MouseUp(int x, int y)
{
    // The cursor goes back to the arrow on every release, since a press can end anywhere.
    platform::setMouseCursor(platform::MouseCursor::Arrow);
    // A release counts only strictly inside the label, x from 1 to width - 1, so a press dragged
    // off and released outside opens nothing.
    const bool inside = x > 0 && x < TextWeb->width() && y > 0 && y < TextWeb->height();
    // The link reads the site's address without its scheme.
    if (WinActive && inside)
        platform::openWebAddress(WebAddresses::Site);
}

void WinAbout::TextWeb_MouseExit()
{
    platform::setMouseCursor(platform::MouseCursor::Arrow);
}

// The colour is chosen once: it stays until the window is opened anew.
void WinAbout::TextWeb_Open()
{
    TextWeb->setTextColor(platform::isDarkAppearance() ? kLinkOnDark : kLinkOnLight);
    // The tooltip rebuilds a full address from the label's shown text by adding the scheme.
    TextWeb->setToolTip(QStringLiteral("https://") + TextWeb->text());
}

void WinAbout::LabelVersion_Open()
{
    const App* app = App::instance();
    // Without the application or its version record the label keeps its placeholder text
    // "Version".
    if (!app || !app->ZRVersion)
        return;
    LabelVersion->setText(versionLine(app->ZRVersion->FullVersion));
}

void WinAbout::CanvasIcon_Paint(platform::Graphics& g)
{
    const platform::PicturePtr icon = AppIcon();
    // The source rectangle is the icon's full pixel size and the target the canvas's full size, so
    // the icon is scaled to fill the 160 by 160 canvas.
    if (icon)
        g.drawPicture(*icon, 0, 0, g.width(), g.height(), 0, 0, icon->pixelWidth(), icon->pixelHeight());
}

void WinAbout::ZRMadeWithBadge1_Action()
{
    // Clicks on the badge do nothing while another window is active.
    if (WinActive)
        platform::openWebAddress(WebAddresses::BadgePage);
}

void WinAbout::opened()
{
    WindowPage::centreOnMainScreen(*this);
}

void WinAbout::activated()
{
    WinActive = true;
}

void WinAbout::deactivated()
{
    WinActive = false;
}

bool WinAbout::keyDown(const QString& key)
{
    // The keyboard as it is now, not as the key event recorded it.
    if (platform::commandKeyHeldNow() && key.toLower() == QLatin1String("w"))
        close();
    return false;
}

void WinAbout::paint(platform::Graphics& g)
{
    // Chosen on every paint, so a change of appearance while the window is open shows at the next
    // repaint, unlike the link colour.
    g.setColor(platform::isDarkAppearance() ? kDarkBackground : kWhite);
    g.fillRect(0, 0, g.width(), g.height());
}
