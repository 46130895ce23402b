/*
 * Builds the fixed quick-help page: a canvas holding the annotated picture with short notes laid
 * over it, plus a heading, a welcome text, keyboard tips and a caution line, all made once by the
 * constructor. Show and Close go through the single instance. The window's open and close hooks
 * tell the main window through reportToMain, so its HelpOpen flag and help button follow the
 * window's life. Painting lays the shared grid under the controls and recolours the caution line
 * for the current appearance.
 */
#include "windows/WinHelp.h"

#include "app/MainMenu.h"
#include "app/NamedPictures.h"
#include "controls/ZROption.h"
#include "main/Main.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/LocalizedConstant.h"
#include "platform/System.h"
#include "windows/WindowPage.h"

using platform::Color;
using platform::TextAlign;
using WindowPage::LabelDesign;
using WindowPage::makeLabel;

namespace {

const LabelDesign kNote{QStringLiteral("SmallSystem")};
const LabelDesign kWrappedNote{QStringLiteral("SmallSystem"), 0, false, false, TextAlign::Left, true};

// Keeps the flag and the button's active state in step: both are written together, with true from
// opened and with false from closing.
void reportToMain(bool open)
{
    // Also while the main window closes: it reads the flag no more, but
    // nothing may say that the help is still open.
    if (Main* main = Main::alive()) {
        main->HelpOpen = open;
        main->ZRButtonHelp->setIsActive(open);
    }
}

} // namespace

// Equal minimum and maximum sizes, with resizing off, pin the window at 620 by 600. The background
// colour is off because paint covers the whole window with the grid first.
WinHelp::WinHelp()
{
    setTitle(Cons_Help());
    setMenuBar(&MainMenu::instance());
    setResizable(false);
    setMinimizeButton(false);
    setMinimumSize(620, 600);
    setMaximumSize(620, 600);
    setWidth(620);
    setHeight(600);
    setHasBackgroundColor(false);
    CreateControls();
}

// Notes placed on CanvasFond are given in window coordinates, and makeLabel makes them relative to
// it. With CanvasFond at (0, 70), Label6's {108, 362} lands at (108, 292) inside it, so the canvas
// has to exist before them. Labels with a null parent sit on the window itself, above and below
// the picture.
void WinHelp::CreateControls()
{
    CanvasFond = WindowPage::makeCanvas(*this, QStringLiteral("CanvasFond"), {0, 70, 620, 425}, PicHelp());
    Label6 = makeLabel(*this, CanvasFond, QStringLiteral("Label6"), {108, 362, 492, 40}, kWrappedNote,
                       Cons_Scroll());
    Label5 = makeLabel(*this, CanvasFond, QStringLiteral("Label5"), {225, 330, 375, 20}, kNote, Cons_PlaySound());
    Label4 = makeLabel(*this, CanvasFond, QStringLiteral("Label4"), {259, 298, 341, 20}, kNote, Cons_SetSound());
    Label10 = makeLabel(*this, CanvasFond, QStringLiteral("Label10"), {429, 148, 171, 40}, kWrappedNote,
                        Cons_SetFloating());
    Label11 = makeLabel(*this, CanvasFond, QStringLiteral("Label11"), {402, 239, 198, 20}, kNote, Cons_Help1());
    Label7 = makeLabel(*this, CanvasFond, QStringLiteral("Label7"), {180, 405, 204, 20},
                       LabelDesign{QStringLiteral("System"), 0, true}, Cons_Tip());
    Label12 = makeLabel(*this, CanvasFond, QStringLiteral("Label12"), {323, 270, 277, 20}, kNote, Cons_Amazing());
    Label1 = makeLabel(*this, nullptr, QStringLiteral("Label1"), {20, 0, 580, 40},
                       LabelDesign{QStringLiteral("System"), 28, true, true, TextAlign::Centre}, Cons_Welcome());
    Label2 = makeLabel(*this, nullptr, QStringLiteral("Label2"), {20, 50, 580, 40},
                       LabelDesign{QStringLiteral("SmallSystem"), 0, false, false, TextAlign::Centre, true},
                       Cons_WelcomeMsg());
    LabelCaution = makeLabel(*this, nullptr, QStringLiteral("LabelCaution"), {10, 560, 600, 38},
                             LabelDesign{QStringLiteral("System"), 10, true, false, TextAlign::Centre, true,
                                         Color::rgb(128, 0, 0)},
                             Cons_Info());
    Label8 = makeLabel(*this, nullptr, QStringLiteral("Label8"), {180, 435, 417, 120},
                       LabelDesign{QStringLiteral("SmallSystem"), 0, false, true, TextAlign::Left, true},
                       Cons_TipMsg());
}

void WinHelp::Show()
{
    instance().bringToFront();
}

// Uses existing() rather than instance(), so closing a help that was never opened does not make
// one first.
void WinHelp::Close()
{
    if (WinHelp* help = existing())
        help->close();
}

