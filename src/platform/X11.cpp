#include "X11.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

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
