/*
 * Tests GraphicLabel, a label whose text can be pressed for an action, with a delete zone to its
 * right. A rounded outline and a triangle are drawn when it is hovered in an active window or when
 * its menu is open. Each case builds a Fixture: a window plus a label at (160, 77), 105 by 18,
 * opened unless told otherwise. The Fixture paints the label into a RecordingGraphics, whose
 * recorded operations and pixels the checks read. TextWidth, the text's width plus 32 capped at
 * the control's width, is set by painting, so most cases paint before pressing or hovering.
 * Expected widths are measured in the label's own font, so they hold for whatever font the machine
 * has.
 */
#include "TestMain.h"

#include "controls/GraphicLabel.h"
#include "platform/RecordingGraphics.h"
#include "platform/Window.h"

#include <QSignalSpy>
#include <cmath>
#include <memory>

using platform::Color;
using platform::Control;
using platform::RecordingGraphics;
using platform::Window;

namespace {

// Label bounds in window coordinates. The action test adds its panels' left edges to kLabelLeft.
constexpr int kLabelLeft = 160;
constexpr int kLabelTop = 77;
constexpr int kLabelWidth = 105;
constexpr int kLabelHeight = 18;

// Wider than 105 - 32 in the label's font, so its TextWidth is capped at the control's width and
// the drawn text must be shortened.
const QString kLongText = QStringLiteral("A very long alarm sound name that cannot fit");

// TextWidth as the label computes it, measured in the same font the label uses.
int expectedTextWidth(const QString& text, int w)
{
    // Empty text gives 0 rather than 32: the label then has no text area at all.
    if (text.isEmpty())
        return 0;
    RecordingGraphics g(w, kLabelHeight);
    g.setFontName(QStringLiteral("System"));
    g.setTextSize(0);
    g.setBold(false);
    // Example: a text 40 wide in a 105-wide label gives min(72, 105) = 72, and a text 90 wide
    // gives 105. int() drops any fraction of the width.
    return int(std::min(g.textWidth(text) + 32, double(w)));
}

// The text's bare width with nothing added, used to decide whether a text fits without shortening.
double measuredWidth(const QString& text)
{
    RecordingGraphics g(10, 10);
    g.setFontName(QStringLiteral("System"));
    g.setTextSize(0);
    return g.textWidth(text);
}

// The label on a window, optionally inside parent controls; opened (active)
// unless told otherwise.
struct Fixture {
    explicit Fixture(const QString& text, int width = kLabelWidth, bool iconLeft = false,
                     bool open = true)
    {
        // Created without a parent, so its bounds are window coordinates.
        label = std::make_unique<GraphicLabel>(window, nullptr, QStringLiteral("LabelSound"));
        label->setBounds(kLabelLeft, kLabelTop, width, kLabelHeight);
        label->Text = text;
        label->IconLeft = iconLeft;
        // Delivers the label's open event; a label that was never opened takes no press.
        if (open)
            label->dispatchOpen();
    }
    std::unique_ptr<RecordingGraphics> paint()
    {
        // A fresh recording sized as the label each time, so operations and pixels of earlier
        // paints never mix in.
        auto g = std::make_unique<RecordingGraphics>(label->width(), label->height());
        label->dispatchPaint(*g);
        return g;
    }
    bool decorated()
    {
        // The outline is drawn only with the decoration, so its presence means hovered in an
        // active window, or menu open.
        return !paint()->ops(QStringLiteral("stroke-roundrect")).isEmpty();
    }

