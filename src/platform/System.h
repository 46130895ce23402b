#pragma once

#include "Color.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

struct Screen {
    QRect bounds;
    QRect available;
};

// The screens, the main one first.
QList<Screen> screens();
void setScreensForTesting(std::optional<QList<Screen>> screens);

// Qt 6.4 has no colour-scheme call: the appearance is dark when the palette's
// window colour is darker than its text.
bool isDarkAppearance();

// Whether a compositing manager runs on the X11 screen (it owns the
// _NET_WM_CM_S0 selection): without one, see-through windows show black.
bool hasCompositor();
void setCompositorForTesting(std::optional<bool> present);
void setDarkAppearanceForTesting(std::optional<bool> dark);

// The desktop's colour for text on a window.
Color desktopTextColor();

// The modifier keys of the event being handled, else as held now. The
// framework's Command key is Ctrl here.
bool commandKeyDown();
bool shiftKeyDown();

// The Command key as held at this very moment, whatever event is being handled.
bool commandKeyHeldNow();
void setHeldModifiersForTesting(std::optional<Qt::KeyboardModifiers> modifiers);

// Makes the modifiers of the input event being dispatched readable above.
class EventModifiers {
public:
    explicit EventModifiers(Qt::KeyboardModifiers modifiers);
    ~EventModifiers();
    EventModifiers(const EventModifiers&) = delete;
    EventModifiers& operator=(const EventModifiers&) = delete;

private:
    std::optional<Qt::KeyboardModifiers> previous_;
};

// The text stored for key in the given language's table (empty: the user's
// language, see Translations), or the default text when there is none.
QString localizedText(const QString& key, const QString& defaultText, const QString& language);
// A table that tests put in place of a language's compiled one; an empty
// table gives the compiled one back.
void setLocalizedTable(const QString& language, QHash<QString, QString> table);

// The application-wide mouse cursor.
enum class MouseCursor { Arrow, PointingHand };
void setMouseCursor(MouseCursor cursor);
MouseCursor mouseCursor();

// Opens a web address in the desktop's default browser. Tests put an opener in
// place of the desktop's so that nothing is ever launched.
void openWebAddress(const QString& address);
void setWebAddressOpenerForTesting(std::function<void(const QString&)> opener);

} // namespace platform
