/*
 * Qt Test cases for the help window. They check its fixed texts against the French defaults, which
 * label shows which text, its size and placement, how it paints in each appearance, its label
 * styles and the picture chosen by language. They also check how each way of closing it updates
 * the main window's open flag and help button. HelpFixture builds the main window through
 * MainFixture, opens the help window on request, and on destruction puts back any held-modifier,
 * appearance or screen override a test set. Table-driven cases fill rows in the matching _data
 * slot, and several row layouts and checks come from PageChecks, which the news window's tests
 * also use.
 */
#include "TestMain.h"

#include "MainFixture.h"
#include "app/MainMenu.h"
#include "PageChecks.h"
#include "platform/Label.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"
#include "platform/Translations.h"
#include "windows/WinHelp.h"

#include <QPointer>

using platform::Color;
using platform::RecordingGraphics;

namespace {

// Owns the main window for one test; the help window is reached only through help(), so it exists
// from the first call on.
struct HelpFixture {
    MainFixture f;
    // The destructor body runs before the member f is destroyed, so the overrides are cleared
    // while the windows still exist and no later test inherits a held modifier, a forced
    // appearance or a fake screen list.
    ~HelpFixture()
    {
        platform::setHeldModifiersForTesting(std::nullopt);
        platform::setDarkAppearanceForTesting(std::nullopt);
        platform::setScreensForTesting(std::nullopt);
    }
    // Shows the help window, or brings back the one already open, then returns the single
    // instance; existing() is dereferenced unchecked, so Show must have left one open.
    WinHelp& help()
    {
        WinHelp::Show();
        return *WinHelp::existing();
    }
};

// Decodes escaped UTF-8, so expected strings can carry accented letters as byte escapes inside
// plain char literals.
QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A desktop in that language for one test.
struct DesktopLanguage {
    // Makes the given code the only desktop language, so the window's texts and picture are chosen
    // for it.
    explicit DesktopLanguage(const QString& language)
    {
        platform::Translations::setDesktopLanguagesForTesting(QStringList{language});
    }
    // Puts back French, the language every other test here expects for the default texts, rather
    // than clearing the override.
    ~DesktopLanguage() { platform::Translations::setDesktopLanguagesForTesting(QStringList{QStringLiteral("fr")}); }
};

} // namespace

class WinHelpTest : public QObject {
    Q_OBJECT
private slots:
    void textsAreTheFrenchDefaults_data();
    void textsAreTheFrenchDefaults();
    void longTextsKeepTheirSpacesAndLines();
    void labelsShowTheirTexts();
    void everyWayOfClosingReportsToTheMainWindow_data();
    void everyWayOfClosingReportsToTheMainWindow();
    void showingTheOpenWindowKeepsIt();
    void commandWUsesTheKeyboardAsHeldNow_data();
    void commandWUsesTheKeyboardAsHeldNow();
    void centresOnTheMainScreensAvailableArea_data();
    void centresOnTheMainScreensAvailableArea();
    void paintsTheGridAndCautionByAppearance_data();
    void paintsTheGridAndCautionByAppearance();
    void annotationLabelsSitOverThePictureInWindowCoordinates();
    void pictureIsInTheLanguageOfTheTexts_data();
    void pictureIsInTheLanguageOfTheTexts();
    void labelsKeepTheirStyles_data();
    void labelsKeepTheirStyles();
    void userGuideItemRaisesTheOpenWindow_data();
    void userGuideItemRaisesTheOpenWindow();
};

