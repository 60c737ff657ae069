/*
 * Matches accessories to a product's catalogue number and derives tile names from category texts.
 */
#include "catalogue/accessories.h"

#include "catalogue/app_settings.h"

#include <algorithm>

namespace mirelta {

bool clsAccessory::Fits(const QString& catalogNumber) const
{
    // A fragment may stand anywhere in the number; an empty list fits nothing.
    return std::ranges::any_of(_aryCompatibleProducts, [&](const QString& fragment) {
        return fragment == "All" || catalogNumber.contains(fragment);
    });
}

QString clsAccessoryCategory::TileName() const
{
    return AppSettings::RemoveSpaces(_strCategory);
}

} // namespace mirelta