    // Declared before label, so the label is destroyed first while its window still exists.
    Window window;
    std::unique_ptr<GraphicLabel> label;
};

bool isColour(QRgb pixel, int r, int g, int b)
{
    // Full opacity is required, so a blended edge pixel does not count as the colour.
    return qAlpha(pixel) == 255 && qRed(pixel) == r && qGreen(pixel) == g && qBlue(pixel) == b;
}

// The columns in which anything was drawn, as [first, last]; (-1, -1) for none.
QPair<int, int> inkedColumns(const QImage& image)
{
    const QImage im = image.convertToFormat(QImage::Format_ARGB32);
    int first = -1, last = -1;
    // break ends only the inner loop, at the column's first inked pixel. first keeps the first
    // such column, and last is overwritten by every later one.
    for (int x = 0; x < im.width(); ++x) {
        for (int y = 0; y < im.height(); ++y) {
            if (qAlpha(im.pixel(x, y)) > 0) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class GraphicLabelTest : public QObject {
    Q_OBJECT
private slots:
    void textWidthFollowsTheText_data();
    void textWidthFollowsTheText();
    void pressZones_data();
    void pressZones();
    void hoverZone_data();
    void hoverZone();
    void decorationOnlyWhenHoveredAndActiveOrMenuOpen_data();
    void decorationOnlyWhenHoveredAndActiveOrMenuOpen();
    void decorationGeometry_data();
    void decorationGeometry();
    void textLeavesTheTriangleFree_data();
    void textLeavesTheTriangleFree();
    void actionGivesTheRightEndInWindowCoordinates_data();
    void actionGivesTheRightEndInWindowCoordinates();
    void exitClearsHoverBeforeRaisingMouseExit();
    void enterIsPassedThroughAndOpenRaisedOnce();
};

void GraphicLabelTest::textWidthFollowsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("short text: its width + 32") << QStringLiteral("Ripple") << kLabelWidth;
    QTest::newRow("empty text: 0") << QString() << kLabelWidth;
    QTest::newRow("long text: the control's width") << kLongText << kLabelWidth;
    QTest::newRow("wide control") << QStringLiteral("Ripple") << 400;
}

void GraphicLabelTest::textWidthFollowsTheText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    Fixture f(text, width);
    // An open menu decorates even without hover, and the outline's third argument is TextWidth.
    f.label->MenuOpen = true; // the outline shows TextWidth
    auto g = f.paint();
    const auto outline = g->ops(QStringLiteral("stroke-roundrect"));
    QCOMPARE(outline.size(), 1);
    QCOMPARE(int(outline[0].args[2]), expectedTextWidth(text, width));
    // For the long text the cap is checked directly as well: the outline spans the whole control.
    if (text == kLongText)
        QCOMPARE(int(outline[0].args[2]), width);
}

// x is "TextWidth + dx" when fromTextWidth, else dx; likewise y from the height.
void GraphicLabelTest::pressZones_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("iconLeft");
    QTest::addColumn<bool>("paintFirst");
    QTest::addColumn<QString>("window"); // "open", "inactive", "reactivated", "unopened"
    QTest::addColumn<bool>("fromTextWidth");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("expected"); // "action", "delete", "none"

    const QString r = QStringLiteral("Ripple");
    const QString a = QStringLiteral("action"), d = QStringLiteral("delete"), n = QStringLiteral("none");
    const QString open = QStringLiteral("open");
    // Active area: 0 < x < TextWidth, 0 < y < height.
    QTest::newRow("x 0 is outside") << r << kLabelWidth << false << true << open << false << 0 << 9 << n;
    QTest::newRow("x 1 on the text") << r << kLabelWidth << false << true << open << false << 1 << 9 << a;
    // fromTextWidth rows measure x from TextWidth, so -1 is the last column inside and 0 the first
    // one outside.
    QTest::newRow("x TextWidth-1") << r << kLabelWidth << false << true << open << true << -1 << 9 << a;
    QTest::newRow("x TextWidth") << r << kLabelWidth << false << true << open << true << 0 << 9 << n;
    QTest::newRow("y 0 is outside") << r << kLabelWidth << false << true << open << false << 10 << 0 << n;
    QTest::newRow("y 1") << r << kLabelWidth << false << true << open << false << 10 << 1 << a;
    QTest::newRow("y height-1") << r << kLabelWidth << false << true << open << false << 10 << kLabelHeight - 1 << a;
    QTest::newRow("y height is outside") << r << kLabelWidth << false << true << open << false << 10 << kLabelHeight << n;
    // Delete zone: TextWidth + 5 < x < TextWidth + 21.
    QTest::newRow("x TextWidth+5") << r << kLabelWidth << false << true << open << true << 5 << 9 << n;
    // Example: if TextWidth were 72, presses from 78 to 92 would delete, while 77 and 93 would do
    // nothing.
    QTest::newRow("x TextWidth+6 deletes") << r << kLabelWidth << false << true << open << true << 6 << 9 << d;
    QTest::newRow("x TextWidth+20 deletes") << r << kLabelWidth << false << true << open << true << 20 << 9 << d;
    QTest::newRow("x TextWidth+21") << r << kLabelWidth << false << true << open << true << 21 << 9 << n;
    QTest::newRow("delete zone y 0") << r << kLabelWidth << false << true << open << true << 10 << 0 << n;
    // Before the first paint TextWidth is 0.
    QTest::newRow("unpainted: x 1") << r << kLabelWidth << false << false << open << false << 1 << 9 << n;
    QTest::newRow("unpainted: x 5") << r << kLabelWidth << false << false << open << false << 5 << 9 << n;
    // With TextWidth 0 the same bounds count from 0: x from 6 to 20 deletes, and even x 1 on the
    // text does nothing.
    QTest::newRow("unpainted: x 6 deletes") << r << kLabelWidth << false << false << open << false << 6 << 9 << d;
    QTest::newRow("unpainted: x 20 deletes") << r << kLabelWidth << false << false << open << false << 20 << 9 << d;
    QTest::newRow("unpainted: x 21") << r << kLabelWidth << false << false << open << false << 21 << 9 << n;
    // Empty text: no active area, the delete zone 5 < x < 21.
    QTest::newRow("empty: x 1") << QString() << kLabelWidth << false << true << open << false << 1 << 9 << n;
    QTest::newRow("empty: x 6 deletes") << QString() << kLabelWidth << false << true << open << false << 6 << 9 << d;
    QTest::newRow("empty: x 21") << QString() << kLabelWidth << false << true << open << false << 21 << 9 << n;
    // A text wider than W - 32: the whole control is the active area.
    QTest::newRow("long: x W-1") << kLongText << kLabelWidth << false << true << open << false << kLabelWidth - 1 << 9 << a;
    QTest::newRow("long: x W") << kLongText << kLabelWidth << false << true << open << false << kLabelWidth << 9 << n;
    // An inactive window takes no press.
    QTest::newRow("inactive: text") << r << kLabelWidth << false << true << QStringLiteral("inactive") << false << 10 << 9 << n;
    QTest::newRow("inactive: delete zone") << r << kLabelWidth << false << true << QStringLiteral("inactive") << true << 10 << 9 << n;
    // The window is active, but the label was never opened, so the press is refused.
    QTest::newRow("not yet opened") << r << kLabelWidth << false << true << QStringLiteral("unopened") << false << 10 << 9 << n;
    // Deactivated and then activated again, the label takes presses once more.
    QTest::newRow("reactivated: text") << r << kLabelWidth << false << true << QStringLiteral("reactivated") << false << 10 << 9 << a;
    // IconLeft moves the text, not the zones.
    QTest::newRow("icon left: x 1") << r << kLabelWidth << true << true << open << false << 1 << 9 << a;
    QTest::newRow("icon left: x TextWidth-1") << r << kLabelWidth << true << true << open << true << -1 << 9 << a;
    QTest::newRow("icon left: x TextWidth+6") << r << kLabelWidth << true << true << open << true << 6 << 9 << d;
}

void GraphicLabelTest::pressZones()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, iconLeft);
    QFETCH(bool, paintFirst);
    QFETCH(QString, window);
    QFETCH(bool, fromTextWidth);
    QFETCH(int, dx);
    QFETCH(int, y);
    QFETCH(QString, expected);

    // The label is opened unless the row says "unopened"; the other states only change the
    // window's activation afterwards.
    Fixture f(text, width, iconLeft, window != QLatin1String("unopened"));
    if (window == QLatin1String("inactive") || window == QLatin1String("reactivated"))
        f.window.dispatchDeactivate();
    if (window == QLatin1String("reactivated"))
        f.window.dispatchActivate();
    if (paintFirst)
        f.paint();
    // Without a paint the label's TextWidth is still 0, so x is reckoned from 0 just as the label
    // does.
    const int textWidth = paintFirst ? expectedTextWidth(text, width) : 0;
    const int x = fromTextWidth ? textWidth + dx : dx;

    QSignalSpy action(f.label.get(), &GraphicLabel::Action);
    QSignalSpy del(f.label.get(), &GraphicLabel::Delete);
    // Returns whether the press was claimed, which is expected exactly when one of the two signals
    // fires.
    const bool claimed = f.label->dispatchMouseDown(x, y);

    QCOMPARE(action.count(), expected == QLatin1String("action") ? 1 : 0);
    QCOMPARE(del.count(), expected == QLatin1String("delete") ? 1 : 0);
    QCOMPARE(claimed, expected != QLatin1String("none"));
}

