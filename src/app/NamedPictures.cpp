/*
 * Gives the bundle's pictures by name through one cache keyed by name. A picture that loads is
 * kept for the rest of the run. A failed load leaves a null slot, so the next call tries the
 * bundle again. PicHelp picks a language-specific name with a French fallback, and Activate brings
 * any existing main window to the front.
 */
#include "app/NamedPictures.h"

#include "main/Main.h"
#include "platform/Bundle.h"
#include "platform/Translations.h"

#include <QHash>

using platform::PicturePtr;

namespace {
PicturePtr named(const QString& name)
{
    static QHash<QString, PicturePtr> cache;
    // The cache's index operator inserts a null slot for a new name; writing through the reference
    // fills that entry in place.
    PicturePtr& slot = cache[name];
    if (!slot)
        slot = platform::Bundle::picture(name);
    return slot;
}
} // namespace

PicturePtr IcInfo() { return named(QStringLiteral("IcInfo")); }
PicturePtr IcLock() { return named(QStringLiteral("IcLock")); }
PicturePtr IcPro() { return named(QStringLiteral("IcPro")); }
PicturePtr IcSpeaker() { return named(QStringLiteral("IcSpeaker")); }
PicturePtr IcTimer() { return named(QStringLiteral("IcTimer")); }
PicturePtr IcUnlock() { return named(QStringLiteral("IcUnlock")); }
PicturePtr PicTimer() { return named(QStringLiteral("PicTimer")); }
// Chosen as the texts are: the user's language, French where it has none
// of its own.
PicturePtr PicHelp()
{
    const QString language = platform::Translations::userLanguage();
    const QString french = QStringLiteral("PicHelp_FR");
    if (language.isEmpty())
        return named(french);
    // With language "de" this asks for "PicHelp_DE" and, if no such picture loads, for
    // "PicHelp_FR"; a missing localized picture is looked up again on every call.
    const PicturePtr localized = named(QStringLiteral("PicHelp_") + language.toUpper());
    return localized ? localized : named(french);
}
PicturePtr MAS_DE() { return named(QStringLiteral("MAS_DE")); }
PicturePtr MAS_EN() { return named(QStringLiteral("MAS_EN")); }
PicturePtr MAS_FR() { return named(QStringLiteral("MAS_FR")); }
PicturePtr IcPause() { return named(QStringLiteral("IcPause")); }
PicturePtr IcPlay() { return named(QStringLiteral("IcPlay")); }
PicturePtr AppIcon() { return named(QStringLiteral("AppIcon")); }
PicturePtr Kairex() { return named(QStringLiteral("Kairex")); }
PicturePtr PicNews() { return named(QStringLiteral("PicNews")); }

void Activate()
{
    // Does nothing while there is no main window.
    if (Main* main = Main::existing())
        main->bringToFront();
}
