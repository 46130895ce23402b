// The tile as the window icon on a real X server: what the server holds, and
// what the program hears of it.
#include "TestMain.h"

#include "platform/DockTile.h"
#include "platform/Picture.h"
#include "platform/X11.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstring>

using platform::x11::ReplyPtr;

namespace {
// The property changes the program hears of, by atom.
class HeardPropertyChanges final : public QAbstractNativeEventFilter {
public:
    HeardPropertyChanges() { qApp->installNativeEventFilter(this); }
    ~HeardPropertyChanges() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY)
            atoms.append(reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom);
        return false;
    }

    QList<xcb_atom_t> atoms;
};

// Until the server has done everything sent on the connection.
void roundTrip(xcb_connection_t* c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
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

    void setProperty(xcb_window_t window, xcb_atom_t property)
    {
        const char text[] = "seen";
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_STRING, 8, sizeof text - 1,
                            text);
        roundTrip(c_);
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

void drawHalfTile()
{
    auto g = platform::DockTile::graphics();
    g->setColor(kHalfClearOrange);
    g->fillRect(0, 0, g->width() / 2, g->height());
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
    void theProgramDoesNotHearItsOwnIconButHearsOthers();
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

// The server would report the program's own icon back to it once a second,
// waking it for nothing; another client's change of the window's properties
// must still be heard. Events come in order: once the other client's change
// is heard, a report of anything before it would have been too.
void DockTileOnX11Test::theProgramDoesNotHearItsOwnIconButHearsOthers()
{
    OtherClient desktop;
    const xcb_atom_t icon = desktop.atom("_NET_WM_ICON");
    const xcb_atom_t other = desktop.atom("ZR_OTHER_CLIENT");
    const auto window = xcb_window_t(shown_->winId());
    HeardPropertyChanges heard;
    const auto hearTheOtherClient = [&] {
        desktop.setProperty(window, other);
        return QTest::qWaitFor([&] { return heard.atoms.contains(other); }, 5000);
    };
    QVERIFY(hearTheOtherClient()); // and whatever came before
    heard.atoms.clear();
    for (int second = 0; second < 3; ++second) {
        drawHalfTile();
        platform::DockTile::update();
        handOverDone();
    }
    QVERIFY(hearTheOtherClient());
    QVERIFY(!heard.atoms.contains(icon));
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