void GraphicLabelTest::hoverZone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paintFirst");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("fromTextWidth");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("hovers");

    const QString r = QStringLiteral("Ripple");
    QTest::newRow("on the text") << r << true << true << false << 10 << 9 << true;
    // Hover reaches one column further than presses do. Only x's right end is tested, so negative
    // x and a y below the label still hover.
    QTest::newRow("x TextWidth+1 still hovers") << r << true << true << true << 1 << 9 << true;
    QTest::newRow("x TextWidth+2 does not") << r << true << true << true << 2 << 9 << false;
    QTest::newRow("no test on the left") << r << true << true << false << -5 << 9 << true;
    QTest::newRow("no test on y") << r << true << true << false << 10 << 40 << true;
    QTest::newRow("disabled") << r << true << false << false << 10 << 9 << false;
    QTest::newRow("empty text") << QString() << true << true << false << 1 << 9 << false;
    QTest::newRow("before the first paint") << r << false << true << false << 1 << 9 << false;
}

void GraphicLabelTest::hoverZone()
{
    QFETCH(QString, text);
    QFETCH(bool, paintFirst);
    QFETCH(bool, enabled);
    QFETCH(bool, fromTextWidth);
    QFETCH(int, dx);
    QFETCH(int, y);
    QFETCH(bool, hovers);

    // Open and in an active window, as the Fixture makes it by default.
    Fixture f(text);
    f.label->setEnabled(enabled);
    if (paintFirst)
        f.paint();
    const int x = fromTextWidth ? expectedTextWidth(text, kLabelWidth) + dx : dx;
    f.label->dispatchMouseMove(x, y);
    // decorated paints again, so the hover state is read from what is actually drawn.
    QCOMPARE(f.decorated(), hovers);
}

