// The tile as the window icon on a real X server: what the server holds, and
// that no other client of the display is held while it is handed over.
#include "TestMain.h"
#include "X11RoundTrip.h"

#include "platform/DockTile.h"
#include "platform/Picture.h"
#include "platform/X11.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <cstring>

using platform::x11::ReplyPtr;

namespace {
// The server grabs the program asks for: the test links with
// --wrap=xcb_grab_server, so that each call comes here first.
int serverGrabs = 0;

extern "C" xcb_void_cookie_t __real_xcb_grab_server(xcb_connection_t* c);
extern "C" xcb_void_cookie_t __wrap_xcb_grab_server(xcb_connection_t* c)
{
    ++serverGrabs;
    return __real_xcb_grab_server(c);
}

// Another client of the same display, as a window manager or task bar is.
class OtherClient {
public:
    OtherClient() : c_(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(c_); }

    xcb_atom_t atom(const char* name) { return platform::x11::atom(c_, name); }

    // _NET_WM_ICON of the window, one picture per size.
    QList<QImage> icon(xcb_window_t window)
    {
        const ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1 << 20),
                nullptr),
            &std::free);
        QList<QImage> pictures;
        if (!reply)
            return pictures;
        const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get()) / 4;
        for (int at = 0; at + 2 <= length;) {
            const int width = int(value[at]);
            const int height = int(value[at + 1]);
            at += 2;
            if (at + width * height > length)
                break;
            QImage picture(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y, at += width)
                std::memcpy(picture.scanLine(y), value + at, size_t(width) * 4);
            pictures.append(picture);
        }
        return pictures;
    }

private:
    xcb_connection_t* c_;
};

// The hand-over waits for the events posted before it; then the server has
// everything the program wrote.
void handOverDone()
{
    QCoreApplication::sendPostedEvents();
    roundTrip(platform::x11::connection());
}

// A tile whose left half is a half-clear orange and whose right half is
// empty: the server must hold the colour itself, not its premultiplied form.
const platform::Color kHalfClearOrange = platform::Color::rgb(255, 128, 0, 128);

// Orange over the left `share` of the tile, the rest empty.
void drawTile(double share)
{
    auto g = platform::DockTile::graphics();
    g->setColor(kHalfClearOrange);
    g->fillRect(0, 0, int(g->width() * share), g->height());
}

void drawHalfTile()
{
    drawTile(0.5);
}

// Whether the icon is the application icon's dark green, at its sizes.
bool isApplicationIcon(const QList<QImage>& icon)
{
    QList<int> sizes;
    for (const QImage& picture : icon) {
        if (picture.pixel(picture.width() / 2, picture.height() / 2) != QColor(Qt::darkGreen).rgb())
            return false;
        sizes.append(picture.width());
    }
    return sizes == QList<int>(std::begin(platform::DockTile::kApplicationIconSizes),
                               std::end(platform::DockTile::kApplicationIconSizes));
}

bool near(int a, int b)
{
    return qAbs(a - b) <= 2;
}
} // namespace

class DockTileOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void shownWindowsCarryTheTile();
    void everySecondArrivesWithoutAServerGrab();
    void resetBeforeTheHandOverKeepsTheApplicationIcon();

private:
    std::unique_ptr<QWidget> shown_;
    std::unique_ptr<QWidget> hidden_;
};

void DockTileOnX11Test::initTestCase()
{
    QVERIFY2(platform::x11::connection(), "runs on X11 only");
    QImage application(16, 16, QImage::Format_ARGB32);
    application.fill(Qt::darkGreen);
    platform::DockTile::setApplicationIcon(std::make_shared<platform::Picture>(application));
    shown_ = std::make_unique<QWidget>();
    shown_->resize(200, 100);
    shown_->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown_.get()));
    hidden_ = std::make_unique<QWidget>();
    hidden_->winId(); // a window the server knows, never shown
}

void DockTileOnX11Test::init()
{
    platform::DockTile::reset();
    handOverDone();
}

// At 48 and 32 pixels, in the colours drawn, on shown windows only.
void DockTileOnX11Test::shownWindowsCarryTheTile()
{
    drawHalfTile();
    platform::DockTile::update();
    handOverDone();
    OtherClient desktop;
    const QList<QImage> icon = desktop.icon(xcb_window_t(shown_->winId()));
    QCOMPARE(icon.size(), 2);
    for (const QImage& picture : icon) {
        QCOMPARE(picture.width(), picture.height());
        const QRgb drawn = picture.pixel(2, picture.height() / 2);
        QVERIFY2(near(qRed(drawn), 255) && near(qGreen(drawn), 128) && near(qBlue(drawn), 0)
                     && near(qAlpha(drawn), 127),
                 qPrintable(QStringLiteral("%1 px: %2").arg(picture.width()).arg(drawn, 8, 16)));
        QCOMPARE(qAlpha(picture.pixel(picture.width() - 3, picture.height() / 2)), 0);
    }
    QCOMPARE(icon.at(0).width(), 48);
    QCOMPARE(icon.at(1).width(), 32);
    QVERIFY(isApplicationIcon(desktop.icon(xcb_window_t(hidden_->winId()))));
}

// A grab would hold every other client of the display, the window manager
// and task bar among them, once a second: each second's tile is a plain
// write, and the newest arrives.
void DockTileOnX11Test::everySecondArrivesWithoutAServerGrab()
{
    serverGrabs = 0;
    const double shares[] = {0.25, 0.5, 0.75};
    for (const double share : shares) {
        drawTile(share);
        platform::DockTile::update();
        handOverDone();
    }
    QCOMPARE(serverGrabs, 0);
    const QImage last = OtherClient().icon(xcb_window_t(shown_->winId())).value(0);
    QCOMPARE(last.width(), platform::DockTile::kDrawnSize);
    const int edge = int(last.width() * shares[std::size(shares) - 1]);
    QVERIFY(qAlpha(last.pixel(edge - 2, last.height() / 2)) > 0);
    QCOMPARE(qAlpha(last.pixel(edge + 2, last.height() / 2)), 0);
}

// Stopping right after a redraw: the tile not yet handed over must not
// follow the application icon.
void DockTileOnX11Test::resetBeforeTheHandOverKeepsTheApplicationIcon()
{
    drawHalfTile();
    platform::DockTile::update();
    platform::DockTile::reset();
    handOverDone();
    QVERIFY(isApplicationIcon(OtherClient().icon(xcb_window_t(shown_->winId()))));
}

ZR_TEST_MAIN(DockTileOnX11Test)
#include "DockTileOnX11Test.moc"
