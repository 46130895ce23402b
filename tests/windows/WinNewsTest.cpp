/*
 * Qt Test cases for the news window that promotes the paid edition. They cover its French texts
 * and the store badge chosen by the translated language code. They also cover how a release on the
 * badge opens the store page, the year-bound offer line, closing and Command-W, placement,
 * painting and label styles. Scoped helpers change one test setting and undo it on destruction:
 * OpenedAddresses records web addresses instead of opening them, and LanguageCode swaps in a
 * one-entry English table. Every case that opens the window through openNews starts a
 * platform::VirtualScheduler first. cleanup runs after each case to close every window, flush
 * deferred deletions and reset appearance, screens and cursor.
 */
#include "TestMain.h"

#include "MainFixture.h"
#include "PageChecks.h"
#include "app/NamedPictures.h"
#include "app/WebAddresses.h"
#include "platform/Label.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"
#include "platform/Translations.h"
#include "windows/WinNews.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>

using platform::Color;

namespace {

// Every web address the program would have opened, in order.
struct OpenedAddresses {
    // Addresses in the order the opener was called.
    QStringList addresses;
    OpenedAddresses()
    {
        // Replaces the opener so no address reaches a browser; the lambda captures this, so the
        // destructor's reset must run before the object goes away.
        platform::setWebAddressOpenerForTesting([this](const QString& a) { addresses << a; });
    }
    ~OpenedAddresses() { platform::setWebAddressOpenerForTesting(nullptr); }
};

// The news window in a user language whose table gives WinNews.Cons_Lang.
struct LanguageCode {
    explicit LanguageCode(const QString& code)
    {
        // An English table holding only the language-code entry, with English as the desktop
        // language, so WinNews::Cons_Lang returns the given code.
        platform::setLocalizedTable(QStringLiteral("en"), {{QStringLiteral("WinNews.Cons_Lang"), code}});
        platform::Translations::setDesktopLanguagesForTesting(QStringList{QStringLiteral("en")});
    }
    // Undoes both changes in reverse order: French back as the desktop language, then the English
    // table emptied.
    ~LanguageCode()
    {
        platform::Translations::setDesktopLanguagesForTesting(QStringList{QStringLiteral("fr")});
        platform::setLocalizedTable(QStringLiteral("en"), {});
    }
};

double midYear(int year)
{
    // Noon in the middle of the given year, in local time, as seconds since the epoch, so no
    // time-zone shift can move it into a neighbouring year.
    return double(QDateTime(QDate(year, 6, 15), QTime(12, 0)).toSecsSinceEpoch());
}

WinNews& openNews()
{
    WinNews::Show();
    return *WinNews::existing();
}

void closeAll()
{
    // Copied first because closing a window can take it out of openWindows while the loop runs.
    const QList<platform::Window*> open = platform::Window::openWindows();
    for (platform::Window* window : open)
        window->close();
    // Deletes the closed windows now, instead of leaving them for an event loop that the tests do
    // not run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

class WinNewsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Qt Test calls cleanup after each test function and data row; held modifiers are not
        // reset here, so the case that sets them clears them itself.
        closeAll();
        platform::setDarkAppearanceForTesting(std::nullopt);
        platform::setScreensForTesting(std::nullopt);
        platform::setMouseCursor(platform::MouseCursor::Arrow);
    }

    void textsAreTheFrenchDefaults_data();
    void textsAreTheFrenchDefaults();
    void featureListKeepsItsMarksSpacesAndApostrophes();
    void storeBadgeFollowsTheLanguageCode_data();
    void storeBadgeFollowsTheLanguageCode();
    void storeBadgeOpensThePageOnlyOnAReleaseStrictlyInside_data();
    void storeBadgeOpensThePageOnlyOnAReleaseStrictlyInside();
    void storeBadgeSetsThePointingHand();
    void offerLineShowsOnlyIn2019_data();
    void offerLineShowsOnlyIn2019();
    void everyWayOfClosingClearsTheFlagAndShowsTheMainWindow_data();
    void everyWayOfClosingClearsTheFlagAndShowsTheMainWindow();
    void closingWithTheMainWindowMakesNoNewOne();
    void commandWUsesTheKeysOwnModifiers_data();
    void commandWUsesTheKeysOwnModifiers();
    void centresOnTheMainScreensAvailableArea_data();
    void centresOnTheMainScreensAvailableArea();
    void paintsTheGridAndTintsTheIconByAppearance_data();
    void paintsTheGridAndTintsTheIconByAppearance();
    void headingIsBlackAndRed();
    void labelsKeepTheirStyles_data();
    void labelsKeepTheirStyles();
};

