/*
 * Tests ZRMadeWithBadge, a 100 by 39 badge that shows a logo picture and, while hovered, a rounded
 * plate behind it. The Fixture places a badge at 200,81 and opens it; paint() records one fresh
 * paint. Mouse steps drive a state machine with two flags: Over shows the plate and Selected marks
 * a press in progress, and a release inside the open rectangle raises Action after both flags have
 * been cleared. Of the two pictures, myPic is used in the light appearance and myPicINV in the
 * dark one, and the appearance is read again at each paint. cleanup removes the appearance
 * override after every test so that one test's setting does not reach the next.
 */
#include "TestMain.h"

#include "MouseScript.h"

#include "controls/ZRMadeWithBadge.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <QSignalSpy>
#include <memory>

using platform::Color;
using platform::RecordingGraphics;
using platform::Window;

namespace {

struct Fixture {
    Fixture()
    {
        // The badge is declared after the window, so it is destroyed first. Held by pointer, it
        // lets tests reach its fields and drop its pictures.
        badge = std::make_unique<ZRMadeWithBadge>(window, nullptr, QStringLiteral("ZRMadeWithBadge1"));
        badge->setLeft(200);
        badge->setTop(81);
        badge->dispatchOpen();
    }
    std::unique_ptr<RecordingGraphics> paint()
    {
        auto g = std::make_unique<RecordingGraphics>(badge->width(), badge->height());
        badge->dispatchPaint(*g);
        return g;
    }

    Window window;
    std::unique_ptr<ZRMadeWithBadge> badge;
};

// Runs the steps as one mouse script; returns whether every "down" was claimed.
bool run(ZRMadeWithBadge& badge, const QStringList& steps)
{
    bool claimed = true;
    const bool known = playMouseScript(badge, steps.join(QLatin1Char(';')), [&](const QString& claim) {
        // Steps other than down report an empty marker, so only an unclaimed press ("-") turns the
        // result false; an empty list stays true.
        claimed = claimed && claim != QLatin1String("-");
    });
    // qFatal aborts the whole run, so a mistyped step cannot pass as a harmless one.
    if (!known)
        qFatal("unknown step in %s", qPrintable(steps.join(QLatin1Char(','))));
    return claimed;
}

// Mean luminance of the opaque pixels of a picture.
double meanLuminance(const platform::Picture& pic)
{
    const QImage im = pic.image().convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < im.height(); ++y) {
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = im.pixel(x, y);
            // Only pixels with alpha above 128 are counted. The result is -1 when there are none,
            // so an empty picture cannot compare as dark.
            if (qAlpha(p) > 128) {
                sum += qGray(p);
                ++count;
            }
        }
    }
    return count ? sum / count : -1;
}

} // namespace

class ZRMadeWithBadgeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void designSizeAndPictures();
    void mouseStateMachine_data();
    void mouseStateMachine();
    void actionSeesTheClearedFlags();
    void plateAndPictureFollowTheAppearance_data();
    void plateAndPictureFollowTheAppearance();
    void appearanceIsReadAtEveryPaint();
    void missingPictureDrawsNothingButStillClicks_data();
    void missingPictureDrawsNothingButStillClicks();
};

void ZRMadeWithBadgeTest::cleanup()
{
    platform::setDarkAppearanceForTesting(std::nullopt);
}

void ZRMadeWithBadgeTest::designSizeAndPictures()
{
    Fixture f;
    QCOMPARE(f.badge->width(), 100);
    QCOMPARE(f.badge->height(), 39);
    QCOMPARE(f.badge->left(), 200);
    QVERIFY(!f.badge->Over);
    QVERIFY(!f.badge->Selected);

    QVERIFY(f.badge->myPic);
    QVERIFY(f.badge->myPicINV);
    for (const auto& pic : {f.badge->myPic, f.badge->myPicINV}) {
        // 200 by 78 pixels for a 100 by 39 badge, which is twice the density on both axes.
        QCOMPARE(pic->pixelWidth(), 200);
        QCOMPARE(pic->pixelHeight(), 78);
        QVERIFY(pic->image().hasAlphaChannel());
    }
    // The darker artwork is for the light appearance.
    QVERIFY(meanLuminance(*f.badge->myPic) < meanLuminance(*f.badge->myPicINV));
}

