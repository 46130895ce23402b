/*
 * Tests platform::Label by painting it into RecordingGraphics and reading back the recorded
 * "textbox" operations: their colour, box arguments, line rectangles and text size. The helpers
 * set up a label whose bold size-28 text cannot fit a 110 x 60 frame, count the textBoxLines
 * layouts made during one paint, and read the size a paint used. The tests cover text colour under
 * a dark appearance, the style and box passed to graphics, hanging indents after list marks,
 * shrinking text to fit, a text room narrower than the frame, and the fitted size being kept from
 * paint to paint and recomputed after changes. cleanup undoes the process-wide dark appearance and
 * palette that some tests set.
 */
#include "TestMain.h"

#include "platform/Label.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <QPalette>
#include <algorithm>

using platform::Color;

// Lets TextAlign be used as a QTest column type.
Q_DECLARE_METATYPE(platform::TextAlign)

namespace {

// Graphics that count the text layouts asked of them.
class CountingGraphics : public platform::RecordingGraphics {
public:
    using RecordingGraphics::RecordingGraphics;
    // Declared const, so the counter has to be mutable. It delegates to the base class, so the
    // layout is exactly what a plain paint would get.
    QVector<QRectF> textBoxLines(const QString& text, double w, platform::TextAlign align, bool wrap) const override
    {
        ++layouts;
        return RecordingGraphics::textBoxLines(text, w, align, wrap);
    }
    mutable int layouts = 0;
};

// A label whose text is too large for its frame: set smaller to fit.
void makeTooLarge(platform::Label& label)
{
    // Bold, multiline, size 28 in a 110 x 60 frame: two tests below rely on the painted size
    // coming out below 28.
    label.setBounds(0, 0, 110, 60);
    label.setText(QStringLiteral("ZR Timer ZR Timer"));
    label.setFontSize(28);
    label.setBold(true);
    label.setMultiline(true);
}

int layoutsOfAPaint(platform::Label& label)
{
    // A fresh graphics object per call, so the count starts at 0 and covers this paint only.
    CountingGraphics g(label.width(), label.height());
    label.dispatchPaint(g);
    return g.layouts;
}

// The size the label's text is drawn at.
double paintedSize(platform::Label& label)
{
    platform::RecordingGraphics g(label.width(), label.height());
    label.dispatchPaint(g);
    return g.shownTextSize();
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every test function, so an override left by one test never reaches
    // the next.
    void cleanup()
    {
        platform::setDarkAppearanceForTesting(std::nullopt);
        QApplication::setPalette(QPalette());
    }
    void blackTextFollowsTheDarkAppearance_data();
    void blackTextFollowsTheDarkAppearance();
    void drawsItsTextInItsBoxWithItsStyle();
    void wrappedLineGoesOnUnderItsMark_data();
    void wrappedLineGoesOnUnderItsMark();
    void textTooLargeForItsFrameIsSetSmaller_data();
    void textTooLargeForItsFrameIsSetSmaller();
    void textKeepsToItsRoom();
    void fittedSizeIsKeptFromPaintToPaint();
    void fittedSizeFollowsEveryChange_data();
    void fittedSizeFollowsEveryChange();
};

void LabelTest::blackTextFollowsTheDarkAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Color>("design");
    QTest::addColumn<Color>("shown");
    // Matches the WindowText colour the test puts in the palette. Only black in the dark
    // appearance is replaced by it; red keeps its design colour, and black stays black in the
    // light appearance.
    const Color desktopText = Color::rgb(230, 230, 230);
    QTest::newRow("black, light") << false << Color::rgb(0, 0, 0) << Color::rgb(0, 0, 0);
    QTest::newRow("black, dark") << true << Color::rgb(0, 0, 0) << desktopText;
    QTest::newRow("red, dark") << true << Color::rgb(255, 0, 0) << Color::rgb(255, 0, 0);
}

void LabelTest::blackTextFollowsTheDarkAppearance()
{
    QFETCH(bool, dark);
    QFETCH(Color, design);
    QFETCH(Color, shown);
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(palette);
    platform::setDarkAppearanceForTesting(dark);
    platform::Window window;
    platform::Label label(window, nullptr, QStringLiteral("Label"));
    label.setTextColor(design);
    // Checked both through the accessor and on the painted operation, so the two must agree.
    QCOMPARE(label.shownTextColor(), shown);
    platform::RecordingGraphics g(100, 20);
    label.dispatchPaint(g);
    QCOMPARE(g.ops(QStringLiteral("textbox")).first().color, shown);
}

