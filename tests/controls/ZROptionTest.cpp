/*
 * Checks ZROption, a 16 x 16 toggle button that draws one picture tinted by its state and flips
 * IsON when a press is released inside it. Each test builds the control on a platform::Window and
 * drives it with dispatchOpen, dispatchPaint and mouse events, without a real event loop. It then
 * reads the result from RecordingGraphics: the recorded ops with their colours and rectangles, and
 * the pixels of its image. The setup order matters: setBackdrop comes before dispatchOpen, because
 * open moves the backdrop into myPic and fills myPicON. The pixel helper turns Qt alpha into the
 * framework's scale, where 0 is opaque.
 */
#include "TestMain.h"

#include "MouseScript.h"
#include "PaintCounter.h"

#include "controls/ZROption.h"
#include "platform/Bundle.h"
#include "platform/RecordingGraphics.h"
#include "platform/Window.h"

#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <optional>

using platform::Color;
using platform::PicturePtr;
using platform::RecordingGraphics;

Q_DECLARE_METATYPE(platform::Color)

namespace {

QString text(Color c)
{
    // Formats a Color as "r,g,b,a" so that a failed QCOMPARE prints both colours in readable form.
    return QStringLiteral("%1,%2,%3,%4").arg(c.red).arg(c.green).arg(c.blue).arg(c.alpha);
}

// The framework's colour of an image pixel (alpha 0 opaque).
Color pixel(const QImage& image, int x, int y)
{
    const QRgb p = image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
    // Qt's alpha counts opacity, so 255 - qAlpha gives the framework's scale: fully opaque ink
    // reads 0 and a fully clear pixel reads 255.
    return Color::rgb(qRed(p), qGreen(p), qBlue(p), 255 - qAlpha(p));
}

// A 16 x 16 template picture: black ink in rect, transparent elsewhere.
PicturePtr templatePicture(const QRect& rect)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill leaves every pixel outside rect clear, so only rect carries ink for the
    // tint to colour.
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(rect, Qt::black);
    return std::make_shared<platform::Picture>(image);
}

// IsON, mOver, mDown as three letters, capital when True.
QString flags(const ZROption& b)
{
    // For example, "iOD" means off, hovered and pressed.
    return QString(b.IsON ? u'I' : u'i') + QString(b.mOver ? u'O' : u'o') + QString(b.mDown ? u'D' : u'd');
}

// kWhite is the starting value of both ControlColor and ActiveColor. kBlue is written to
// ActiveColor and kPink to ControlColor, so each colour shows which path chose the tint.
const Color kWhite = Color::rgb(255, 255, 255);
const Color kBlue = Color::rgb(10, 132, 255);
const Color kPink = Color::rgb(255, 136, 255);

} // namespace

class ZROptionTest : public QObject {
    Q_OBJECT
private slots:
    void designSizeAndInitialState();
    void tint_data();
    void tint();
    void pictureChoice_data();
    void pictureChoice();
    void namedPictureIsTintedByItsShape_data();
    void namedPictureIsTintedByItsShape();
    void mouse_data();
    void mouse();
    void everyPropertyWriteRedraws();
};

void ZROptionTest::designSizeAndInitialState()
{
    platform::Window window;
    ZROption option(window, nullptr, QStringLiteral("ZRButtonPause"));
    // A new control is 16 x 16 before any picture is set. It starts off, not hovered, not pressed
    // and inactive, with no pictures until open.
    QCOMPARE(option.width(), 16);
    QCOMPARE(option.height(), 16);
    QCOMPARE(flags(option), QStringLiteral("iod"));
    QVERIFY(!option.IsActive());
    QCOMPARE(text(option.ControlColor()), text(kWhite));
    QCOMPARE(text(option.ActiveColor), text(kWhite));
    QVERIFY(!option.myPic);
    QVERIFY(!option.myPicON);
}