void ZRMadeWithBadgeTest::mouseStateMachine_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("actions");

    // Turns "a,b" into separate steps; run() joins them with ';' for the script player.
    const auto s = [](const char* steps) { return QString::fromLatin1(steps).split(QLatin1Char(',')); };
    QTest::newRow("idle") << QStringList() << false << false << 0;
    QTest::newRow("hovered") << s("enter") << true << false << 0;
    QTest::newRow("hover then leave") << s("enter,exit") << false << false << 0;
    QTest::newRow("pressed inside") << s("enter,down 50 20") << true << true << 0;
    // A press alone sets Over as well as Selected, even with no enter step before it.
    QTest::newRow("press without an enter") << s("down 50 20") << true << true << 0;
    QTest::newRow("click at one point: Action once, plate gone")
        << s("enter,down 50 20,up 50 20") << false << false << 1;
    QTest::newRow("drag inside changes nothing") << s("down 50 20,drag 70 30") << true << true << 0;
    QTest::newRow("drag out") << s("enter,down 50 20,drag 120 20") << false << false << 0;
    QTest::newRow("drag out, release outside") << s("down 50 20,drag 120 20,up 120 20") << false << false << 0;
    QTest::newRow("drag out and in, release inside")
        << s("down 50 20,drag 120 20,drag 60 20,up 60 20") << false << false << 1;
    QTest::newRow("drag onto the border is out") << s("down 50 20,drag 0 20") << false << false << 0;
    // Inside means 0 < x < 100 and 0 < y < 39, so 1,1 and 99,38 are the extreme points that still
    // raise Action.
    QTest::newRow("release x 1, y 1 is inside") << s("down 50 20,up 1 1") << false << false << 1;
    QTest::newRow("release x 99, y 38 is inside") << s("down 50 20,up 99 38") << false << false << 1;
    // The drag first lands inside at 1,20, but a release on the border still counts as outside and
    // raises nothing.
    QTest::newRow("release on x 0") << s("down 50 20,drag 1 20,up 0 20") << false << false << 0;
    QTest::newRow("release on y 0") << s("down 50 20,drag 50 1,up 50 0") << false << false << 0;
    QTest::newRow("release on x width") << s("down 50 20,drag 99 20,up 100 20") << false << false << 0;
    QTest::newRow("release on y height") << s("down 50 20,drag 50 38,up 50 39") << false << false << 0;
    // The mended fault: no drag came between the press and a release outside.
    QTest::newRow("release outside with no drag") << s("enter,down 50 20,up 150 20") << false << false << 0;
    QTest::newRow("release on the border with no drag") << s("down 50 20,up 100 20") << false << false << 0;
    QTest::newRow("back in, then released outside with no drag")
        << s("down 50 20,drag 120 20,drag 60 20,up -4 20") << false << false << 0;
    // "disable" turns the badge off. After that, enter sets no Over and a press sets no Selected.
    QTest::newRow("disabled: entering shows no plate") << s("disable,enter") << false << false << 0;
    QTest::newRow("disabled: a press is not taken") << s("disable,down 50 20,up 50 20") << false << false << 0;
}

void ZRMadeWithBadgeTest::mouseStateMachine()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, over);
    QFETCH(bool, selected);
    QFETCH(int, actions);

    Fixture f;
    QSignalSpy action(f.badge.get(), &ZRMadeWithBadge::Action);
    const bool claimed = run(*f.badge, steps);
    QCOMPARE(f.badge->Over, over);
    QCOMPARE(f.badge->Selected, selected);
    QCOMPARE(action.count(), actions);
    // Every press on an enabled badge is taken.
    if (f.badge->enabled())
        QVERIFY(claimed);
    // The plate shows exactly while Over.
    QCOMPARE(f.paint()->ops(QStringLiteral("roundrect")).size(), over ? 1 : 0);
}

void ZRMadeWithBadgeTest::actionSeesTheClearedFlags()
{
    Fixture f;
    bool overInHandler = true, selectedInHandler = true;
    // -1 stays if the handler never ran, which makes the comparison below fail.
    int plates = -1;
    connect(f.badge.get(), &ZRMadeWithBadge::Action, this, [&] {
        overInHandler = f.badge->Over;
        selectedInHandler = f.badge->Selected;
        // Painting inside the handler shows that the plate is already gone by the time Action is
        // delivered.
        plates = int(f.paint()->ops(QStringLiteral("roundrect")).size());
    });
    run(*f.badge, {QStringLiteral("enter"), QStringLiteral("down 30 10"), QStringLiteral("up 30 10")});
    QVERIFY(!overInHandler);
    QVERIFY(!selectedInHandler);
    QCOMPARE(plates, 0);
}

