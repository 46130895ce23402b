/*
 * Reads desktop state through Qt and X11: the screens, whether a compositor runs, the dark
 * appearance, the modifier keys, localized text, the mouse cursor, and opening web addresses. Most
 * queries first look at a function-local static override that tests fill through the ForTesting
 * setters; an empty optional or function falls back to the live query. EventModifiers publishes
 * the modifiers of the event being dispatched for its lifetime, and commandKeyDown and
 * shiftKeyDown read them. localizedText looks in the test tables before Translations.
 */
#include "System.h"

#include "Translations.h"
#include "X11.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QUrl>

namespace platform {
namespace {

// Each override is a function-local static, built on first use, so it exists whatever order the
// program's statics are initialised in.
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

std::optional<bool>& compositorOverride()
{
    static std::optional<bool> value;
    return value;
}

// Filled only by a live EventModifiers; empty while no input event is being dispatched.
std::optional<Qt::KeyboardModifiers>& eventModifiers()
{
    static std::optional<Qt::KeyboardModifiers> value;
    return value;
}

std::optional<Qt::KeyboardModifiers>& heldModifiersOverride()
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

// Falls back to asking the window system at call time when no event's modifiers are published.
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
    // removeOne is false when the primary is null or not listed, so the primary is moved to the
    // front without ever being listed twice.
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
    if (compositorOverride())
        return *compositorOverride();
    // Without an X11 connection this reports no compositor.
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return false;
    const xcb_atom_t selection = x11::atom(connection, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE)
        return false;
    // xcb replies are malloc'd and freed with std::free; a failed request gives a null reply,
    // which reads as no owner.
    const x11::ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

bool isDarkAppearance()
{
    if (darkOverride())
        return *darkOverride();
    const QPalette palette = QGuiApplication::palette();
    // For example, a window lightness of 30 under text of 220 reads as dark; equal lightness reads
    // as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void setCompositorForTesting(std::optional<bool> present)
{
    compositorOverride() = present;
}

void setDarkAppearanceForTesting(std::optional<bool> dark)
{
    darkOverride() = dark;
}

Color desktopTextColor()
{
    const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
    // Only red, green and blue are taken; the palette colour's alpha is dropped.
    return Color::rgb(text.red(), text.green(), text.blue());
}

bool commandKeyDown()
{
    return currentModifiers().testFlag(Qt::ControlModifier);
}

bool shiftKeyDown()
{
    return currentModifiers().testFlag(Qt::ShiftModifier);
}

bool commandKeyHeldNow()
{
    // Reads the live keys or the test override only, never the modifiers published by
    // EventModifiers.
    const Qt::KeyboardModifiers held =
        heldModifiersOverride() ? *heldModifiersOverride() : QGuiApplication::queryKeyboardModifiers();
    return held.testFlag(Qt::ControlModifier);
}

void setHeldModifiersForTesting(std::optional<Qt::KeyboardModifiers> modifiers)
{
    heldModifiersOverride() = modifiers;
}

// Keeps the outer value so that, when dispatches nest, the destructor puts back whatever was
// published before.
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
    // The user's language may itself be empty (French); lookUp then returns nothing and the
    // default text is given.
    const QString lang = language.isEmpty() ? Translations::userLanguage() : language;
    const auto table = localizedTables().constFind(lang);
    // A test table stands in for the compiled one completely: a key missing from it gives the
    // default text.
    if (table != localizedTables().cend())
        return table->value(key, defaultText);
    return Translations::lookUp(key, lang).value_or(defaultText);
}

void setLocalizedTable(const QString& language, QHash<QString, QString> table)
{
    // emplace replaces a table already set for that language.
    if (table.isEmpty())
        localizedTables().remove(language);
    else
        localizedTables().emplace(language, std::move(table));
}

void setMouseCursor(MouseCursor cursor)
{
    // The arrow is the desktop's own cursor: no override is left in place.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // Each restoreOverrideCursor pops one stacked override, so the loop leaves none before the
    // hand, if asked for, is pushed.
    if (cursor == MouseCursor::PointingHand)
        QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
}

MouseCursor mouseCursor()
{
    // Any override cursor at all reads as the pointing hand.
    return QGuiApplication::overrideCursor() ? MouseCursor::PointingHand : MouseCursor::Arrow;
}

void openWebAddress(const QString& address)
{
    // A test opener takes every address in place of the desktop's browser.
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
