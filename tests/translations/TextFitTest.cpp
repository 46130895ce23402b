#include "TestMain.h"

#include "platform/System.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// The frame a window gives a text, and the font it draws it in: "System" is
// the desktop's interface font (13 px in the tests), "SmallSystem" its small
// variant (11 px).
struct Frame {
    int width;
    int height;
    int pixelSize;
    bool bold = false;
    bool italic = false;
    bool wraps = false;
};

constexpr int kSystem = 13;
constexpr int kSmallSystem = 11;

// A single-line text fits within the frame's width; a wrapped one within its
// height once wrapped, and where the text has lines of its own, each of them
// within the width, so that the lines stay as written.
bool fits(const QString& text, const Frame& frame)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(frame.pixelSize);
    font.setBold(frame.bold);
    font.setItalic(frame.italic);
    const QFontMetrics metrics(font);
    if (!frame.wraps)
        return metrics.horizontalAdvance(text) <= frame.width && metrics.height() <= frame.height;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, frame.width, 100000), Qt::TextWordWrap, text);
    if (wrapped.width() > frame.width || wrapped.height() > frame.height)
        return false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    return lines.size() == 1
        || std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= frame.width; });
}

} // namespace

Q_DECLARE_METATYPE(Frame)

// Every translated text of the secondary windows fits the label the window
// gives it, measured in a font as wide as the desktop's usual one.
class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void translationsFitTheirLabels_data();
    void translationsFitTheirLabels();
};

void TextFitTest::translationsFitTheirLabels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Frame>("frame");
    const std::pair<const char*, Frame> labels[] = {
        {"WinHelp.Cons_Welcome", {580, 40, 28, true, true}},
        {"WinHelp.Cons_WelcomeMsg", {580, 40, kSmallSystem, false, false, true}},
        {"WinHelp.Cons_SetFloating", {171, 40, kSmallSystem, false, false, true}},
        {"WinHelp.Cons_Help1", {198, 20, kSmallSystem}},
        {"WinHelp.Cons_Amazing", {277, 20, kSmallSystem}},
        {"WinHelp.Cons_SetSound", {341, 20, kSmallSystem}},
        {"WinHelp.Cons_PlaySound", {375, 20, kSmallSystem}},
        {"WinHelp.Cons_Scroll", {492, 40, kSmallSystem, false, false, true}},
        {"WinHelp.Cons_Tip", {204, 20, kSystem, true}},
        {"WinHelp.Cons_TipMsg", {417, 120, kSmallSystem, false, true, true}},
        {"WinHelp.Cons_Info", {600, 38, 10, true, false, true}},
        {"WinAbout.Cons_Copyright", {320, 15, kSmallSystem}},
        {"WinAbout.Cons_AllRights", {320, 15, kSmallSystem}},
        {"WinNews.Cons_Title", {449, 30, 16, true}},
        {"WinNews.Cons_Msg1", {620, 30, 18, true}},
        {"WinNews.Cons_Msg2", {800, 75, kSystem, false, false, true}},
        // The promotional picture covers the label's last 50 points.
        {"WinNews.Cons_Msg3", {410, 262, 14, true, false, true}},
        {"WinNews.Cons_Msg4", {505, 30, 18, true, true}},
    };
    for (const auto& [key, frame] : labels) {
        for (const char* language : {"en", "de"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(key), QLatin1String(language))))
                << platform::localizedText(QLatin1String(key), QString(), QLatin1String(language)) << frame;
    }
}

void TextFitTest::translationsFitTheirLabels()
{
    QFETCH(QString, text);
    QFETCH(Frame, frame);
    QVERIFY(!text.isEmpty());
    QVERIFY(fits(text, frame));
}

ZR_TEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