void LabelTest::drawsItsTextInItsBoxWithItsStyle()
{
    platform::Window window;
    platform::Label label(window, nullptr, QStringLiteral("Label"));
    label.setBounds(10, 20, 200, 40);
    label.setText(QStringLiteral("Astuces"));
    label.setFontName(QStringLiteral("SmallSystem"));
    label.setItalic(true);
    label.setAlignment(platform::TextAlign::Centre);
    label.setMultiline(true);
    platform::RecordingGraphics g(200, 40);
    label.dispatchPaint(g);
    const auto boxes = g.ops(QStringLiteral("textbox"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Astuces"));
    // The box is at (0, 0), relative to the label and not its bounds at (10, 20), followed by the
    // alignment as an int; the last argument is 1 with multiline set.
    QCOMPARE(boxes[0].args, QVector<double>({0, 0, 200, 40, double(int(platform::TextAlign::Centre)), 1}));
    QVERIFY(boxes[0].italic);
    QVERIFY(!boxes[0].bold);
    // The small variant: 11 where the general font is 13 (as in tests).
    g.setTextSize(0);
    g.setItalic(false);
    const double small = g.textWidth(QStringLiteral("Astuces"));
    g.setFontName(QStringLiteral("System"));
    g.setTextSize(11);
    QCOMPARE(small, g.textWidth(QStringLiteral("Astuces")));
}

void LabelTest::wrappedLineGoesOnUnderItsMark_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<platform::TextAlign>("alignment");
    QTest::addColumn<bool>("hangs");
    // Only marks followed by spaces hang, a check mark, a dash or non-breaking spaces; a word does
    // not, and centred text never hangs.
    QTest::newRow("check mark") << QStringLiteral("\u2713  ") << platform::TextAlign::Left << true;
    QTest::newRow("dash") << QStringLiteral("- ") << platform::TextAlign::Left << true;
    QTest::newRow("indent") << QStringLiteral("\u00a0\u00a0 ") << platform::TextAlign::Left << true;
    QTest::newRow("a word") << QStringLiteral("Note ") << platform::TextAlign::Left << false;
    QTest::newRow("centred") << QStringLiteral("- ") << platform::TextAlign::Centre << false;
}

// A list line too long for the label goes on under its first word, not at
// the label's left edge.
void LabelTest::wrappedLineGoesOnUnderItsMark()
{
    QFETCH(QString, mark);
    QFETCH(platform::TextAlign, alignment);
    QFETCH(bool, hangs);
    platform::Window window;
    platform::Label label(window, nullptr, QStringLiteral("Label"));
    label.setBounds(0, 0, 150, 200);
    label.setMultiline(true);
    label.setAlignment(alignment);
    // Long enough to wrap at 150 into at least two lines, followed by an explicit newline whose
    // "suite" becomes the last line.
    label.setText(mark + QStringLiteral("une mini fen\u00eatre s\u00e9par\u00e9e et une autre\nsuite"));
    platform::RecordingGraphics g(150, 200);
    label.dispatchPaint(g);
    const QVector<QRectF> lines = g.ops(QStringLiteral("textbox")).first().lines;
    QVERIFY(lines.size() >= 3);
    // Checks only the lines between the first and the last. Hanging lines must start at the mark's
    // width, trailing spaces included, within half a pixel; centred lines must centre on 75, half
    // of 150.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        if (hangs)
            QVERIFY(qAbs(lines[i].left() - g.textWidth(mark)) < 0.5);
        else if (alignment == platform::TextAlign::Left)
            QCOMPARE(lines[i].left(), 0.0);
        else
            QVERIFY(qAbs(lines[i].center().x() - 75) < 0.5);
    }
    if (alignment == platform::TextAlign::Left) {
        QCOMPARE(lines.first().left(), 0.0);
        QCOMPARE(lines.last().left(), 0.0); // the next written line starts afresh
    }
}

void LabelTest::textTooLargeForItsFrameIsSetSmaller_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("smaller");
    // At bold 28 the rows differ only in frame and wrapping: 200 x 40 on one line fits, while a
    // narrower, lower or wrapped case forces a smaller size.
    QTest::newRow("fits") << QStringLiteral("ZR Timer") << false << QSize(200, 40) << false;
    QTest::newRow("too wide") << QStringLiteral("ZR Timer") << false << QSize(120, 40) << true;
    QTest::newRow("too high") << QStringLiteral("ZR Timer") << false << QSize(200, 20) << true;
    QTest::newRow("too many lines") << QStringLiteral("ZR Timer ZR Timer") << true << QSize(200, 40) << true;
}

// The largest size, in half points, at which the text fits its frame.
void LabelTest::textTooLargeForItsFrameIsSetSmaller()
{
    QFETCH(QString, text);
    QFETCH(bool, multiline);
    QFETCH(QSize, frame);
    QFETCH(bool, smaller);
    platform::Window window;
    platform::Label label(window, nullptr, QStringLiteral("Label"));
    label.setBounds(0, 0, frame.width(), frame.height());
    label.setText(text);
    label.setFontSize(28);
    label.setBold(true);
    label.setMultiline(multiline);
    platform::RecordingGraphics g(frame.width(), frame.height());
    label.dispatchPaint(g);
    const auto box = g.ops(QStringLiteral("textbox")).first();
    // Smaller means below the design size of 28.
    QCOMPARE(box.textSize < 28, smaller);
    // Lays the text out again in g at the given size and checks that each line rectangle lies
    // inside the frame.
    const auto fitsAt = [&](double size) {
        g.setTextSize(size);
        const QRectF room(QPointF(0, 0), QSizeF(frame));
        const auto lines = g.textBoxLines(text, frame.width(), platform::TextAlign::Left, multiline);
        return std::all_of(lines.begin(), lines.end(), [&](const QRectF& line) { return room.contains(line); });
    };
    // If the fitted size were 23.5, it must fit and 24 must not, so the result is the largest fit
    // in half-point steps.
    QVERIFY(fitsAt(box.textSize));
    if (smaller)
        QVERIFY(!fitsAt(box.textSize + 0.5));
}