void ZROptionTest::tint_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("over");
    QTest::addColumn<Color>("control");
    QTest::addColumn<Color>("tint");
    QTest::addColumn<Color>("ink"); // the pixel colour of the icon's ink; the tint unless said

    auto row = [](const char* name, bool active, bool down, bool over, Color control, Color tint,
                  std::optional<Color> ink = std::nullopt) {
        QTest::newRow(name) << active << down << over << control << tint << ink.value_or(tint);
    };
    // Each channel drops by 32 when idle: 255 - 32 = 223.
    row("idle, initial colour: darkened by 32", false, false, false, kWhite, Color::rgb(223, 223, 223));
    row("hovered, initial colour", false, false, true, kWhite, kWhite);
    row("pressed, initial colour", false, true, false, kWhite, kWhite);
    // Pink 255,136,255 darkens channel by channel to 223,104,223.
    row("idle pink", false, false, false, kPink, Color::rgb(223, 104, 223));
    row("hovered pink", false, false, true, kPink, kPink);
    row("pressed and hovered pink", false, true, true, kPink, kPink);
    row("active: ActiveColor", true, false, false, kPink, kBlue);
    row("active beats hover", true, false, true, kPink, kBlue);
    row("active beats press", true, true, true, kPink, kBlue);
    // 10 - 32 and 31 - 32 would go below zero and clamp to 0, while 32 - 32 is exactly 0.
    row("idle, channels below 32 stop at 0", false, false, false, Color::rgb(10, 31, 32), Color::rgb(0, 0, 0));
    // 33 - 32 = 1, 0 stays at its floor of 0, and 200 - 32 = 168.
    row("idle, one low channel", false, false, false, Color::rgb(33, 0, 200), Color::rgb(1, 0, 168));
    // The RGB channels darken by 32 (100 to 68) and the alpha 128 is replaced by 0, so the idle
    // tint is opaque.
    row("idle tint is opaque whatever the alpha", false, false, false, Color::rgb(100, 150, 200, 128),
        Color::rgb(68, 118, 168, 0));
    // The icon's working picture has no alpha channel of its own: a
    // translucent tint fills it over its white ground.
    row("hovered keeps the alpha, ink lies over white", false, false, true, Color::rgb(100, 150, 200, 128),
        Color::rgb(100, 150, 200, 128), Color::rgb(178, 203, 228, 0));
}

void ZROptionTest::tint()
{
    QFETCH(bool, active);
    QFETCH(bool, down);
    QFETCH(bool, over);
    QFETCH(Color, control);
    QFETCH(Color, tint);
    QFETCH(Color, ink);

    platform::Window window;
    ZROption option(window, nullptr, QStringLiteral("ZRButtonHelp"));
    // The 8 x 8 ink square covers pixels 4..11, so (8,8) lies in the ink while (1,1) and (14,8)
    // lie on the clear ground.
    option.setBackdrop(templatePicture(QRect(4, 4, 8, 8)));
    option.dispatchOpen();
    option.ActiveColor = kBlue;
    option.setControlColor(control);
    option.setIsActive(active);
    // mDown and mOver are plain fields, written directly here to set the state without any mouse
    // events.
    option.mDown = down;
    option.mOver = over;

    RecordingGraphics g(16, 16);
    option.dispatchPaint(g);
    const auto pictures = g.ops(QStringLiteral("picture"));
    // A single picture op is expected, tinted with the chosen colour and drawn over the whole 16 x
    // 16 control.
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(text(pictures[0].color), text(tint));
    QCOMPARE(pictures[0].args.mid(0, 4), (QVector<double>{0, 0, 16, 16}));

    // The ink comes out in the tint; the transparent ground stays clear.
    const Color drawn = pixel(g.image(), 8, 8);
    // Small tolerances absorb blending. Worked case: on the hovered translucent row, alpha 128
    // lets about half the white through, so 100 gives about 178, 150 gives 203 and 200 gives 228,
    // and the pixel ends opaque.
    QVERIFY2(std::abs(drawn.red - ink.red) <= 2 && std::abs(drawn.green - ink.green) <= 2
                 && std::abs(drawn.blue - ink.blue) <= 2 && std::abs(drawn.alpha - ink.alpha) <= 1,
             qPrintable(QStringLiteral("ink %1, expected %2").arg(text(drawn), text(ink))));
    // In framework alpha, 255 means wholly clear; both points lie outside the ink square.
    QCOMPARE(pixel(g.image(), 1, 1).alpha, 255);
    QCOMPARE(pixel(g.image(), 14, 8).alpha, 255);
}

