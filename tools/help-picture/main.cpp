// Draws resources/Pictures/PicHelp_LANG.png: the program's real main window in
// that language, as it renders itself, with a leader line from each part that the quick help
// explains to the label that explains it. The parts and the labels are
// measured on the running windows, so the picture follows them.
#include "app/App.h"
#include "controls/GraphicLabel.h"
#include "controls/ZRButtonSS.h"
#include "controls/ZROption.h"
#include "controls/ZRValueScroll.h"
#include "main/Main.h"
#include "platform/Bundle.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Translations.h"
#include "platform/VirtualScheduler.h"
#include "windows/WinHelp.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cstdio>

namespace {

// Where the main window sits in the picture: clear of the introduction
// above it and left of every label, which all lie right of their parts.
const QPoint kWindowAt(20, 30);
const QColor kInk(0, 128, 255);

QRectF inPicture(const platform::Control& part)
{
    return QRectF(part.positionInWindow() + kWindowAt, QSizeF(part.width(), part.height()));
}

// The label's left end, at the middle of its first line, in the picture.
QPointF labelEnd(const platform::Label& label, const platform::Canvas& backdrop)
{
    const QPoint at = label.positionInWindow() - backdrop.positionInWindow();
    return QPointF(at.x() - 5, at.y() + 7.5);
}

void drawLeader(QPainter& p, const QVector<QPointF>& path)
{
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(path.first(), 2.5, 2.5);
    p.drawEllipse(path.last(), 2.5, 2.5);
}

// Down from the part's bottom to the label's line, then right to the label.
QVector<QPointF> dropTo(QPointF from, QPointF end)
{
    return {from, QPointF(from.x(), end.y()), end};
}

void drawLeaders(QPainter& p, const Main& main, const WinHelp& help)
{
    const platform::Canvas& backdrop = *help.CanvasFond;

    // The lock is at the top right: out to the right, past the window's edge.
    const QRectF lock = inPicture(*main.ZRButtonLock);
    const QPointF lockEnd = labelEnd(*help.Label10, backdrop);
    const double outside = kWindowAt.x() + main.width() + 12;
    drawLeader(p, {QPointF(lock.right() + 2, lock.center().y()), QPointF(outside, lock.center().y()),
                   QPointF(outside, lockEnd.y()), lockEnd});

    const QRectF helpButton = inPicture(*main.ZRButtonHelp);
    drawLeader(p, dropTo(QPointF(helpButton.center().x(), helpButton.bottom() + 2), labelEnd(*help.Label11, backdrop)));

    // The star sits above the Start button: along the top to the gap left of
    // the button, then down that gap.
    const QRectF star = inPicture(*main.ZRButtonPro);
    const double gap = (inPicture(*main.LabelSound).right() + inPicture(*main.ZRButtonStart).left()) / 2;
    const QPointF starEnd = labelEnd(*help.Label12, backdrop);
    drawLeader(p, {QPointF(star.left() - 2, star.center().y()), QPointF(gap, star.center().y()),
                   QPointF(gap, starEnd.y()), starEnd});

    const QRectF sound = inPicture(*main.LabelSound);
    drawLeader(p, dropTo(QPointF(sound.left() + 30, sound.bottom()), labelEnd(*help.Label4, backdrop)));

    const QRectF speaker = inPicture(*main.CanvasSpeaker);
    drawLeader(p, dropTo(QPointF(speaker.center().x(), speaker.bottom() + 2), labelEnd(*help.Label5, backdrop)));

    // One bracket under the three pickers, and one line from its middle.
    const QRectF hours = inPicture(*main.ZRScrollHour);
    const QRectF seconds = inPicture(*main.ZRScrollSecond);
    const double under = hours.bottom() + 5;
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QVector<QPointF>{QPointF(hours.left() + 2, under - 4), QPointF(hours.left() + 2, under),
                                    QPointF(seconds.right() - 2, under), QPointF(seconds.right() - 2, under - 4)});
    const double middle = (hours.left() + seconds.right()) / 2;
    drawLeader(p, dropTo(QPointF(middle, under), labelEnd(*help.Label6, backdrop)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zr-help-picture LANGUAGE OUTPUT.png\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    // A usual desktop font in which the main window shows its texts whole,
    // the duration beside the Start button included, as the window does on
    // the desktops the picture is shown on.
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    if (!QFontInfo(font).exactMatch()) {
        std::fputs("zr-help-picture: Noto Sans is missing (fonts-noto-core)\n", stderr);
        return 1;
    }
    platform::Bundle::setContentsFolderForTesting(QStringLiteral(ZR_BUNDLE));
    // The pickers' headers are in the picture: the desktop speaks its language.
    platform::Translations::setDesktopLanguagesForTesting(QStringList{QString::fromLocal8Bit(argv[1])});

    // Virtual time: the window's opening animation ends at once, and nothing
    // depends on the moment the picture is made.
    platform::VirtualScheduler time;
    App::makeSharedPictures();
    Main& main = Main::instance();
    main.ZRScrollMinute->Set(25);
    time.advance(1000);
    WinHelp::Show(); // the help button is drawn as it is while the help is open
    const WinHelp& help = *WinHelp::existing();
    QCoreApplication::processEvents();

    QImage picture(help.CanvasFond->width(), help.CanvasFond->height(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPixmap(kWindowAt, main.widget()->grab());
        drawLeaders(p, main, help);
    }
    picture.setDotsPerMeterX(2835); // 72 dpi: one pixel a point
    picture.setDotsPerMeterY(2835);
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "zr-help-picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