void ZRMadeWithBadgeTest::plateAndPictureFollowTheAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("grey");

    // With no plate drawn, the grey value of the idle rows is never read.
    QTest::newRow("light, idle") << false << false << 0;
    QTest::newRow("light, hovered") << false << true << 112;
    QTest::newRow("dark, idle") << true << false << 0;
    QTest::newRow("dark, hovered") << true << true << 152;
}

void ZRMadeWithBadgeTest::plateAndPictureFollowTheAppearance()
{
    QFETCH(bool, dark);
    QFETCH(bool, hovered);
    QFETCH(int, grey);

    platform::setDarkAppearanceForTesting(dark);
    Fixture f;
    if (hovered)
        f.badge->dispatchMouseEnter();
    auto g = f.paint();

    const auto plates = g->ops(QStringLiteral("roundrect"));
    QCOMPARE(plates.size(), hovered ? 1 : 0);
    if (hovered) {
        // The plate covers the whole badge with corner radius 8 and alpha 232; its grey is 112 in
        // light and 152 in dark.
        QCOMPARE(plates[0].args, (QVector<double>{0, 0, 100, 39, 8, 8}));
        QCOMPARE(plates[0].color, Color::rgb(grey, grey, grey, 232));
    }
    const auto pictures = g->ops(QStringLiteral("picture"));
    QCOMPARE(pictures.size(), 1);
    // The dark appearance uses myPicINV and the light one myPic; the test compares pointers, so a
    // copy of the picture would fail.
    const platform::Picture* expected = dark ? f.badge->myPicINV.get() : f.badge->myPic.get();
    QCOMPARE(pictures[0].picture, expected);
    // The destination is the 100 by 39 badge and the source is the full 200 by 78 picture.
    QCOMPARE(pictures[0].args, (QVector<double>{0, 0, 100, 39, 0, 0, 200, 78}));
    // The plate lies behind the logo.
    if (hovered)
        QCOMPARE(g->ops().first().kind, QStringLiteral("roundrect"));
}

void ZRMadeWithBadgeTest::appearanceIsReadAtEveryPaint()
{
    Fixture f;
    f.badge->dispatchMouseEnter();
    // The appearance switches between paints without reopening the badge, so each paint must read
    // it again.
    const struct { bool dark; int grey; } steps[] = {{false, 112}, {true, 152}, {false, 112}};
    for (const auto& step : steps) {
        platform::setDarkAppearanceForTesting(step.dark);
        auto g = f.paint();
        QCOMPARE(g->ops(QStringLiteral("roundrect"))[0].color, Color::rgb(step.grey, step.grey, step.grey, 232));
        QCOMPARE(g->ops(QStringLiteral("picture"))[0].picture,
                 step.dark ? f.badge->myPicINV.get() : f.badge->myPic.get());
    }
}

void ZRMadeWithBadgeTest::missingPictureDrawsNothingButStillClicks_data()
{
    QTest::addColumn<bool>("dropLight");
    QTest::addColumn<bool>("dropDark");
    QTest::addColumn<bool>("dark");

    QTest::newRow("no light logo, light appearance") << true << false << false;
    QTest::newRow("no light logo, dark appearance") << true << false << true;
    // Here the light picture is present and the light appearance is on. Nothing is drawn all the
    // same, so with either picture missing the badge draws nothing at all.
    QTest::newRow("no dark logo, light appearance") << false << true << false;
    QTest::newRow("neither") << true << true << true;
}

void ZRMadeWithBadgeTest::missingPictureDrawsNothingButStillClicks()
{
    QFETCH(bool, dropLight);
    QFETCH(bool, dropDark);
    QFETCH(bool, dark);

    platform::setDarkAppearanceForTesting(dark);
    Fixture f;
    if (dropLight)
        f.badge->myPic.reset();
    if (dropDark)
        f.badge->myPicINV.reset();

    f.badge->dispatchMouseEnter();
    QVERIFY(f.badge->Over);
    // Over is set, yet not even the plate is drawn.
    QVERIFY(f.paint()->ops().isEmpty());

    QSignalSpy action(f.badge.get(), &ZRMadeWithBadge::Action);
    run(*f.badge, {QStringLiteral("down 50 20"), QStringLiteral("up 50 20")});
    // Action is raised the same way with pictures missing, and the click leaves the badge drawing
    // nothing.
    QCOMPARE(action.count(), 1);
    QVERIFY(f.paint()->ops().isEmpty());
}

ZR_TEST_MAIN(ZRMadeWithBadgeTest)
#include "ZRMadeWithBadgeTest.moc"