void ZROptionTest::pictureChoice_data()
{
    // The main picture has its ink in the left half, the ON picture in the right half.
    QTest::addColumn<bool>("visible");
    // backdrop says whether setBackdrop is called; onBeforeOpen puts the right-hand picture into
    // myPicON before open; clearOnAfterOpen empties myPicON after open; shown names the half whose
    // ink appears.
    QTest::addColumn<bool>("backdrop");
    QTest::addColumn<bool>("onBeforeOpen");
    QTest::addColumn<bool>("clearOnAfterOpen");
    QTest::addColumn<bool>("isOn");
    QTest::addColumn<QString>("shown");

    QTest::newRow("off") << true << true << false << false << false << "left";
    // With no ON picture before open, open copies myPic into myPicON, so an on button still shows
    // the left half.
    QTest::newRow("on without an ON picture: myPic") << true << true << false << false << true << "left";
    QTest::newRow("off with an ON picture") << true << true << true << false << false << "left";
    QTest::newRow("on with an ON picture") << true << true << true << false << true << "right";
    // Once myPicON has been emptied after open, an on button falls back to myPic.
    QTest::newRow("on, ON picture cleared after open: myPic") << true << true << true << true << true << "left";
    QTest::newRow("no backdrop: nothing") << true << false << false << false << false << "none";
    QTest::newRow("no backdrop, on: nothing") << true << false << false << false << true << "none";
    QTest::newRow("invisible: nothing") << false << true << true << false << true << "none";
}

void ZROptionTest::pictureChoice()
{
    QFETCH(bool, visible);
    QFETCH(bool, backdrop);
    QFETCH(bool, onBeforeOpen);
    QFETCH(bool, clearOnAfterOpen);
    QFETCH(bool, isOn);
    QFETCH(QString, shown);

    const PicturePtr left = templatePicture(QRect(0, 0, 8, 16));
    const PicturePtr right = templatePicture(QRect(8, 0, 8, 16));
    platform::Window window;
    ZROption option(window, nullptr, QStringLiteral("ZRButtonLock"));
    if (backdrop)
        option.setBackdrop(left);
    if (onBeforeOpen)
        option.myPicON = right;
    option.dispatchOpen();

    // Open takes the backdrop and fills an empty ON picture with it.
    QVERIFY(!option.backdrop());
    // Without a backdrop, open leaves both myPic and myPicON null.
    QCOMPARE(option.myPic, backdrop ? left : PicturePtr());
    QCOMPARE(option.myPicON, onBeforeOpen ? right : option.myPic);

    if (clearOnAfterOpen)
        option.myPicON.reset();
    option.IsON = isOn;
    option.setVisible(visible);

    RecordingGraphics g(16, 16);
    option.dispatchPaint(g);
    // (3,8) lies in the left ink and (12,8) in the right ink; alpha 0 there means opaque ink was
    // drawn.
    const bool leftInk = pixel(g.image(), 3, 8).alpha == 0;
    const bool rightInk = pixel(g.image(), 12, 8).alpha == 0;
    const QString seen = leftInk && !rightInk ? "left" : rightInk && !leftInk ? "right"
        : !leftInk && !rightInk ? "none" : "both";
    QCOMPARE(seen, shown);
    // When nothing is shown, the paint records no op at all, not merely an empty one.
    if (shown == QLatin1String("none"))
        QVERIFY(g.ops().isEmpty());
}

void ZROptionTest::namedPictureIsTintedByItsShape_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("over");
    QTest::addColumn<Color>("tint");
    QTest::newRow("idle at 1x") << 1.0 << false << Color::rgb(223, 223, 223);
    QTest::newRow("hovered at 2x") << 2.0 << true << kWhite;
}