void GraphicLabelTest::decorationOnlyWhenHoveredAndActiveOrMenuOpen_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QString>("window"); // "active", "inactive", "hovered while inactive, then activated"
    QTest::addColumn<bool>("menuOpen");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("hovered, active") << true << QStringLiteral("active") << false << true;
    QTest::newRow("hovered, inactive") << true << QStringLiteral("inactive") << false << false;
    QTest::newRow("away, active") << false << QStringLiteral("active") << false << false;
    QTest::newRow("away, inactive") << false << QStringLiteral("inactive") << false << false;
    QTest::newRow("menu open, away, inactive") << false << QStringLiteral("inactive") << true << true;
    QTest::newRow("menu open, hovered, active") << true << QStringLiteral("active") << true << true;
    // A hover followed while the window was inactive is remembered, so activation alone brings the
    // decoration with no further move.
    QTest::newRow("hover followed while inactive") << true << QStringLiteral("reactivated") << false << true;
}

void GraphicLabelTest::decorationOnlyWhenHoveredAndActiveOrMenuOpen()
{
    QFETCH(bool, hovered);
    QFETCH(QString, window);
    QFETCH(bool, menuOpen);
    QFETCH(bool, drawn);

    Fixture f(QStringLiteral("Ripple"));
    f.paint();
    // Deactivated before any move, so the inactive rows receive their hover while inactive.
    if (window != QLatin1String("active"))
        f.window.dispatchDeactivate();
    if (hovered)
        f.label->dispatchMouseMove(10, 9);
    if (window == QLatin1String("reactivated"))
        f.window.dispatchActivate();
    // Set last, just before the checking paint, so it cannot be disturbed by the moves or
    // activation above.
    f.label->MenuOpen = menuOpen;

    auto g = f.paint();
    QCOMPARE(g->ops(QStringLiteral("stroke-roundrect")).size(), drawn ? 1 : 0);
    // The triangle is drawn through a clipped area: look at its pixels.
    const int tw = expectedTextWidth(QStringLiteral("Ripple"), kLabelWidth);
    // With the triangle on the right, its area starts at TextWidth - 18. Point (8, 8) of that area
    // is the triangle's centre, filled in grey 212 only when decorated.
    const QRgb centre = g->image().convertToFormat(QImage::Format_ARGB32).pixel(tw - 18 + 8, 8);
    QCOMPARE(isColour(centre, 212, 212, 212), drawn);
    // The text is drawn either way, in white.
    const auto text = g->ops(QStringLiteral("text"));
    QCOMPARE(text.size(), 1);
    QCOMPARE(text[0].color, Color::rgb(255, 255, 255));
}