void WinNewsTest::textsAreTheFrenchDefaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Cons_Lang") << WinNews::Cons_Lang() << QStringLiteral("FR");
    QTest::newRow("Cons_Title") << WinNews::Cons_Title() << fromUtf8("La meilleure version jamais con\xc3\xa7ue !");
    QTest::newRow("Cons_Msg1") << WinNews::Cons_Msg1()
                               << fromUtf8("Aidez-nous \xc3\xa0 cr\xc3\xa9" "er d'incroyables logiciels");
    QTest::newRow("Cons_Msg2")
        << WinNews::Cons_Msg2()
        << fromUtf8("Vous aimez ce logiciel, nous aussi. Nous sommes fiers de pouvoir vous proposer gratuitement "
                    "un logiciel de qualit\xc3\xa9 qui \xc3\xa9volue depuis 2011 sans publicit\xc3\xa9 ni collecte "
                    "de vos informations! Le seul revenu que nous ayons provient de ZR Kairex, alors pensez \xc3\xa0 "
                    "nous en soutenant la version PRO... MERCI BEAUCOUP!");
    QTest::newRow("Cons_Msg4") << WinNews::Cons_Msg4()
                               << fromUtf8("Offre sp\xc3\xa9" "ciale jusqu'au 31 d\xc3\xa9" "cembre 2019 !");
}

void WinNewsTest::textsAreTheFrenchDefaults()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void WinNewsTest::featureListKeepsItsMarksSpacesAndApostrophes()
{
    // Each feature line starts with a check mark followed by two spaces.
    const QString mark = QStringLiteral("\u2713  ");
    const QString lines = WinNews::Cons_Msg3();
    // The trailing newline makes the split end with an empty element, the QString() below; one
    // line is a continuation indented by four spaces with no mark, and the lines mix plain and
    // typographic apostrophes, which must stay as they are.
    QVERIFY(lines.endsWith(QLatin1Char('\n')));
    QCOMPARE(lines.split(QLatin1Char('\n')), QStringList({
        mark + fromUtf8("Utilisez jusqu'\xc3\xa0 10 Timers simultan\xc3\xa9ment"),
        mark + QStringLiteral("Passez en mode \"Timer\" ou en mode \"Alarme\""),
        mark + QStringLiteral("Choisissez entre un affichage \"normal\","),
        fromUtf8("    \"plein \xc3\xa9" "cran\" ou \"toujours visible\""),
        mark + QStringLiteral("Utilisez les fonctions: count over, loop, link to"),
        mark + QStringLiteral("Personnalisez le titre et le message d'alerte"),
        mark + fromUtf8("Personnalisez l\xe2\x80\x99" "arri\xc3\xa8re plan avec plus de 25 couleurs "),
        mark + fromUtf8("Ajoutez vos propres image de fond d\xe2\x80\x99\xc3\xa9" "cran"),
        mark + QStringLiteral("Ajoutez vos propres sons d'alarme"),
        mark + fromUtf8("R\xc3\xa9glez le volume de l\xe2\x80\x99" "alarme"),
        mark + fromUtf8("R\xc3\xa9p\xc3\xa9tez l\xe2\x80\x99" "alarme en boucle"),
        mark + fromUtf8("Affichez le temps restant dans une mini fen\xc3\xaatre s\xc3\xa9par\xc3\xa9" "e "),
        mark + QStringLiteral("Traduit en FR, DE, EN, IT, ES, RU, CN et JP"),
        QString(),
    }));
}

void WinNewsTest::storeBadgeFollowsTheLanguageCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("badge");
    // Case does not matter, and any code other than FR or DE, including an empty one, gives the
    // English badge.
    QTest::newRow("FR") << "FR" << "MAS_FR";
    QTest::newRow("fr") << "fr" << "MAS_FR";
    QTest::newRow("DE") << "DE" << "MAS_DE";
    QTest::newRow("De") << "De" << "MAS_DE";
    QTest::newRow("EN") << "EN" << "MAS_EN";
    QTest::newRow("IT") << "IT" << "MAS_EN";
    QTest::newRow("empty") << "" << "MAS_EN";
}