void ZROptionTest::namedPictureIsTintedByItsShape()
{
    QFETCH(double, scale);
    QFETCH(bool, over);
    QFETCH(Color, tint);

    const PicturePtr pause = platform::Bundle::picture(QStringLiteral("IcPause"));
    // The test cannot run without the bundled IcPause picture, so it stops here if the lookup
    // fails.
    QVERIFY(pause);
    platform::Window window;
    ZROption option(window, nullptr, QStringLiteral("ZRButtonPause"));
    option.setBackdrop(pause);
    option.dispatchOpen();
    option.mOver = over;

    RecordingGraphics g(16, 16, scale);
    option.dispatchPaint(g);
    QCOMPARE(text(g.ops(QStringLiteral("picture")).value(0).color), text(tint));

    // Where the icon is clear the button is clear; where its ink is solid
    // the button shows the tint, opaque. Each device pixel covers a block
    // of the icon's pixels (2 x 2 when the 32-pixel icon is drawn at 1x);
    // only blocks that are wholly clear or wholly solid ink are checked.
    const QImage source = pause->image().convertToFormat(QImage::Format_ARGB32);
    // The division is an integer one: device pixel (x, y) is compared with the f x f block of the
    // icon that starts at (x*f, y*f).
    const int f = source.width() / g.image().width();
    QVERIFY(f >= 1);
    int clear = 0, solid = 0;
    for (int y = 0; y < g.image().height(); ++y) {
        for (int x = 0; x < g.image().width(); ++x) {
            bool allClear = true, allInk = true;
            for (int sy = y * f; sy < (y + 1) * f; ++sy) {
                for (int sx = x * f; sx < (x + 1) * f; ++sx) {
                    const QRgb p = source.pixel(sx, sy);
                    allClear = allClear && qAlpha(p) == 0;
                    // A pixel counts as ink only if it is fully opaque and dark (gray below 64).
                    // Edge pixels and light pixels fall in neither class, and their blocks are not
                    // checked.
                    allInk = allInk && qAlpha(p) == 255 && qGray(p) < 64;
                }
            }
            const Color drawn = pixel(g.image(), x, y);
            const QString where = QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(text(drawn));
            if (allClear) {
                ++clear;
                QVERIFY2(drawn.alpha == 255, qPrintable(where));
            } else if (allInk) {
                ++solid;
                QVERIFY2(std::abs(drawn.red - tint.red) <= 2 && std::abs(drawn.green - tint.green) <= 2
                             && std::abs(drawn.blue - tint.blue) <= 2 && drawn.alpha <= 1,
                         qPrintable(where));
            }
        }
    }
    // Both counts must be nonzero, so the loop really checked at least one block of each kind.
    QVERIFY(clear > 0);
    QVERIFY(solid > 0);
}

void ZROptionTest::mouse_data()
{
    // A script of steps separated by ";": enter, exit, down X Y, drag X Y,
    // up X Y. After each step the trace gets the flags (IsON, mOver, mDown),
    // and for down "+" when the press was claimed. Events carry the flags
    // their handler saw. The button has no picture: it still toggles.
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("trace");
    QTest::addColumn<QStringList>("events");

    // Enter sets O. The press is claimed ("+") and sets D. The release inside flips IsON. Action
    // is seen as IOD, with IsON already flipped and mDown still set; only the trace after the step
    // shows mDown cleared.
    QTest::newRow("click inside turns on") << false << "enter; down 8 8; up 8 8"
        << QStringList{"iOd", "iOD+", "IOd"}
        << QStringList{"MouseEnter iOd", "MouseDown 8 8 iOD", "Action IOD"};
    QTest::newRow("click inside turns off") << true << "enter; down 3 12; up 5 11"
        << QStringList{"IOd", "IOD+", "iOd"}
        << QStringList{"MouseEnter IOd", "MouseDown 3 12 IOD", "Action iOD"};
    // Without an enter, O stays lowercase throughout. A press at the corner (0,0) is claimed, but
    // a release at the same point clears D and emits no Action.
    QTest::newRow("press on the border is claimed, release there does nothing") << false << "down 0 0; up 0 0"
        << QStringList{"ioD+", "iod"} << QStringList{"MouseDown 0 0 ioD"};
    // x 16 equals the width, so the release counts as outside: mDown clears and no Action follows.
    QTest::newRow("release on the right border") << false << "enter; down 8 8; up 16 8"
        << QStringList{"iOd", "iOD+", "iOd"} << QStringList{"MouseEnter iOd", "MouseDown 8 8 iOD"};
    QTest::newRow("release on the bottom border") << true << "down 8 8; up 8 16"
        << QStringList{"IoD+", "Iod"} << QStringList{"MouseDown 8 8 IoD"};
    // Dragging to x 20 clears both mOver and mDown, and the release outside leaves them clear.
    QTest::newRow("drag out and release outside") << false << "enter; down 8 8; drag 20 8; up 20 8"
        << QStringList{"iOd", "iOD+", "iod", "iod"} << QStringList{"MouseEnter iOd", "MouseDown 8 8 iOD"};
    // y -1 is outside. Dragging back to (9,9) restores both O and D, so the release there toggles
    // the button.
    QTest::newRow("drag out and back, release inside") << false
        << "enter; down 8 8; drag 8 -1; drag 9 9; up 9 9"
        << QStringList{"iOd", "iOD+", "iod", "iOD", "IOd"}
        << QStringList{"MouseEnter iOd", "MouseDown 8 8 iOD", "Action IOD"};
    // While dragging, the top edge at y 0 counts as outside, even though a press there is claimed.
    QTest::newRow("drag onto the border counts as outside") << false << "down 8 8; drag 8 0; up 8 0"
        << QStringList{"ioD+", "iod", "iod"} << QStringList{"MouseDown 8 8 ioD"};
    QTest::newRow("enter and exit") << false << "enter; exit"
        << QStringList{"iOd", "iod"} << QStringList{"MouseEnter iOd", "MouseExit iod"};
}