void GraphicLabelTest::decorationGeometry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("iconLeft");
    QTest::addColumn<int>("textX");
    QTest::addColumn<bool>("areaAtRight"); // the triangle's area at TextWidth - 18, else at 2

    QTest::newRow("triangle right") << QStringLiteral("Ripple") << false << 2 << true;
    // With IconLeft the text starts at x 24 and the triangle's area sits at x 2, on the left.
    QTest::newRow("icon left") << QStringLiteral("Ripple") << true << 24 << false;
    QTest::newRow("long text, triangle right") << kLongText << false << 2 << true;
    QTest::newRow("long text, icon left") << kLongText << true << 24 << false;
}

void GraphicLabelTest::decorationGeometry()
{
    QFETCH(QString, text);
    QFETCH(bool, iconLeft);
    QFETCH(int, textX);
    QFETCH(bool, areaAtRight);

    Fixture f(text, kLabelWidth, iconLeft);
    f.label->MenuOpen = true;
    auto g = f.paint();
    const int tw = expectedTextWidth(text, kLabelWidth);

    const auto texts = g->ops(QStringLiteral("text"));
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0].text, text);
    QCOMPARE(texts[0].args[0], double(textX));
    // The text is drawn on baseline y 13, at the label's default size (0) and not bold.
    QCOMPARE(texts[0].args[1], 13.0);
    QCOMPARE(texts[0].args[3], 1.0); // condensing on
    QCOMPARE(texts[0].textSize, 0.0);
    QVERIFY(!texts[0].bold);

    const auto outline = g->ops(QStringLiteral("stroke-roundrect"));
    QCOMPARE(outline.size(), 1);
    // Outline from (0, 0), TextWidth wide and 17 high, with corner radii of 6.
    QCOMPARE(outline[0].args, (QVector<double>{0, 0, double(tw), kLabelHeight - 1.0, 6, 6}));
    QCOMPARE(outline[0].color, Color::rgb(96, 96, 96));

    // Triangle (3,6) (13,6) (8,12) from the area's corner: check inside and around it.
    const int ax = areaAtRight ? tw - 18 : 2;
    const QImage im = g->image().convertToFormat(QImage::Format_ARGB32);
    // Example: with TextWidth 72 and the triangle on the right, the area begins at 54, so the
    // centre probe reads pixel (62, 8).
    const struct { int x, y; bool filled; } probes[] = {
        {8, 8, true},    // centre
        {5, 7, true},    // near the left top
        {10, 7, true},   // near the right top
        {8, 9, true},    // toward the apex
        {1, 7, false},   // left of it
        {14, 7, false},  // right of it
        {8, 3, false},   // above it
        {8, 13, false},  // below the apex
    };
    for (const auto& p : probes) {
        const QRgb pixel = im.pixel(ax + p.x, p.y);
        // Filled probes must be opaque grey 212. The others must be fully clear, so neither text
        // nor outline may fall on them.
        QVERIFY2(p.filled ? isColour(pixel, 212, 212, 212) : qAlpha(pixel) == 0,
                 qPrintable(QStringLiteral("triangle pixel (%1, %2)").arg(p.x).arg(p.y)));
    }
}