// Each row pairs a text the window uses with its expected French wording, and the row is named
// after the accessor so a failure points at the text.
void WinHelpTest::textsAreTheFrenchDefaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Cons_Help") << WinHelp::Cons_Help() << fromUtf8("Aide");
    QTest::newRow("Cons_Welcome") << WinHelp::Cons_Welcome() << fromUtf8("Aide rapide pour ZR Timer");
    QTest::newRow("Cons_WelcomeMsg")
        << WinHelp::Cons_WelcomeMsg()
        << fromUtf8("ZR Timer est un minuteur tr\xc3\xa8s simple d'emploi. Il suffit de r\xc3\xa9gler la dur\xc3\xa9"
                    "e d\xc3\xa9sir\xc3\xa9" "e \xc3\xa0 l'aide du scroll de la souris ou du clavier et d'appuyer "
                    "sur \xc2\xabStart\xc2\xbb.");
    QTest::newRow("Cons_SetFloating") << WinHelp::Cons_SetFloating()
                                      << fromUtf8("Met la fen\xc3\xaatre en transparence et toujours visible");
    QTest::newRow("Cons_Help1") << WinHelp::Cons_Help1() << fromUtf8("Cette fen\xc3\xaatre");
    QTest::newRow("Cons_Amazing") << WinHelp::Cons_Amazing()
                                  << fromUtf8("Aidez-nous \xc3\xa0 cr\xc3\xa9" "er d'incroyables logiciels");
    QTest::newRow("Cons_SetSound") << WinHelp::Cons_SetSound() << fromUtf8("Choix de l'alarme sonore");
    QTest::newRow("Cons_PlaySound")
        << WinHelp::Cons_PlaySound()
        << fromUtf8("Cliquez sur cette ic\xc3\xb4ne pour \xc3\xa9" "couter l'alarme s\xc3\xa9lectionn\xc3\xa9" "e");
    QTest::newRow("Cons_Scroll")
        << WinHelp::Cons_Scroll()
        << fromUtf8("D\xc3\xa9placez la souris sur les heures, les minutes et les secondes et utilisez le scroll "
                    "pour en modifier la valeur");
    QTest::newRow("Cons_Tip") << WinHelp::Cons_Tip() << fromUtf8("Astuces clavier:");
    QTest::newRow("Cons_Info")
        << WinHelp::Cons_Info()
        << fromUtf8("Notez que le Timer fonctionne uniquement lorsque l'ordinateur est allum\xc3\xa9. Si "
                    "l'ordinateur est \xc3\xa9teint ou en veille, aucune alerte ne sera affich\xc3\xa9" "e.");
}

void WinHelpTest::textsAreTheFrenchDefaults()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
    QVERIFY(!text.contains(QChar(0x2019))); // plain apostrophes only
}

void WinHelpTest::longTextsKeepTheirSpacesAndLines()
{
    // UTF-8 byte counts catch a lost or added space as well as a changed accent, since each
    // accented letter takes two bytes.
    QCOMPARE(WinHelp::Cons_WelcomeMsg().toUtf8().size(), 163);
    const QString tips = WinHelp::Cons_TipMsg();
    QCOMPARE(tips.toUtf8().size(), 381);
    // Splitting on newline must give exactly seven lines with no empty last element, so the tips
    // do not end with a newline, unlike the news window's feature list.
    const QStringList lines = tips.split(QLatin1Char('\n'));
    // The hanging indent of the continuation lines is two no-break spaces and then one ordinary
    // space, which the text must keep exactly.
    const QString hang = QStringLiteral("\u00a0\u00a0 ");
    QCOMPARE(lines, QStringList({
        fromUtf8("- Entrez l'heure souhait\xc3\xa9" "e directement \xc3\xa0 partir du clavier, par exemple:"),
        hang + QStringLiteral("45 pour 45 secondes ou 13000 pour 1h30"),
        hang + fromUtf8("Pressez . (point) pour multiplier par 60 la valeur entr\xc3\xa9" "e (50. = 50min)"),
        fromUtf8("- ESC pour remettre le r\xc3\xa9glage \xc3\xa0 0"),
        fromUtf8("- ENTER pour d\xc3\xa9marrer / arr\xc3\xaater le chronom\xc3\xa8tre"),
        fromUtf8("- ESPACE pour suspendre le chronom\xc3\xa8tre"),
        fromUtf8("- CTRL-S pour afficher / masquer le r\xc3\xa9glage des secondes"),
    }));
}

