// The first fill on a real X server: what a window shows from its mapping,
// before the program has painted it.
#include "TestMain.h"
#include "X11RoundTrip.h"

#include "platform/Window.h"
#include "platform/X11.h"

#include <QElapsedTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

using platform::Color;
using platform::x11::ReplyPtr;

namespace {
// The only native window the program shows.
xcb_window_t shownWindow()
{
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            return xcb_window_t(window->winId());
    }
    return XCB_WINDOW_NONE;
}

// Asks the server, without letting the program run its events (and so
// paint), until the window is mapped; false after two seconds.
bool waitUntilViewable(xcb_connection_t* c, xcb_window_t window)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000) {
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            return true;
    }
    return false;
}

int depth(xcb_connection_t* c, xcb_window_t window)
{
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                      &std::free);
    return geometry ? geometry->depth : 0;
}

// The window's pixel at (x, y) as the server holds it, in its own format.
uint32_t pixel(xcb_connection_t* c, xcb_window_t window, int x, int y)
{
    const ReplyPtr<xcb_get_image_reply_t> image(
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(x), int16_t(y), 1, 1, ~0u),
                            nullptr),
        &std::free);
    uint32_t value = 0;
    if (image && xcb_get_image_data_length(image.get()) >= int(sizeof value))
        std::memcpy(&value, xcb_get_image_data(image.get()), sizeof value);
    return value;
}
} // namespace

class FirstFillOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void shownBeforeThePaint_data();
    void shownBeforeThePaint();
};

void FirstFillOnX11Test::shownBeforeThePaint_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<Color>("fill");
    QTest::addColumn<int>("bits");
    QTest::addColumn<uint>("shown");
    // A see-through window holds premultiplied ARGB: 16 x 123/255 is 8.
    QTest::newRow("see-through") << false << Color::rgb(16, 16, 16, 132) << 32 << 0x7b080808u;
    QTest::newRow("opaque") << true << Color::rgb(58, 40, 20) << 24 << 0x3a2814u;
}

void FirstFillOnX11Test::shownBeforeThePaint()
{
    QFETCH(bool, opaque);
    QFETCH(Color, fill);
    QFETCH(int, bits);
    QFETCH(uint, shown);
    xcb_connection_t* c = platform::x11::connection();
    QVERIFY(c);
    platform::Window window;
    window.setOpaque(opaque);
    window.setWidth(120);
    window.setHeight(80);
    // Its paint would make it white.
    window.setBackgroundColor(Color::rgb(255, 255, 255));
    window.setFirstFill(fill);
    window.show();
    roundTrip(c);

    const xcb_window_t shownId = shownWindow();
    QVERIFY(waitUntilViewable(c, shownId));
    QCOMPARE(depth(c, shownId), bits);
    const uint32_t mask = bits == 32 ? 0xffffffffu : 0xffffffu;
    QCOMPARE(pixel(c, shownId, 60, 40) & mask, shown);
}

ZR_TEST_MAIN(FirstFillOnX11Test)
#include "FirstFillOnX11Test.moc"
