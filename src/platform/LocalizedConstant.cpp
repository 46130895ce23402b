/*
 * Registers each localized constant in a process-wide list as it is built, and looks its text up
 * through localizedText with the French text as the default.
 */
#include "LocalizedConstant.h"

#include "System.h"

namespace platform {
namespace {
QList<const LocalizedConstant*>& registry()
{
    // Built at first use, so constants defined in any file can register.
    static QList<const LocalizedConstant*> constants;
    return constants;
}
} // namespace

LocalizedConstant::LocalizedConstant(const char* key, const char* french)
    : key_(QString::fromUtf8(key)), french_(QString::fromUtf8(french))
{
    registry().append(this);
}

QString LocalizedConstant::text(const QString& language) const
{
    return localizedText(key_, french_, language);
}

const QList<const LocalizedConstant*>& LocalizedConstant::all()
{
    return registry();
}

} // namespace platform
