/*
 * Tests the About window: its title, size and texts, the version line, its centring on the main
 * screen's available area, the web link's click and cursor, its colours in the dark and light
 * appearance, Ctrl+W, the badge, the icon and the label styles. OpenAbout sets the test hooks
 * before it fetches the window and puts them back after closing it. Its opener hook appends each
 * address the window opens to opened, which the link and badge tests then read. Drawing is checked
 * through RecordingGraphics, whose recorded operations (rects, texts, pictures) the tests inspect.
 */
#include "TestMain.h"

#include "PageChecks.h"
#include "app/WebAddresses.h"
#include "controls/ZRMadeWithBadge.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"
#include "windows/WinAbout.h"

#include <QPointer>

using platform::Color;
using platform::MouseCursor;
using platform::RecordingGraphics;
using platform::Screen;

namespace {

// Opens the About window for one test (not modally: the test drives it) and
// closes it at the end, with every setting a test may change put back.
class OpenAbout {
public:
    // An empty dark leaves the appearance unforced; true or false forces the dark or light one
    // before the window is created, so colours chosen at opening follow it.
    explicit OpenAbout(std::optional<bool> dark = std::nullopt)
    {
        platform::setDarkAppearanceForTesting(dark);
        // The lambda keeps this, so the object cannot be copied and the destructor clears the
        // opener before the object goes away.
        platform::setWebAddressOpenerForTesting([this](const QString& address) { opened << address; });
        about_ = &WinAbout::instance();
    }
    ~OpenAbout()
    {
        // about_ is a QPointer: if a test has already closed the window and it has been deleted,
        // it is null and close is skipped.
        if (about_)
            about_->close();
        // Delivers the pending deferred deletions so the closed window is destroyed before the
        // hooks are reset and the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Resets every hook, including the screens and held modifiers that some tests set
        // directly, and the cursor a link test may leave as the pointing hand.
        platform::setDarkAppearanceForTesting(std::nullopt);
        platform::setWebAddressOpenerForTesting(nullptr);
        platform::setHeldModifiersForTesting(std::nullopt);
        platform::setScreensForTesting(std::nullopt);
        platform::setMouseCursor(MouseCursor::Arrow);
    }
    OpenAbout(const OpenAbout&) = delete;
    OpenAbout& operator=(const OpenAbout&) = delete;

    WinAbout* operator->() const { return about_; }
    WinAbout* window() const { return about_; }

    QStringList opened;

private:
    QPointer<WinAbout> about_;
};

// Paints the whole window into a recorder and returns the colour of the first rect fill, or a
// default Color when none is drawn, so a comparison fails instead of reading past an empty list.
Color backgroundPainted(WinAbout& about)
{
    RecordingGraphics g(about.width(), about.height());
    about.dispatchPaint(g);
    const auto fills = g.ops(QStringLiteral("rect"));
    return fills.isEmpty() ? Color{} : fills.first().color;
}

} // namespace

class WinAboutTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndTexts();
    void versionLine_data();
    void versionLine();
    void versionStaysWithoutAVersionRecord();
    void centresOnTheMainScreensArea_data();
    void centresOnTheMainScreensArea();
    void linkOpensOnAStrictlyInsideRelease_data();
    void linkOpensOnAStrictlyInsideRelease();
    void cursorIsTheFingerOnlyFromEnterToRelease();
    void linkColourIsChosenOnceAtOpening_data();
    void linkColourIsChosenOnceAtOpening();
    void backgroundFollowsTheAppearanceAtEveryPaint();
    void blackLabelsStayReadableInTheDark();
    void ctrlWClosesByTheKeyboardsPresentState_data();
    void ctrlWClosesByTheKeyboardsPresentState();
    void badgeOpensItsPageOnlyWhileActive();
    void iconFillsItsCanvas();
    void labelsKeepTheirStyles_data();
    void labelsKeepTheirStyles();
};