void GraphicLabelTest::textLeavesTheTriangleFree_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("iconLeft");

    QTest::newRow("short, triangle right") << QStringLiteral("Ripple") << kLabelWidth << false;
    QTest::newRow("long, triangle right") << kLongText << kLabelWidth << false;
    QTest::newRow("long, wide control") << kLongText << 200 << false;
    QTest::newRow("just too long") << QStringLiteral("Marimba Marimba") << kLabelWidth << false;
    QTest::newRow("short, icon left") << QStringLiteral("Ripple") << kLabelWidth << true;
    QTest::newRow("long, icon left") << kLongText << kLabelWidth << true;
}

void GraphicLabelTest::textLeavesTheTriangleFree()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, iconLeft);

    Fixture f(text, width, iconLeft);
    auto g = f.paint(); // no decoration: only the text's own pixels
    const int tw = expectedTextWidth(text, width);
    const auto texts = g->ops(QStringLiteral("text"));
    QCOMPARE(texts.size(), 1);
    const double x = texts[0].args[0];
    // args[2] is the width limit within which the text is drawn; a shortened text fits inside it.
    const double limit = texts[0].args[2];
    QVERIFY(limit > 0);

    // A text that fits is not shortened: its limit holds its whole width.
    if (measuredWidth(text) + 32 <= width)
        QVERIFY(limit >= measuredWidth(text));

    const auto [first, last] = inkedColumns(g->image());
    if (!iconLeft) {
        // The triangle's area starts at TextWidth - 18.
        QCOMPARE(x + limit, double(tw - 18));
        QVERIFY2(last < tw - 18, qPrintable(QStringLiteral("text reaches column %1").arg(last)));
    } else {
        // The triangle's area ends at 18; the text stays inside the outline.
        QVERIFY(x >= 18);
        // With the icon on the left, the text's room runs from at least 18 to TextWidth - 2, just
        // inside the outline's right edge.
        QCOMPARE(x + limit, double(tw - 2));
        QVERIFY(first >= 18);
        QVERIFY2(last < tw - 1, qPrintable(QStringLiteral("text reaches column %1").arg(last)));
    }
    // Shortening the text leaves TextWidth alone: the open menu's outline spans it all.
    f.label->MenuOpen = true;
    QCOMPARE(f.paint()->ops(QStringLiteral("stroke-roundrect"))[0].args[2], double(tw));
}