void WinNewsTest::storeBadgeFollowsTheLanguageCode()
{
    QFETCH(QString, code);
    QFETCH(QString, badge);
    platform::VirtualScheduler time;
    LanguageCode language(code);
    const QHash<QString, platform::PicturePtr> badges = {
        {QStringLiteral("MAS_FR"), MAS_FR()}, {QStringLiteral("MAS_DE"), MAS_DE()}, {QStringLiteral("MAS_EN"), MAS_EN()}};
    // The expected badge must be a real picture, so the comparison cannot pass because two null
    // pointers are equal.
    QVERIFY(badges.value(badge));
    // The badge is the canvas's backdrop, compared as the same shared picture pointer.
    QCOMPARE(openNews().CanvasMAS->backdrop(), badges.value(badge));
}

void WinNewsTest::storeBadgeOpensThePageOnlyOnAReleaseStrictlyInside_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("opens");
    // From the edge rows, the badge spans 156 by 40, and a release counts only when 0 < x < 156
    // and 0 < y < 40, so x = 0, x = 156, y = 0 and y = 40 all miss.
    QTest::newRow("left column") << QPoint(0, 20) << false;
    QTest::newRow("top row") << QPoint(20, 0) << false;
    QTest::newRow("right edge") << QPoint(156, 20) << false;
    QTest::newRow("bottom edge") << QPoint(20, 40) << false;
    QTest::newRow("outside") << QPoint(300, -30) << false;
    QTest::newRow("first inner pixel") << QPoint(1, 1) << true;
    QTest::newRow("last inner pixel") << QPoint(155, 39) << true;
}

void WinNewsTest::storeBadgeOpensThePageOnlyOnAReleaseStrictlyInside()
{
    QFETCH(QPoint, release);
    QFETCH(bool, opens);
    platform::VirtualScheduler time;
    OpenedAddresses opened;
    WinNews& news = openNews();
    QVERIFY(news.CanvasMAS->dispatchMouseDown(20, 20)); // claimed, so the release comes back
    news.CanvasMAS->dispatchMouseUp(release.x(), release.y());
    // One release inside opens the paid edition's store page exactly once; any other release
    // records nothing.
    QCOMPARE(opened.addresses, opens ? QStringList{WebAddresses::PaidEditionStorePage} : QStringList());
}

void WinNewsTest::storeBadgeSetsThePointingHand()
{
    platform::VirtualScheduler time;
    // Records addresses, so the click below opens no real page.
    OpenedAddresses opened;
    WinNews& news = openNews();
    news.CanvasMAS->dispatchMouseEnter();
    QCOMPARE(platform::mouseCursor(), platform::MouseCursor::PointingHand);
    news.CanvasMAS->dispatchMouseExit();
    QCOMPARE(platform::mouseCursor(), platform::MouseCursor::Arrow);

    news.CanvasMAS->dispatchMouseEnter();
    // A completed click puts the arrow back even though the pointer never left the badge.
    news.CanvasMAS->dispatchMouseDown(20, 20);
    news.CanvasMAS->dispatchMouseUp(20, 20);
    QCOMPARE(platform::mouseCursor(), platform::MouseCursor::Arrow);

    // Closed with the pointer on the badge: the hand does not stay behind.
    news.CanvasMAS->dispatchMouseEnter();
    news.close();
    QCOMPARE(platform::mouseCursor(), platform::MouseCursor::Arrow);
}

void WinNewsTest::offerLineShowsOnlyIn2019_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("shown");
    QTest::newRow("2018") << 2018 << false;
    QTest::newRow("2019") << 2019 << true;
    QTest::newRow("2020") << 2020 << false;
    QTest::newRow("2026") << 2026 << false;
}

void WinNewsTest::offerLineShowsOnlyIn2019()
{
    QFETCH(int, year);
    QFETCH(bool, shown);
    // The virtual clock starts in the middle of the row's year.
    platform::VirtualScheduler time(midYear(year));
    WinNews& news = openNews();
    QCOMPARE(news.LabelOffer->visible(), shown);
    // The label keeps its text in every year; only its visibility depends on the year.
    QCOMPARE(news.LabelOffer->text(), WinNews::Cons_Msg4());
}

