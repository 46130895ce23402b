#include "TestMain.h"

#include "MainFixture.h"
#include "controls/GraphicLabel.h"
#include "platform/Label.h"
#include "platform/RecordingGraphics.h"
#include "platform/Translations.h"
#include "windows/WinAbout.h"
#include "windows/WinHelp.h"
#include "windows/WinNews.h"

#include <QDateTime>
#include <QFontInfo>
#include <QPainter>

using platform::RecordingGraphics;

namespace {

// The desktop's general font for one test: the usual ones of Debian, Plasma
// and GNOME, at their usual sizes.
struct DesktopFont {
    QString family;
    int pixels;
};

const DesktopFont kDesktopFonts[] = {{QStringLiteral("DejaVu Sans"), 13},
                                     {QStringLiteral("Noto Sans"), 13},
                                     {QStringLiteral("Cantarell"), 15}};
const char* const kLanguages[] = {"fr", "en", "de"};
// The smallest size, in points, that a label's text may be set at.
constexpr double kLegible = 9;

// The font and the language of the desktop, put back afterwards.
class Desktop {
public:
    Desktop(const DesktopFont& desktopFont, const QString& language)
    {
        QFont font(desktopFont.family);
        font.setPixelSize(desktopFont.pixels);
        QApplication::setFont(font);
        platform::Translations::setDesktopLanguagesForTesting(QStringList{language});
    }
    ~Desktop()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        QApplication::setFont(font);
        platform::Translations::setDesktopLanguagesForTesting(QStringList{QStringLiteral("fr")});
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
};

QString rowName(const QString& window, const char* language, const DesktopFont& font)
{
    return QStringLiteral("%1 %2 %3").arg(window, QLatin1String(language), font.family);
}

// The text box a label draws its text in, in window coordinates, with the
// size the text is drawn at.
struct DrawnText {
    QString text;
    QRectF room;
    QVector<QRectF> lines;
    double size = 0;
};

DrawnText drawnText(platform::Label& label)
{
    RecordingGraphics g(label.width(), label.height());
    label.dispatchPaint(g);
    const auto boxes = g.ops(QStringLiteral("textbox"));
    if (boxes.size() != 1)
        return {};
    const auto& box = boxes.first();
    const QPointF at = label.positionInWindow();
    DrawnText drawn{box.text, QRectF(box.args[0], box.args[1], box.args[2], box.args[3]).translated(at), {},
                    g.shownTextSize()};
    for (const QRectF& line : box.lines)
        drawn.lines.append(line.translated(at));
    return drawn;
}

// Everything but the labels, as the window draws it: its pictures, badge
// and drawn icons, on a clear ground.
QImage picturesOf(const platform::Window& window)
{
    QImage pictures(window.width(), window.height(), QImage::Format_ARGB32_Premultiplied);
    pictures.fill(Qt::transparent);
    QPainter p(&pictures);
    for (platform::Control* control : window.controls()) {
        if (qobject_cast<platform::Label*>(control) || !control->visible())
            continue;
        RecordingGraphics g(control->width(), control->height());
        control->dispatchPaint(g);
        p.drawImage(control->positionInWindow(), g.image());
    }
    return pictures;
}

bool coversAPicture(const QRectF& line, const QImage& pictures)
{
    const QRect pixels = line.toAlignedRect().intersected(pictures.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qAlpha(pictures.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

platform::Window& openWindow(const QString& name)
{
    if (name == QLatin1String("WinHelp")) {
        WinHelp::Show();
        return *WinHelp::existing();
    }
    if (name == QLatin1String("WinNews")) {
        WinNews::Show();
        return *WinNews::existing();
    }
    return WinAbout::instance(); // not modal: nothing needs to answer it
}

double midYear(int year)
{
    return double(QDateTime(QDate(year, 6, 15), QTime(12, 0)).toSecsSinceEpoch());
}

} // namespace

Q_DECLARE_METATYPE(DesktopFont)

// Every text of every window, in every language and in each of the usual
// desktop fonts, fits the place the window gives it.
class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void desktopFontsAreInstalled();
    void labelsFitAndKeepClearOfTheirNeighbours_data();
    void labelsFitAndKeepClearOfTheirNeighbours();
    void mainWindowTextsFitTheirControls_data();
    void mainWindowTextsFitTheirControls();
};

void TextFitTest::desktopFontsAreInstalled()
{
    for (const DesktopFont& desktopFont : kDesktopFonts) {
        QFont font(desktopFont.family);
        QVERIFY2(QFontInfo(font).family() == desktopFont.family,
                 qPrintable(desktopFont.family + QStringLiteral(" is missing (scripts/setup installs it)")));
    }
}

void TextFitTest::labelsFitAndKeepClearOfTheirNeighbours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    QTest::addColumn<DesktopFont>("font");
    for (const QString window : {QStringLiteral("WinHelp"), QStringLiteral("WinNews"), QStringLiteral("WinAbout")}) {
        for (const char* language : kLanguages) {
            for (const DesktopFont& font : kDesktopFonts)
                QTest::newRow(qPrintable(rowName(window, language, font))) << window << QString(language) << font;
        }
    }
}

// Each label draws its whole text, at a legible size, within its frame and
// the room the pictures leave it, off the window's pictures, and off the
// text of every other label. The news window's offer line shows in
// 2019 only: the clock is set there so that it counts too.
void TextFitTest::labelsFitAndKeepClearOfTheirNeighbours()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    QFETCH(DesktopFont, font);
    Desktop desktop(font, language);
    platform::VirtualScheduler time(midYear(2019));
    App::makeSharedPictures();
    platform::Window& shown = openWindow(window);
    const QImage pictures = picturesOf(shown);

