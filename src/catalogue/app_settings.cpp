/*
 * Tests texts against configured keywords and offers small helpers for the profile and for
 * replacing text.
 */
#include "catalogue/app_settings.h"

#include <QStringList>

namespace mirelta {

bool AppSettings::IsMobile() const
{
    return ByProfile(true, true, false);
}

bool AppSettings::HasKeyword(const QString& text, const QString& key) const
{
    const std::optional<QString> keyword = GetData(key);
    return keyword && text.contains(*keyword);
}

bool AppSettings::NameHasKeyword(const QString& name, const QString& key) const
{
    const std::optional<QString> keyword = GetData(key);
    return keyword && name.contains(RemoveSpaces(*keyword));
}

QString AppSettings::Replace(const QString& org, const QString& fnd, const QString& rpl)
{
    // Splitting at an empty text also gives an empty part at each end. Skipping those turns "abc"
    // with "-" into "a-b-c", not "-a-b-c-".
    return org.split(fnd, fnd.isEmpty() ? Qt::SkipEmptyParts : Qt::KeepEmptyParts).join(rpl);
}

} // namespace mirelta