// Where a picture lies over the end of its frame, the text wraps before it.
void LabelTest::textKeepsToItsRoom()
{
    platform::Window window;
    platform::Label label(window, nullptr, QStringLiteral("Label"));
    label.setBounds(0, 0, 300, 100);
    label.setMultiline(true);
    label.setText(QStringLiteral("Vous aimez ce logiciel, nous aussi. Nous sommes fiers de pouvoir vous le proposer"));
    // Asked for 200 x 400, the room keeps the narrower width but is clipped to the frame's height
    // of 100.
    label.setTextRoom(QSize(200, 400));
    QCOMPARE(label.textRoom(), QSize(200, 100)); // never beyond the frame
    platform::RecordingGraphics g(300, 100);
    label.dispatchPaint(g);
    const auto box = g.ops(QStringLiteral("textbox")).first();
    // The box handed to graphics is 200 wide, the room, not the frame's 300.
    QCOMPARE(box.args.mid(0, 4), QVector<double>({0, 0, 200, 100}));
    QVERIFY(box.lines.size() > 1);
    for (const QRectF& line : box.lines)
        QVERIFY(line.right() <= 200);
}

// Fitting lays the text out at every size it tries; a repaint of the same
// text in the same font and frame costs no more than the repaint of a text
// that fits at once.
void LabelTest::fittedSizeIsKeptFromPaintToPaint()
{
    platform::Window window;
    platform::Label fitted(window, nullptr, QStringLiteral("Fitted"));
    makeTooLarge(fitted);
    platform::Label fitsAtOnce(window, nullptr, QStringLiteral("FitsAtOnce"));
    makeTooLarge(fitsAtOnce);
    // Widened to 1000 x 200, so its text fits at 28 with no search and its paint gives the
    // baseline layout count.
    fitsAtOnce.setBounds(0, 0, 1000, 200);

    const int firstAtOnce = layoutsOfAPaint(fitsAtOnce);
    QVERIFY(layoutsOfAPaint(fitted) > firstAtOnce); // the first paint tries one size after another
    const double size = paintedSize(fitted);
    QVERIFY(size < 28);
    // Once the fitted size is kept, a repaint costs the baseline count and gives the same size.
    QCOMPARE(layoutsOfAPaint(fitted), layoutsOfAPaint(fitsAtOnce));
    QCOMPARE(paintedSize(fitted), size);
}

void LabelTest::fittedSizeFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text") << "text";
    QTest::newRow("design size") << "design size";
    QTest::newRow("bold") << "bold";
    QTest::newRow("frame") << "frame";
    QTest::newRow("room") << "room";
    QTest::newRow("one line") << "one line";
    QTest::newRow("desktop font") << "desktop font";
}

// After any change of its text, font or frame, a label that has been painted
// is set at the size a new one gets.
void LabelTest::fittedSizeFollowsEveryChange()
{
    QFETCH(QString, change);
    // The application font is process-wide, so it is saved here and restored before the checks,
    // because a failed check returns at once.
    const QFont desktopFont = QApplication::font();
    const auto applyChange = [&](platform::Label& label) {
        // The "desktop font" row matches no branch; its change is the application font set further
        // down.
        if (change == "text")
            label.setText(QStringLiteral("ZR"));
        else if (change == "design size")
            label.setFontSize(12);
        else if (change == "bold")
            label.setBold(false);
        else if (change == "frame")
            label.setBounds(0, 0, 400, 60);
        else if (change == "room")
            label.setTextRoom(QSize(90, 60));
        else if (change == "one line")
            label.setMultiline(false);
    };
    platform::Window window;
    platform::Label painted(window, nullptr, QStringLiteral("Painted"));
    makeTooLarge(painted);
    // Painted once before the change, so a fitted size is already kept when the change comes.
    const double before = paintedSize(painted);

    applyChange(painted);
    if (change == "desktop font") {
        QFont font(QStringLiteral("Cantarell"));
        font.setPixelSize(15);
        QApplication::setFont(font);
    }
    // A new label with the same setup and change, painted only afterwards, so its size is what
    // fitting gives with nothing kept.
    platform::Label made(window, nullptr, QStringLiteral("Made"));
    makeTooLarge(made);
    applyChange(made);
    const double expected = paintedSize(made);
    const double after = paintedSize(painted);
    QApplication::setFont(desktopFont);
    // Without this, a row that changed nothing would pass the final comparison trivially.
    QVERIFY(expected != before); // the change matters
    QCOMPARE(after, expected);
}

ZR_TEST_MAIN(LabelTest)
#include "LabelTest.moc"