void ZROptionTest::mouse()
{
    QFETCH(bool, on);
    QFETCH(QString, script);
    QFETCH(QStringList, trace);
    QFETCH(QStringList, events);

    platform::Window window;
    ZROption option(window, nullptr, QStringLiteral("ZRButtonPause"));
    option.dispatchOpen();
    option.IsON = on;

    QStringList seen;
    // Each log line captures the flags at the moment the signal is handled, which is what the
    // expected events encode.
    auto log = [&](const QString& name) { seen << name + QLatin1Char(' ') + flags(option); };
    connect(&option, &ZROption::Action, this, [&] { log(QStringLiteral("Action")); });
    connect(&option, &ZROption::MouseEnter, this, [&] { log(QStringLiteral("MouseEnter")); });
    connect(&option, &ZROption::MouseExit, this, [&] { log(QStringLiteral("MouseExit")); });
    connect(&option, &ZROption::MouseDown, this,
            [&](int x, int y) { log(QStringLiteral("MouseDown %1 %2").arg(x).arg(y)); });
    // The spies count emissions apart from the logging lambdas, so each signal must fire exactly
    // as often as the expected event list names it.
    QSignalSpy actions(&option, &ZROption::Action);
    QSignalSpy downs(&option, &ZROption::MouseDown);

    QStringList steps;
    QVERIFY(playMouseScript(option, script, [&](const QString& claim) { steps << flags(option) + claim; }));
    QCOMPARE(steps, trace);
    QCOMPARE(seen, events);
    QCOMPARE(actions.count(), int(events.filter(QStringLiteral("Action")).size()));
    QCOMPARE(downs.count(), int(events.filter(QStringLiteral("MouseDown")).size()));
    if (!downs.isEmpty()) {
        const QStringList press = events.filter(QStringLiteral("MouseDown")).first().split(QLatin1Char(' '));
        // The first MouseDown's arguments must match the coordinates in the expected text; for
        // example, "MouseDown 3 12 IOD" splits into 3 and 12.
        QCOMPARE(downs.first(), (QList<QVariant>{press[1].toInt(), press[2].toInt()}));
    }
}

void ZROptionTest::everyPropertyWriteRedraws()
{
    platform::Window window;
    ZROption option(window, nullptr, QStringLiteral("ZRButtonPro"));
    // The widget is found by the name given to the constructor. The window is opened and exposed
    // first, so that paints can happen at all.
    QWidget* widget = window.widget()->findChild<QWidget*>(QStringLiteral("ZRButtonPro"));
    QVERIFY(widget);
    window.dispatchOpen();
    QVERIFY(QTest::qWaitForWindowExposed(window.widget()));

    PaintCounter counter(*widget);
    // Each setter is called twice with the same value, so a redraw is required even when the value
    // does not change.
    const QVector<std::pair<QString, std::function<void()>>> writes{
        {QStringLiteral("IsActive = True"), [&] { option.setIsActive(true); }},
        {QStringLiteral("IsActive = True again"), [&] { option.setIsActive(true); }},
        {QStringLiteral("ControlColor = pink"), [&] { option.setControlColor(kPink); }},
        {QStringLiteral("ControlColor = pink again"), [&] { option.setControlColor(kPink); }},
    };
    for (const auto& [name, write] : writes)
        QVERIFY2(counter.paintsAfter(write) > 0, qPrintable(QStringLiteral("no redraw after ") + name));
    QVERIFY(option.IsActive());
    QCOMPARE(text(option.ControlColor()), text(kPink));

    // Plain fields ask for nothing.
    QCOMPARE(counter.paintsAfter([&] {
        option.IsON = true;
        option.ActiveColor = kBlue;
        option.mOver = true;
    }), 0);
}

ZR_TEST_MAIN(ZROptionTest)
#include "ZROptionTest.moc"
