#include "TestMain.h"

#include "platform/Label.h"
#include "platform/RecordingGraphics.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <QPalette>

using platform::Color;

class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        platform::setDarkAppearanceForTesting(std::nullopt);
        QApplication::setPalette(QPalette());
    }
    void blackTextFollowsTheDarkAppearance_data();
    void blackTextFollowsTheDarkAppearance();
    void drawsItsTextInItsBoxWithItsStyle();
};

void LabelTest::blackTextFollowsTheDarkAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Color>("design");
    QTest::addColumn<Color>("shown");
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

ZR_TEST_MAIN(LabelTest)
#include "LabelTest.moc"