void WinAboutTest::windowAndTexts()
{
    OpenAbout about;
    QCOMPARE(about->title(), QStringLiteral("A propos de ..."));
    QCOMPARE(QSize(about->width(), about->height()), QSize(520, 200));
    QCOMPARE(about->TextSoftware->text(), QStringLiteral("ZR Timer"));
    QCOMPARE(about->LabelAllRight->text(), QStringLiteral("Tous droits r\u00e9serv\u00e9s."));
    QCOMPARE(about->LabelCopyright->text(), WinAbout::Cons_Copyright());
    QCOMPARE(about->TextWeb->text(), WebAddresses::SiteHost);
    QCOMPARE(about->TextWeb->toolTip(), QStringLiteral("https://") + WebAddresses::SiteHost);
    QCOMPARE(about->ZRMadeWithBadge1->toolTip(), WebAddresses::BadgePage);
    // WinActive stays false until a test calls dispatchActivate.
    QVERIFY(!about->WinActive);
}

void WinAboutTest::versionLine_data()
{
    QTest::addColumn<QString>("fullVersion");
    QTest::addColumn<QString>("line");
#if defined(__x86_64__)
    QTest::newRow("a version") << QStringLiteral("1.4 (27)") << QStringLiteral("Version 1.4 (27) - Intel");
    QTest::newRow("none found") << QString() << QStringLiteral("Version  - Intel");
#else
    const QString processor = QStringLiteral(" - ") + QSysInfo::buildCpuArchitecture();
    QTest::newRow("a version") << QStringLiteral("1.4 (27)") << QStringLiteral("Version 1.4 (27)") + processor;
    QTest::newRow("none found") << QString() << QStringLiteral("Version ") + processor;
#endif
}

void WinAboutTest::versionLine()
{
    QFETCH(QString, fullVersion);
    QFETCH(QString, line);
    QCOMPARE(WinAbout::versionLine(fullVersion), line);
}

void WinAboutTest::versionStaysWithoutAVersionRecord()
{
    OpenAbout about; // tests run without the application object
    QCOMPARE(about->LabelVersion->text(), QStringLiteral("Version"));
}

void WinAboutTest::centresOnTheMainScreensArea_data()
{
    PageChecks::addPlacementColumns();
    // The window is 520 x 200, centred on the available area with halves rounded down: (1440 -
    // 520) / 2 = 460 and 25 + (875 - 200) / 2 = 362.5, giving 362. An area 199 high gives 50 -
    // 0.5, so y is 49.
    QTest::newRow("below a menu bar") << QRect(0, 25, 1440, 875) << QPoint(460, 362) << false;
    QTest::newRow("shorter than the window") << QRect(100, 50, 520, 199) << QPoint(100, 49) << true;
    QTest::newRow("area away from the origin") << QRect(1280, 30, 1920, 1050) << QPoint(1980, 455) << false;
    QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << QPoint(60, 140) << false;
}

void WinAboutTest::centresOnTheMainScreensArea()
{
    QFETCH(QRect, available);
    // The first screen's area should decide the placement; the second screen differs, so a
    // placement on the wrong one shows.
    platform::setScreensForTesting(
        QList<Screen>{{available, available}, {QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)}});
    OpenAbout about;
    PageChecks::verifyPlacement(*about.window());
}

void WinAboutTest::linkOpensOnAStrictlyInsideRelease_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("opens");
    // The press is always at (10, 10). The label's edges lie at 0, 220 and 20, so (219, 19) is
    // still inside but a release on any edge is not.
    QTest::newRow("inside") << true << QPoint(10, 10) << true;
    QTest::newRow("right of the text, inside the label") << true << QPoint(219, 19) << true;
    QTest::newRow("left edge") << true << QPoint(0, 10) << false;
    QTest::newRow("top edge") << true << QPoint(10, 0) << false;
    QTest::newRow("right edge") << true << QPoint(220, 10) << false;
    QTest::newRow("bottom edge") << true << QPoint(10, 20) << false;
    QTest::newRow("dragged out") << true << QPoint(300, 10) << false;
    QTest::newRow("inside, window not active") << false << QPoint(10, 10) << false;
}