void WinHelp::opened()
{
    // The title-bar effects of other desktops have no counterpart here: the
    // window keeps the window manager's title bar and its title.
    WindowPage::centreOnMainScreen(*this);
    reportToMain(true);
}

// Runs on every close, the command-W one included, so the main window's flag and button never stay
// set after the help is gone.
void WinHelp::closing()
{
    reportToMain(false);
}

bool WinHelp::keyDown(const QString& key)
{
    // The key is compared lower-cased, so the command key with W closes the window whether or not
    // Shift is held. Any other key is left alone.
    if (platform::commandKeyHeldNow() && key.toLower() == QLatin1String("w"))
        close();
    return false;
}

void WinHelp::paint(platform::Graphics& g)
{
    // The grid fills the whole window first, so it shows wherever the controls leave the window
    // uncovered.
    WindowPage::paintGrid(g);
    // Set on each paint rather than only at creation, so the caution follows the appearance
    // whenever the window repaints. The colour given in CreateControls lasts only until the first
    // paint.
    LabelCaution->setTextColor(platform::isDarkAppearance() ? Color::rgb(251, 43, 44) : Color::rgb(251, 32, 37));
}

namespace {
using platform::LocalizedConstant;

const LocalizedConstant kHelp("WinHelp.Cons_Help", "Aide");
const LocalizedConstant kWelcome("WinHelp.Cons_Welcome", "Aide rapide pour ZR Timer");
const LocalizedConstant kWelcomeMsg("WinHelp.Cons_WelcomeMsg",
    "ZR Timer est un minuteur très simple d'emploi. Il suffit de régler la durée désirée à "
    "l'aide du scroll de la souris ou du clavier et d'appuyer sur \u00abStart\u00bb.");
const LocalizedConstant kSetFloating("WinHelp.Cons_SetFloating",
                                     "Met la fenêtre en transparence et toujours visible");
const LocalizedConstant kHelp1("WinHelp.Cons_Help1", "Cette fenêtre");
const LocalizedConstant kAmazing("WinHelp.Cons_Amazing", "Aidez-nous à créer d'incroyables logiciels");
const LocalizedConstant kSetSound("WinHelp.Cons_SetSound", "Choix de l'alarme sonore");
const LocalizedConstant kPlaySound("WinHelp.Cons_PlaySound",
                                   "Cliquez sur cette icône pour écouter l'alarme sélectionnée");
const LocalizedConstant kScroll("WinHelp.Cons_Scroll",
    "Déplacez la souris sur les heures, les minutes et les secondes et utilisez le scroll pour "
    "en modifier la valeur");
const LocalizedConstant kTip("WinHelp.Cons_Tip", "Astuces clavier:");
// Lines 2 and 3 hang under line 1: two no-break spaces and a space.
const LocalizedConstant kTipMsg("WinHelp.Cons_TipMsg",
    "- Entrez l'heure souhaitée directement à partir du clavier, par exemple:\n"
    "\u00a0\u00a0 45 pour 45 secondes ou 13000 pour 1h30\n"
    "\u00a0\u00a0 Pressez . (point) pour multiplier par 60 la valeur entrée (50. = 50min)\n"
    "- ESC pour remettre le réglage à 0\n"
    "- ENTER pour démarrer / arrêter le chronomètre\n"
    "- ESPACE pour suspendre le chronomètre\n"
    "- CTRL-S pour afficher / masquer le réglage des secondes");
const LocalizedConstant kInfo("WinHelp.Cons_Info",
    "Notez que le Timer fonctionne uniquement lorsque l'ordinateur est allumé. Si l'ordinateur "
    "est éteint ou en veille, aucune alerte ne sera affichée.");
} // namespace

QString WinHelp::Cons_Help(const QString& l) { return kHelp.text(l); }
QString WinHelp::Cons_Welcome(const QString& l) { return kWelcome.text(l); }
QString WinHelp::Cons_WelcomeMsg(const QString& l) { return kWelcomeMsg.text(l); }
QString WinHelp::Cons_SetFloating(const QString& l) { return kSetFloating.text(l); }
QString WinHelp::Cons_Help1(const QString& l) { return kHelp1.text(l); }
QString WinHelp::Cons_Amazing(const QString& l) { return kAmazing.text(l); }
QString WinHelp::Cons_SetSound(const QString& l) { return kSetSound.text(l); }
QString WinHelp::Cons_PlaySound(const QString& l) { return kPlaySound.text(l); }
QString WinHelp::Cons_Scroll(const QString& l) { return kScroll.text(l); }
QString WinHelp::Cons_Tip(const QString& l) { return kTip.text(l); }
QString WinHelp::Cons_TipMsg(const QString& l) { return kTipMsg.text(l); }
QString WinHelp::Cons_Info(const QString& l) { return kInfo.text(l); }