void WinHelpTest::labelsShowTheirTexts()
{
    HelpFixture h;
    WinHelp& help = h.help();
    QCOMPARE(help.title(), WinHelp::Cons_Help());
    // Each label of the window is paired with the text it should show once opened; LabelCaution
    // and Label8 are included although paint changes their colours.
    const QList<std::pair<platform::Label*, QString>> shown = {
        {help.Label6, WinHelp::Cons_Scroll()},   {help.Label5, WinHelp::Cons_PlaySound()},
        {help.Label4, WinHelp::Cons_SetSound()}, {help.Label10, WinHelp::Cons_SetFloating()},
        {help.Label11, WinHelp::Cons_Help1()},   {help.Label7, WinHelp::Cons_Tip()},
        {help.Label12, WinHelp::Cons_Amazing()}, {help.Label1, WinHelp::Cons_Welcome()},
        {help.Label2, WinHelp::Cons_WelcomeMsg()}, {help.LabelCaution, WinHelp::Cons_Info()},
        {help.Label8, WinHelp::Cons_TipMsg()},
    };
    for (const auto& [label, text] : shown)
        QCOMPARE(label->text(), text);
    // 620 by 600 is the size that the placement and paint cases below also work from.
    QCOMPARE(help.width(), 620);
    QCOMPARE(help.height(), 600);
}

void WinHelpTest::everyWayOfClosingReportsToTheMainWindow_data()
{
    // The test body picks its closing action by comparing against these exact strings.
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << "close button";
    QTest::newRow("Command-W") << "Command-W";
    QTest::newRow("help button") << "help button";
    QTest::newRow("main window closes") << "main window";
}

void WinHelpTest::everyWayOfClosingReportsToTheMainWindow()
{
    QFETCH(QString, way);
    HelpFixture h;
    Main& main = h.f.main;
    // A press then a release at (8, 8) inside the help button make a full click, which opens the
    // help window and marks the button active.
    main.ZRButtonHelp->dispatchMouseDown(8, 8);
    main.ZRButtonHelp->dispatchMouseUp(8, 8);
    // QPointer turns null once the window object is deleted, so it can still be tested after a
    // close.
    QPointer<WinHelp> help = WinHelp::existing();
    QVERIFY(help);
    QVERIFY(main.HelpOpen);
    QVERIFY(main.ZRButtonHelp->IsActive());

    QPointer<Main> mainAlive = &main;
    if (way == "close button") {
        help->close();
    } else if (way == "Command-W") {
        // The help window reads the modifiers held at this moment rather than those of the key
        // event, so Control is set as held before a plain "w" is sent; on macOS Qt reports Command
        // as Qt::ControlModifier.
        platform::setHeldModifiersForTesting(Qt::ControlModifier);
        help->dispatchKeyDown(QStringLiteral("w"));
    } else if (way == "help button") {
        // A second click on the help button toggles the window closed.
        main.ZRButtonHelp->dispatchMouseDown(8, 8);
        main.ZRButtonHelp->dispatchMouseUp(8, 8);
    } else {
        // Closing the main window must close the help window with it.
        main.close();
    }
    QVERIFY(!WinHelp::existing());
    QVERIFY(mainAlive); // still there until the event loop deletes it
    QVERIFY(!mainAlive->HelpOpen);
    QVERIFY(!mainAlive->ZRButtonHelp->IsActive());
}

void WinHelpTest::showingTheOpenWindowKeepsIt()
{
    HelpFixture h;
    WinHelp* first = &h.help();
    // A second Show while the window is open must reuse it: the same instance, the flag still set
    // and a single entry among the open windows.
    WinHelp::Show();
    QCOMPARE(WinHelp::existing(), first);
    QVERIFY(h.f.main.HelpOpen);
    QCOMPARE(platform::Window::openWindows().count(first), 1);
}

void WinHelpTest::commandWUsesTheKeyboardAsHeldNow_data()
{
    PageChecks::addCommandWRows(true);
}

void WinHelpTest::commandWUsesTheKeyboardAsHeldNow()
{
    // Rows come from addCommandWRows(true), the variant for windows that read the held modifiers;
    // held is what the keyboard holds now and ofTheEvent is what the key event carries, both
    // stored as ints and cast back.
    QFETCH(int, held);
    QFETCH(int, ofTheEvent);
    QFETCH(QString, key);
    QFETCH(bool, closes);
    HelpFixture h;
    WinHelp& help = h.help();
    platform::setHeldModifiersForTesting(Qt::KeyboardModifiers(held));
    // Kept alive to the end of the test so the dispatched key carries ofTheEvent; rows where the
    // two sets differ show which one decides the close.
    platform::EventModifiers event{Qt::KeyboardModifiers(ofTheEvent)};
    QVERIFY(!help.dispatchKeyDown(key)); // never claims the key
    QCOMPARE(WinHelp::existing() == nullptr, closes);
}