    QList<std::pair<platform::Label*, QVector<QRectF>>> texts;
    for (platform::Control* control : shown.controls()) {
        auto* label = qobject_cast<platform::Label*>(control);
        if (!label || !label->visible())
            continue;
        const QString name = label->objectName();
        const DrawnText drawn = drawnText(*label);
        QVERIFY2(drawn.text == label->text(), qPrintable(name + QStringLiteral(" draws another text")));
        QVERIFY2(!drawn.lines.isEmpty(), qPrintable(name));
        QVERIFY2(drawn.size >= kLegible, qPrintable(name + QStringLiteral(" is set at %1").arg(drawn.size)));
        const QRectF frame(label->positionInWindow(), QSizeF(label->width(), label->height()));
        for (const QRectF& line : drawn.lines) {
            QVERIFY2(frame.contains(line), qPrintable(name + QStringLiteral(" runs out of its frame")));
            QVERIFY2(drawn.room.contains(line), qPrintable(name + QStringLiteral(" runs out of its room")));
            QVERIFY2(!coversAPicture(line, pictures), qPrintable(name + QStringLiteral(" runs over a picture")));
        }
        texts.append({label, drawn.lines});
    }
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            for (const QRectF& line : texts[i].second) {
                for (const QRectF& other : texts[j].second)
                    QVERIFY2(!line.intersects(other), qPrintable(texts[i].first->objectName() + QStringLiteral(" runs over ")
                                                                 + texts[j].first->objectName()));
            }
        }
    }
    shown.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TextFitTest::mainWindowTextsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<DesktopFont>("font");
    for (const char* language : kLanguages) {
        for (const DesktopFont& font : kDesktopFonts)
            QTest::newRow(qPrintable(rowName(QStringLiteral("Main"), language, font))) << QString(language) << font;
    }
}

// The pickers' headers lie within the pickers, and the sound label shows
// "none" whole rather than shortened.
void TextFitTest::mainWindowTextsFitTheirControls()
{
    QFETCH(QString, language);
    QFETCH(DesktopFont, font);
    Desktop desktop(font, language);
    MainFixture f;
    f.setDuration(0, 0, 0); // each header shows above its 00
    f.settle();
    for (ZRValueScroll* picker : {f.main.ZRScrollHour, f.main.ZRScrollMinute, f.main.ZRScrollSecond}) {
        RecordingGraphics g(picker->width(), picker->height());
        picker->dispatchPaint(g);
        bool headerDrawn = false;
        for (const auto& text : g.ops(QStringLiteral("text"))) {
            if (text.text != picker->Header)
                continue;
            headerDrawn = true;
            g.setTextSize(text.textSize);
            g.setBold(text.bold);
            const double left = text.args[0];
            QVERIFY2(left >= 0 && left + g.textWidth(text.text) <= picker->width(), qPrintable(text.text));
        }
        QVERIFY(headerDrawn);
    }

    f.main.LabelSound->Text = Main::Cons_None();
    RecordingGraphics g(f.main.LabelSound->width(), f.main.LabelSound->height());
    f.main.LabelSound->dispatchPaint(g);
    const auto texts = g.ops(QStringLiteral("text"));
    QCOMPARE(texts.size(), 1);
    QVERIFY2(g.textWidth(Main::Cons_None()) <= texts[0].args[2], qPrintable(Main::Cons_None()));
}

ZR_TEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