void WinNewsTest::everyWayOfClosingClearsTheFlagAndShowsTheMainWindow_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << "close button";
    QTest::newRow("Command-W") << "Command-W";
    QTest::newRow("paid-edition button") << "paid-edition button";
}

void WinNewsTest::everyWayOfClosingClearsTheFlagAndShowsTheMainWindow()
{
    QFETCH(QString, way);
    MainFixture f;
    // A click on the paid-edition button opens the news window and sets the main window's flag.
    f.main.ZRButtonPro->dispatchMouseDown(8, 8);
    f.main.ZRButtonPro->dispatchMouseUp(8, 8);
    WinNews* news = WinNews::existing();
    QVERIFY(news);
    QVERIFY(f.main.NewsOpen);
    // Hidden first, so each way of closing can be seen to show the main window again.
    f.main.widget()->hide();

    if (way == "close button") {
        news->close();
    } else if (way == "Command-W") {
        // Only the key event carries Control and nothing is set as held, since this window reads
        // the key's own modifiers.
        platform::EventModifiers event(Qt::ControlModifier);
        news->dispatchKeyDown(QStringLiteral("w"));
    } else {
        // A second click on the same button closes the window.
        f.main.ZRButtonPro->dispatchMouseDown(8, 8);
        f.main.ZRButtonPro->dispatchMouseUp(8, 8);
    }
    QVERIFY(!WinNews::existing());
    QVERIFY(!f.main.NewsOpen);
    QVERIFY(f.main.isVisible());
}

void WinNewsTest::closingWithTheMainWindowMakesNoNewOne()
{
    platform::VirtualScheduler time;
    // With no MainFixture here, the shared pictures are made before Main::instance() creates the
    // main window.
    App::makeSharedPictures();
    QPointer<Main> main = &Main::instance();
    WinNews::Show();
    // Closing the main window closes the news window too; afterwards no main window is registered
    // and none is open, while the object itself is not yet deleted, so the news window's close
    // made no new main window.
    main->close();
    QVERIFY(!WinNews::existing());
    QVERIFY(main);
    QVERIFY(!main->NewsOpen);
    QVERIFY(!Main::existing());
    QVERIFY(platform::Window::openWindows().isEmpty());
}

void WinNewsTest::commandWUsesTheKeysOwnModifiers_data()
{
    // false selects the rows for windows that read the key event's own modifiers.
    PageChecks::addCommandWRows(false);
}

void WinNewsTest::commandWUsesTheKeysOwnModifiers()
{
    QFETCH(int, held);
    QFETCH(int, ofTheEvent);
    QFETCH(QString, key);
    QFETCH(bool, closes);
    platform::VirtualScheduler time;
    WinNews& news = openNews();
    platform::setHeldModifiersForTesting(Qt::KeyboardModifiers(held));
    platform::EventModifiers event{Qt::KeyboardModifiers(ofTheEvent)};
    QVERIFY(!news.dispatchKeyDown(key));
    // cleanup leaves held modifiers alone, so they are cleared here, before a failing check could
    // return early.
    platform::setHeldModifiersForTesting(std::nullopt);
    QCOMPARE(WinNews::existing() == nullptr, closes);
}

void WinNewsTest::centresOnTheMainScreensAvailableArea_data()
{
    PageChecks::addPlacementColumns();
    // For the 840 by 600 window: x = 0 + (999 − 840) / 2 = 159 / 2, truncated to 79, and y = 25 +
    // (875 − 600) / 2 = 25 + 137 = 162.
    QTest::newRow("halves truncated") << QRect(0, 25, 999, 875) << QPoint(79, 162) << false;
    // x = 100 + (1000 − 840) / 2 = 180; equal heights give y = 0.
    QTest::newRow("as high as the window") << QRect(100, 0, 1000, 600) << QPoint(180, 0) << true;
    // Right of another screen, so that the content's left edge is on the screens.
    QTest::newRow("640 x 480: the title bar on the screen") << QRect(200, 0, 640, 480) << QPoint(100, -60) << true;
}

void WinNewsTest::centresOnTheMainScreensAvailableArea()
{
    QFETCH(QRect, available);
    platform::VirtualScheduler time;
    // A single screen whose frame equals its available area.
    platform::setScreensForTesting(QList<platform::Screen>{{available, available}});
    PageChecks::verifyPlacement(openNews());
}

