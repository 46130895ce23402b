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
void setDarkAppearanceForTesting(std::optional<bool> dark);
// The palette's text colour: what stays readable on the appearance's background.
Color appearanceTextColor();

// The application-wide mouse cursor.
enum class MouseCursor { StandardPointer, FingerPointer };
void setMouseCursor(MouseCursor cursor);
MouseCursor mouseCursor();

// The modifier keys of the event being handled, else as held now. The
// framework's Command key is Ctrl here.
bool commandKeyDown();
bool shiftKeyDown();
// The Command key as the keyboard holds it at this very moment, whatever the
// event being handled recorded. Tests put the held keys in place.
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
// language), or the default text when there is none.
QString localizedText(const QString& key, const QString& defaultText, const QString& language);
void setLocalizedTable(const QString& language, QHash<QString, QString> table);
// A window's localized constant: key "Window.Cons_Name", default text in UTF-8.
QString localizedConstant(const char* window, const char* constant, const char* defaultText,
                          const QString& language);

// Opens a web address in the desktop's default browser. Tests put an opener in
// place of the desktop's so that nothing is ever launched.
void openWebAddress(const QString& address);
void setWebAddressOpenerForTesting(std::function<void(const QString&)> opener);

} // namespace platform