void WinAboutTest::linkOpensOnAStrictlyInsideRelease()
{
    QFETCH(bool, active);
    QFETCH(QPoint, release);
    QFETCH(bool, opens);
    OpenAbout about;
    if (active)
        about->dispatchActivate();
    // The press must be claimed for the release to come back to the link.
    QVERIFY(about->TextWeb->dispatchMouseDown(10, 10));
    about->TextWeb->dispatchMouseUp(release.x(), release.y());
    QCOMPARE(about.opened, opens ? QStringList{QStringLiteral("https://") + about->TextWeb->text()} : QStringList{});
}

void WinAboutTest::cursorIsTheFingerOnlyFromEnterToRelease()
{
    OpenAbout about;
    about->TextWeb->dispatchMouseEnter();
    QCOMPARE(platform::mouseCursor(), MouseCursor::PointingHand);
    about->TextWeb->dispatchMouseDown(10, 10);
    about->TextWeb->dispatchMouseUp(10, 10);
    // Releasing puts the arrow back even though the mouse has not left the label.
    QCOMPARE(platform::mouseCursor(), MouseCursor::Arrow); // still over the link
    about->TextWeb->dispatchMouseEnter();
    about->TextWeb->dispatchMouseExit();
    QCOMPARE(platform::mouseCursor(), MouseCursor::Arrow);
}

void WinAboutTest::linkColourIsChosenOnceAtOpening_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Color>("colour");
    QTest::newRow("dark") << true << Color::rgb(52, 134, 254);
    QTest::newRow("light") << false << Color::rgb(8, 79, 209);
}

void WinAboutTest::linkColourIsChosenOnceAtOpening()
{
    QFETCH(bool, dark);
    QFETCH(Color, colour);
    OpenAbout about(dark);
    QCOMPARE(about->TextWeb->shownTextColor(), colour);
    // Flipping the appearance after opening must leave the link's colour as it was first chosen.
    platform::setDarkAppearanceForTesting(!dark);
    QCOMPARE(about->TextWeb->shownTextColor(), colour);
}

void WinAboutTest::backgroundFollowsTheAppearanceAtEveryPaint()
{
    // The background, unlike the link, is chosen at each paint: dark grey 32 in the dark, white in
    // the light.
    OpenAbout about(true);
    QCOMPARE(backgroundPainted(*about.window()), Color::rgb(32, 32, 32));
    platform::setDarkAppearanceForTesting(false);
    QCOMPARE(backgroundPainted(*about.window()), Color::rgb(255, 255, 255));
}

void WinAboutTest::blackLabelsStayReadableInTheDark()
{
    OpenAbout about(true);
    for (platform::Label* label : {about->TextSoftware, about->LabelVersion, about->LabelCopyright,
                                   about->LabelAllRight}) {
        // The labels keep black as their own colour but show the desktop's text colour in the
        // dark, and black again once the appearance is light.
        QCOMPARE(label->textColor(), Color::rgb(0, 0, 0));
        QCOMPARE(label->shownTextColor(), platform::desktopTextColor());
    }
    platform::setDarkAppearanceForTesting(false);
    QCOMPARE(about->LabelVersion->shownTextColor(), Color::rgb(0, 0, 0));
}