void WinHelpTest::centresOnTheMainScreensAvailableArea_data()
{
    PageChecks::addPlacementColumns();
    // Centring worked through: x = 0 + (1280 − 620) / 2 = 330 and y = 0 + (800 − 600) / 2 = 100.
    QTest::newRow("even") << QRect(0, 0, 1280, 800) << QPoint(330, 100) << false;
    // (1279 − 620) / 2 = 659 / 2 truncates to 329, and (801 − 600) / 2 = 201 / 2 truncates to 100.
    QTest::newRow("odd difference truncated") << QRect(0, 0, 1279, 801) << QPoint(329, 100) << false;
    // The area's origin is added: 100 + 330 = 430 and 25 + (775 − 600) / 2 = 25 + 87 = 112.
    QTest::newRow("offset area") << QRect(100, 25, 1280, 775) << QPoint(430, 112) << false;
    // Equal heights give y = 0, and x = (700 − 620) / 2 = 40.
    QTest::newRow("as high as the window") << QRect(0, 0, 700, 600) << QPoint(40, 0) << true;
    // x = (640 − 620) / 2 = 10; the area is 120 shorter than the window, so y = (480 − 600) / 2 =
    // −60 and the window's top sits above the area.
    QTest::newRow("640 x 480: the title bar on the screen") << QRect(0, 0, 640, 480) << QPoint(10, -60) << true;
    // Below a 30-pixel panel and 40 shorter than the window: y = 30 + (560 − 600) / 2 = 10.
    QTest::newRow("shorter, below a panel") << QRect(0, 30, 1280, 560) << QPoint(330, 10) << true;
}

void WinHelpTest::centresOnTheMainScreensAvailableArea()
{
    QFETCH(QRect, available);
    HelpFixture h;
    // The second screen must not count: only the main one is used.
    platform::setScreensForTesting(QList<platform::Screen>{
        {QRect(QPoint(0, 0), available.bottomRight()), available},
        {QRect(2000, 0, 800, 600), QRect(2000, 0, 800, 600)},
    });
    // The first screen's frame runs from the origin to the available area's bottom-right, so the
    // area is its usable part; the second lies far off to the right at x 2000.
    PageChecks::verifyPlacement(h.help());
}

void WinHelpTest::paintsTheGridAndCautionByAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Color>("ground");
    QTest::addColumn<Color>("grid");
    QTest::addColumn<Color>("caution");
    QTest::newRow("light") << false << Color::rgb(255, 255, 255) << Color::rgb(250, 250, 250)
                           << Color::rgb(251, 32, 37);
    QTest::newRow("dark") << true << Color::rgb(32, 32, 32) << Color::rgb(36, 36, 36) << Color::rgb(251, 43, 44);
}

void WinHelpTest::paintsTheGridAndCautionByAppearance()
{
    QFETCH(bool, dark);
    QFETCH(Color, ground);
    QFETCH(Color, grid);
    QFETCH(Color, caution);
    HelpFixture h;
    WinHelp& help = h.help();
    // The appearance may change while the window is open: the next paint follows it.
    platform::setDarkAppearanceForTesting(dark);
    // A recording target of the window's own size takes the paint, so the grid can be read back
    // from it.
    RecordingGraphics g(620, 600);
    help.dispatchPaint(g);

    PageChecks::verifyGrid(g, 620, 600, ground, grid); // 62 vertical and 60 horizontal lines
    // The caution colour is set at paint time from the appearance and differs from the design
    // colour in the style rows, while the tips stay black in both appearances.
    QCOMPARE(help.LabelCaution->textColor(), caution);
    QCOMPARE(help.Label8->textColor(), Color::rgb(0, 0, 0));
}

void WinHelpTest::annotationLabelsSitOverThePictureInWindowCoordinates()
{
    HelpFixture h;
    WinHelp& help = h.help();
    // The picture canvas sits 70 pixels below the window's top and carries a backdrop picture.
    QCOMPARE(help.CanvasFond->positionInWindow(), QPoint(0, 70));
    QVERIFY(help.CanvasFond->backdrop());
    // Label7 is a child of the picture canvas, yet positionInWindow reports it in window
    // coordinates with the canvas offset already added.
    QCOMPARE(help.Label7->parentControl(), help.CanvasFond);
    QCOMPARE(help.Label7->positionInWindow(), QPoint(180, 405));
    QCOMPARE(help.Label8->positionInWindow(), QPoint(180, 435)); // the tips right under their heading
    // Each of these six labels ends 20 pixels short of the 620-wide window's right edge, at x 600,
    // whatever its own width.
    for (platform::Label* label : {help.Label6, help.Label5, help.Label4, help.Label10, help.Label11, help.Label12})
        QCOMPARE(label->positionInWindow().x() + label->width(), 600);
}

