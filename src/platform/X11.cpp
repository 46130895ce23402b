#include "X11.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace platform::x11 {
namespace {
// _NET_WM_ICON's value: for each picture its width, its height, then its
// pixels row by row as non-premultiplied ARGB.
std::vector<uint32_t> netWmIcon(const std::vector<QImage>& pictures)
{
    size_t length = 0;
    for (const QImage& picture : pictures)
        length += 2 + size_t(picture.width()) * size_t(picture.height());
    std::vector<uint32_t> value;
    value.reserve(length);
    for (const QImage& picture : pictures) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        value.push_back(uint32_t(argb.width()));
        value.push_back(uint32_t(argb.height()));
        for (int y = 0; y < argb.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
            value.insert(value.end(), row, row + argb.width());
        }
    }
    return value;
}

// The windows a task bar or switcher shows.
bool showsAnIcon(const QWindow* window)
{
    return window->isVisible() && window->handle() && window->type() != Qt::Popup
        && window->type() != Qt::ToolTip;
}

// The icon is a plain property write, and no other client of the display is
// held for it. The server reports it back to the program, as it does any
// change of the window's properties; the report must find the connection
// free, not the program's two threads still busy with a repaint's pixels.
// So the write goes in an event of low priority, posted after the round's
// repaint requests: it follows the repaint.
class IconHandOver final : public QObject {
public:
    using QObject::QObject;

    void post(std::vector<uint32_t> value)
    {
        const bool posted = pending_.has_value();
        pending_ = std::move(value);
        if (!posted)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

    void cancel() { pending_.reset(); }

protected:
    void customEvent(QEvent*) override
    {
        xcb_connection_t* c = connection();
        if (!c || !pending_)
            return;
        static const xcb_atom_t icon = atom(c, "_NET_WM_ICON");
        const std::vector<uint32_t> value = std::move(*pending_);
        pending_.reset();
        if (icon == XCB_ATOM_NONE)
            return;
        for (const QWindow* window : QGuiApplication::topLevelWindows()) {
            if (showsAnIcon(window))
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), icon,
                                    XCB_ATOM_CARDINAL, 32, uint32_t(value.size()), value.data());
        }
        xcb_flush(c);
    }

private:
    std::optional<std::vector<uint32_t>> pending_;
};

xcb_window_t rootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The source a request to the window manager names: a program, not a pager.
constexpr uint32_t kFromAnApplication = 1;

// A 32-bit message to the window manager, about the window.
void sendToWindowManager(xcb_connection_t* c, xcb_window_t window, const char* type, std::array<uint32_t, 5> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, type);
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

std::optional<uint32_t> cardinalProperty(xcb_connection_t* c, xcb_window_t window, const char* name)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(c, name), XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

// A value of a startup notification message: quoted where a space, a quote
// or a backslash would end it, those two escaped.
QByteArray startupValue(const QString& text)
{
    QByteArray value = text.toUtf8();
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    value.replace("\\", "\\\\").replace("\"", "\\\"");
    return '"' + value + '"';
}

// Made on first use, it goes with the application.
IconHandOver& iconHandOver()
{
    static QPointer<IconHandOver> handOver;
    if (!handOver)
        handOver = new IconHandOver(QCoreApplication::instance());
    return *handOver;
}
} // namespace

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

ConnectionPtr connectTo(const char* name)
{
    ConnectionPtr c(xcb_connect(name, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        c.reset();
    return c;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void setBackground(xcb_connection_t* c, xcb_window_t window, const QColor& color)
{
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                      &std::free);
    if (!geometry || (geometry->depth != 24 && geometry->depth != 32))
        return;
    // A 32-bit window holds premultiplied ARGB; a 24-bit one plain RGB.
    const uint32_t pixel = geometry->depth == 32 ? qPremultiply(color.rgba()) : color.rgb() & RGB_MASK;
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXEL, &pixel);
}

xcb_timestamp_t startupTime(const QString& startupId)
{
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    if (at < 0)
        return XCB_CURRENT_TIME;
    bool valid = false;
    const uint time = startupId.mid(at + 5).toUInt(&valid);
    return valid ? xcb_timestamp_t(time) : xcb_timestamp_t(XCB_CURRENT_TIME);
}

QByteArray startupRemoval(const QString& startupId)
{
    QByteArray message = "remove: ID=" + startupValue(startupId);
    // The ending zero, then zeros to the end of its piece.
    message.resize((message.size() / kStartupPiece + 1) * kStartupPiece, '\0');
    return message;
}

// The first piece is of type _NET_STARTUP_INFO_BEGIN, the others
// _NET_STARTUP_INFO; the listeners select property changes on the root
// window.
void endStartup(xcb_connection_t* c, const QString& startupId)
{
    if (startupId.isEmpty())
        return;
    const QByteArray pieces = startupRemoval(startupId);
    const xcb_window_t root = rootOf(c);
    xcb_client_message_event_t message{};
    static_assert(sizeof message.data.data8 == kStartupPiece);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 8;
    message.window = root;
    message.type = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    for (qsizetype sent = 0; sent < pieces.size(); sent += kStartupPiece) {
        std::copy_n(pieces.constData() + sent, kStartupPiece, message.data.data8);
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&message));
        message.type = more;
    }
    xcb_flush(c);
}

void requestActivation(xcb_connection_t* c, xcb_window_t window, xcb_timestamp_t time)
{
    sendToWindowManager(c, window, "_NET_ACTIVE_WINDOW", {kFromAnApplication, time, XCB_NONE, 0, 0});
}

void moveToCurrentDesktop(xcb_connection_t* c, xcb_window_t window)
{
    constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
    const std::optional<uint32_t> current = cardinalProperty(c, rootOf(c), "_NET_CURRENT_DESKTOP");
    const std::optional<uint32_t> desktop = cardinalProperty(c, window, "_NET_WM_DESKTOP");
    if (!current || !desktop || *desktop == *current || *desktop == kAllDesktops)
        return;
    sendToWindowManager(c, window, "_NET_WM_DESKTOP", {*current, kFromAnApplication, 0, 0, 0});
}

bool setShownWindowsIcon(const std::vector<QImage>& pictures)
{
    if (!connection())
        return false;
    iconHandOver().post(netWmIcon(pictures));
    return true;
}

void cancelShownWindowsIcon()
{
    iconHandOver().cancel();
}

} // namespace platform::x11
