#include "System.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QScreen>
#include <QUrl>

#include <xcb/xcb.h>

#include <memory>

namespace platform {
namespace {

std::optional<QList<Screen>>& screensOverride()
{
    static std::optional<QList<Screen>> value;
    return value;
}

std::optional<bool>& darkOverride()
{
    static std::optional<bool> value;
    return value;
}

std::optional<Qt::KeyboardModifiers>& eventModifiers()
{
    static std::optional<Qt::KeyboardModifiers> value;
    return value;
}

QHash<QString, QHash<QString, QString>>& localizedTables()
{
    static QHash<QString, QHash<QString, QString>> tables;
    return tables;
}

std::function<void(const QString&)>& webAddressOpener()
{
    static std::function<void(const QString&)> opener;
    return opener;
}

Qt::KeyboardModifiers currentModifiers()
{
    return eventModifiers() ? *eventModifiers() : QGuiApplication::queryKeyboardModifiers();
}

} // namespace

QList<Screen> screens()
{
    if (screensOverride())
        return *screensOverride();
    QList<Screen> result;
    QList<QScreen*> all = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary && all.removeOne(primary))
        all.prepend(primary);
    for (QScreen* screen : all)
        result.append(Screen{screen->geometry(), screen->availableGeometry()});
    return result;
}

void setScreensForTesting(std::optional<QList<Screen>> screens)
{
    screensOverride() = std::move(screens);
}

bool hasCompositor()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static constexpr char kSelection[] = "_NET_WM_CM_S0";
    const xcb_intern_atom_cookie_t atomCookie
        = xcb_intern_atom(connection, 0, sizeof kSelection - 1, kSelection);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &free);
    if (!atom)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &free);
    return owner && owner->owner != XCB_NONE;
}

bool isDarkAppearance()
{
    if (darkOverride())
        return *darkOverride();
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void setDarkAppearanceForTesting(std::optional<bool> dark)
{
    darkOverride() = dark;
}

bool commandKeyDown()
{
    return currentModifiers().testFlag(Qt::ControlModifier);
}

bool shiftKeyDown()
{
    return currentModifiers().testFlag(Qt::ShiftModifier);
}

EventModifiers::EventModifiers(Qt::KeyboardModifiers modifiers) : previous_(eventModifiers())
{
    eventModifiers() = modifiers;
}

EventModifiers::~EventModifiers()
{
    eventModifiers() = previous_;
}

QString localizedText(const QString& key, const QString& defaultText, const QString& language)
{
    const QString lang = language.isEmpty() ? QLocale().name().section(QLatin1Char('_'), 0, 0) : language;
    const auto table = localizedTables().constFind(lang);
    if (table == localizedTables().cend())
        return defaultText;
    return table->value(key, defaultText);
}

void setLocalizedTable(const QString& language, QHash<QString, QString> table)
{
    localizedTables().insert(language, std::move(table));
}

void openWebAddress(const QString& address)
{
    if (webAddressOpener())
        webAddressOpener()(address);
    else
        QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void setWebAddressOpenerForTesting(std::function<void(const QString&)> opener)
{
    webAddressOpener() = std::move(opener);
}

} // namespace platform