void WinAboutTest::ctrlWClosesByTheKeyboardsPresentState_data()
{
    // heldNow is what the held-modifier hook reports at the time of the key; inTheEvent is the
    // modifier the event itself carried. Only heldNow decides whether W closes, as the last two
    // rows show.
    QTest::addColumn<bool>("heldNow");
    QTest::addColumn<bool>("inTheEvent");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Ctrl+W") << true << true << QStringLiteral("w") << true;
    QTest::newRow("Ctrl with a capital W") << true << true << QStringLiteral("W") << true;
    QTest::newRow("W alone") << false << false << QStringLiteral("w") << false;
    QTest::newRow("Escape") << false << false << QString(QChar(27)) << false;
    QTest::newRow("Ctrl let go before the test") << false << true << QStringLiteral("w") << false;
    QTest::newRow("Ctrl pressed after the key") << true << false << QStringLiteral("w") << true;
}

void WinAboutTest::ctrlWClosesByTheKeyboardsPresentState()
{
    QFETCH(bool, heldNow);
    QFETCH(bool, inTheEvent);
    QFETCH(QString, key);
    QFETCH(bool, closes);
    OpenAbout about;
    platform::setHeldModifiersForTesting(heldNow ? Qt::ControlModifier : Qt::NoModifier);
    platform::EventModifiers recorded(inTheEvent ? Qt::ControlModifier : Qt::NoModifier);
    // The key is not reported as handled in any row, whether or not it closes the window.
    QVERIFY(!about->dispatchKeyDown(key));
    QCOMPARE(about->isClosed(), closes);
}

void WinAboutTest::badgeOpensItsPageOnlyWhileActive()
{
    OpenAbout about;
    const auto click = [&] {
        about->ZRMadeWithBadge1->dispatchMouseDown(50, 20);
        about->ZRMadeWithBadge1->dispatchMouseUp(50, 20);
    };
    // Inactive, the click opens nothing; active, it opens the badge page once; after deactivation,
    // the count stays at one.
    click();
    QVERIFY(about.opened.isEmpty());
    about->dispatchActivate();
    click();
    QCOMPARE(about.opened, QStringList{WebAddresses::BadgePage});
    about->dispatchDeactivate();
    click();
    QCOMPARE(about.opened.size(), 1);
}

void WinAboutTest::iconFillsItsCanvas()
{
    OpenAbout about;
    RecordingGraphics g(160, 160);
    about->CanvasIcon->dispatchPaint(g);
    const auto pictures = g.ops(QStringLiteral("picture"));
    QCOMPARE(pictures.size(), 1);
    const auto& args = pictures.first().args;
    // The first four arguments are the target rectangle, filling the 160 x 160 canvas; the next
    // four are the source, the picture's whole pixel size.
    QCOMPARE(args.mid(0, 4), (QVector<double>{0, 0, 160, 160}));
    QCOMPARE(args.mid(4, 4), (QVector<double>{0, 0, double(pictures.first().picture->pixelWidth()),
                                              double(pictures.first().picture->pixelHeight())}));
}

void WinAboutTest::labelsKeepTheirStyles_data()
{
    PageChecks::addStyleColumns();
    // No label is italic.
    const QString small = QStringLiteral("SmallSystem");
    const QString system = QStringLiteral("System");
    const Color black = Color::rgb(0, 0, 0);
    // The link's colour is the one its opening chose in the light appearance.
    QTest::newRow("TextWeb, the link") << "TextWeb" << system << 0.0 << false << false << Color::rgb(8, 79, 209);
    QTest::newRow("LabelCopyright") << "LabelCopyright" << small << 0.0 << false << false << black;
    QTest::newRow("LabelAllRight") << "LabelAllRight" << small << 0.0 << false << false << black;
    QTest::newRow("LabelVersion") << "LabelVersion" << system << 0.0 << false << false << black;
    QTest::newRow("TextSoftware, the heading") << "TextSoftware" << system << 32.0 << true << false << black;
}

void WinAboutTest::labelsKeepTheirStyles()
{
    // The light appearance is forced so the link shows the light colour given in its row.
    OpenAbout about(false);
    PageChecks::verifyStyle(*about.window());
}

ZR_TEST_MAIN(WinAboutTest)
#include "WinAboutTest.moc"