void WinHelpTest::pictureIsInTheLanguageOfTheTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("French") << "fr" << "PicHelp_FR";
    QTest::newRow("English") << "en" << "PicHelp_EN";
    QTest::newRow("German") << "de" << "PicHelp_DE";
    // A language without texts gets the French picture.
    QTest::newRow("Italian, which has no texts") << "it" << "PicHelp_FR";
}

// The picture shows the main window, whose pickers' headers are in the
// language of the window's texts.
void WinHelpTest::pictureIsInTheLanguageOfTheTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    DesktopLanguage desktop(language);
    HelpFixture h;
    WinHelp& help = h.help();
    QCOMPARE(help.Label1->text(), WinHelp::Cons_Welcome(language));
    // Loaded from the test bundle's resources; the null check below makes a missing file fail here
    // rather than as an image mismatch.
    const QImage expected(QStringLiteral(ZR_TEST_BUNDLE "/Resources/Pictures/") + picture + QStringLiteral(".png"));
    QVERIFY(!expected.isNull());
    QVERIFY(help.CanvasFond->backdrop());
    // Converting both images to one pixel format makes the equality compare pixels rather than how
    // each image happens to be stored.
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    QVERIFY(help.CanvasFond->backdrop()->image().convertToFormat(premultiplied) == expected.convertToFormat(premultiplied));
}

void WinHelpTest::labelsKeepTheirStyles_data()
{
    PageChecks::addStyleColumns();
    const QString small = QStringLiteral("SmallSystem");
    const QString system = QStringLiteral("System");
    const Color black = Color::rgb(0, 0, 0);
    // These seven labels share every style value, so one loop adds their rows.
    for (const char* note : {"Label6", "Label5", "Label4", "Label10", "Label11", "Label12", "Label2"})
        QTest::newRow(note) << note << small << 0.0 << false << false << black;
    QTest::newRow("Label7, the tips' heading") << "Label7" << system << 0.0 << true << false << black;
    QTest::newRow("Label1, the heading") << "Label1" << system << 28.0 << true << true << black;
    // Its design colour, which each paint replaces by the appearance's.
    QTest::newRow("LabelCaution") << "LabelCaution" << system << 10.0 << true << false << Color::rgb(128, 0, 0);
    QTest::newRow("Label8, the tips") << "Label8" << small << 0.0 << false << true << black;
}

void WinHelpTest::labelsKeepTheirStyles()
{
    HelpFixture h;
    // verifyStyle reads the current row's columns and checks the label the row names.
    PageChecks::verifyStyle(h.help());
}

void WinHelpTest::userGuideItemRaisesTheOpenWindow_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::newRow("behind the main window") << false;
    QTest::newRow("minimised") << true;
}

void WinHelpTest::userGuideItemRaisesTheOpenWindow()
{
    QFETCH(bool, minimised);
    HelpFixture h;
    WinHelp* help = &h.help();
    // The main window is activated and the wait lasts until the window system reports it, so the
    // help window starts out inactive, either behind or minimised.
    h.f.main.activate();
    QTRY_VERIFY(h.f.main.widget()->isActiveWindow());
    if (minimised)
        help->widget()->showMinimized();
    QVERIFY(!help->widget()->isActiveWindow());

    // The user-guide menu item must reuse the open window, restore it if minimised and activate
    // it; QTRY waits because activation arrives asynchronously.
    h.f.main.chooseMenuItem(*MainMenu::instance().find(QStringLiteral("HelpUserGuide")));
    QCOMPARE(WinHelp::existing(), help);
    QVERIFY(!help->isMinimized());
    QTRY_VERIFY(help->widget()->isActiveWindow());
}

ZR_TEST_MAIN(WinHelpTest)
#include "WinHelpTest.moc"