void WinNewsTest::paintsTheGridAndTintsTheIconByAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Color>("ground");
    QTest::addColumn<Color>("grid");
    QTest::newRow("light") << false << Color::rgb(255, 255, 255) << Color::rgb(250, 250, 250);
    QTest::newRow("dark") << true << Color::rgb(32, 32, 32) << Color::rgb(36, 36, 36);
}

void WinNewsTest::paintsTheGridAndTintsTheIconByAppearance()
{
    QFETCH(bool, dark);
    QFETCH(Color, ground);
    QFETCH(Color, grid);
    platform::VirtualScheduler time;
    WinNews& news = openNews();
    QVERIFY(!news.Canvas2->backdrop()); // the icon is drawn by its paint alone
    platform::setDarkAppearanceForTesting(dark);

    // The recording matches the window's 840 by 600 size.
    platform::RecordingGraphics g(840, 600);
    news.dispatchPaint(g);
    PageChecks::verifyGrid(g, 840, 600, ground, grid); // 84 vertical and 60 horizontal lines
    // verifyGrid reports failures in its own frame and cannot return from this function, so the
    // flag is checked here to skip the icon checks.
    if (QTest::currentTestFailed())
        return;

    // The icon canvas is painted on its own into a 16 by 16 recording.
    platform::RecordingGraphics icon(16, 16);
    news.Canvas2->dispatchPaint(icon);
    // Each starts at the opposite extreme, so the first pixel with alpha of at least 200 replaces
    // both; fainter pixels are skipped.
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor c = icon.image().pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            darkest = c.lightness() < darkest.lightness() ? c : darkest;
            lightest = c.lightness() > lightest.lightness() ? c : lightest;
        }
    }
    if (dark)
        QCOMPARE(darkest, QColor(Qt::white)); // every covered pixel white
    else
        QVERIFY(lightest.lightness() < 200); // the icon's own dark ink
}

void WinNewsTest::headingIsBlackAndRed()
{
    platform::VirtualScheduler time;
    WinNews& news = openNews();
    QCOMPARE(news.title(), QStringLiteral("ZR Kairex"));
    QCOMPARE(news.Label5->text(), QStringLiteral("ZR Timer"));
    QCOMPARE(news.Label5->textColor(), Color::rgb(0, 0, 0));
    QCOMPARE(news.Label6->text(), QStringLiteral("PRO"));
    QCOMPARE(news.Label6->textColor(), Color::rgb(255, 0, 0));
    // The right-aligned first word ends 4 points before the second begins.
    QCOMPARE(news.Label5->left() + news.Label5->width() + 4, news.Label6->left());
    // The badge, 156 wide, is centred in the 840-wide window: (840 − 156) / 2 = 342.
    QCOMPARE(news.CanvasMAS->left(), (840 - 156) / 2);
}

void WinNewsTest::labelsKeepTheirStyles_data()
{
    PageChecks::addStyleColumns();
    // Every label is in the desktop's general font.
    const QString system = QStringLiteral("System");
    const Color black = Color::rgb(0, 0, 0);
    QTest::newRow("Label4, the title") << "Label4" << system << 16.0 << true << false << black;
    QTest::newRow("LabelMsg1, the call") << "LabelMsg1" << system << 18.0 << true << false << black;
    QTest::newRow("LabelMsg2, the paragraph") << "LabelMsg2" << system << 0.0 << false << false << black;
    QTest::newRow("LabelMsg3, the features") << "LabelMsg3" << system << 14.0 << true << false << black;
    QTest::newRow("Label5, ZR Timer") << "Label5" << system << 48.0 << true << false << black;
    QTest::newRow("Label6, PRO") << "Label6" << system << 48.0 << true << false << Color::rgb(255, 0, 0);
    // The offer line is the only label in a colour other than black or red.
    QTest::newRow("LabelOffer") << "LabelOffer" << system << 18.0 << true << true << Color::rgb(0, 128, 255);
}

void WinNewsTest::labelsKeepTheirStyles()
{
    platform::VirtualScheduler time;
    PageChecks::verifyStyle(openNews());
}

ZR_TEST_MAIN(WinNewsTest)
#include "WinNewsTest.moc"