void GraphicLabelTest::actionGivesTheRightEndInWindowCoordinates_data()
{
    QTest::addColumn<QVector<int>>("parentLefts"); // outermost first
    QTest::addColumn<QString>("text");

    QTest::newRow("on the window") << QVector<int>{} << QStringLiteral("Ripple");
    QTest::newRow("inside a panel") << QVector<int>{10} << QStringLiteral("Ripple");
    // A negative panel left still gives window coordinates. Here -225 + 160 = -65, and the action
    // reports -65 plus TextWidth.
    QTest::newRow("panel off to the left") << QVector<int>{-225} << QStringLiteral("Ripple");
    QTest::newRow("two levels deep") << QVector<int>{7, 10} << QStringLiteral("Ripple");
    QTest::newRow("two levels, long text") << QVector<int>{7, 10} << kLongText;
}

void GraphicLabelTest::actionGivesTheRightEndInWindowCoordinates()
{
    QFETCH(QVector<int>, parentLefts);
    QFETCH(QString, text);

    Window window;
    Control* parent = nullptr;
    // Each new panel is made inside the previous one, so parentLefts lists the outermost first.
    std::vector<std::unique_ptr<Control>> panels;
    for (int left : parentLefts) {
        panels.push_back(std::make_unique<Control>(window, parent, QStringLiteral("Panel")));
        panels.back()->setBounds(left, 5, 400, 100);
        parent = panels.back().get();
    }
    // Deleted before its panels: a control goes before the control that holds it.
    auto owned = std::make_unique<GraphicLabel>(window, parent, QStringLiteral("LabelSound"));
    GraphicLabel* label = owned.get();
    label->setBounds(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight);
    label->Text = text;
    label->dispatchOpen();
    RecordingGraphics g(kLabelWidth, kLabelHeight);
    label->dispatchPaint(g);

    QSignalSpy action(label, &GraphicLabel::Action);
    // x 3 lies on the text, so the press is an action and is claimed.
    QVERIFY(label->dispatchMouseDown(3, 9));
    QCOMPARE(action.count(), 1);
    int leftInWindow = kLabelLeft;
    for (int left : parentLefts)
        leftInWindow += left;
    // The action carries the right end of the text in window coordinates. For panels at 7 and 10
    // that is 7 + 10 + 160 = 177, plus TextWidth.
    QCOMPARE(action[0][0].toInt(), leftInWindow + expectedTextWidth(text, kLabelWidth));

    owned.reset();
    while (!panels.empty()) // innermost first
        panels.pop_back();
}

void GraphicLabelTest::exitClearsHoverBeforeRaisingMouseExit()
{
    Fixture f(QStringLiteral("Ripple"));
    f.paint();
    f.label->dispatchMouseMove(10, 9);
    QVERIFY(f.decorated());

    bool decoratedInHandler = true;
    // The handler paints during the signal, which shows the hover is already cleared when
    // MouseExit is raised.
    connect(f.label.get(), &GraphicLabel::MouseExit, this, [&] { decoratedInHandler = f.decorated(); });
    QSignalSpy exit(f.label.get(), &GraphicLabel::MouseExit);
    f.label->dispatchMouseExit();
    QCOMPARE(exit.count(), 1);
    QVERIFY(!decoratedInHandler);
    QVERIFY(!f.decorated());
}

void GraphicLabelTest::enterIsPassedThroughAndOpenRaisedOnce()
{
    // Not opened by the fixture, so the one dispatchOpen below must raise Open exactly once.
    Fixture f(QStringLiteral("Ripple"), kLabelWidth, false, false);
    QSignalSpy open(f.label.get(), &GraphicLabel::Open);
    QSignalSpy enter(f.label.get(), &GraphicLabel::MouseEnter);
    f.label->dispatchOpen();
    QCOMPARE(open.count(), 1);
    f.label->dispatchMouseEnter();
    // MouseEnter is raised once for the one enter.
    QCOMPARE(enter.count(), 1);
    // Entering changes nothing of the label's own.
    QVERIFY(!f.decorated());
}

ZR_TEST_MAIN(GraphicLabelTest)
#include "GraphicLabelTest.moc"
