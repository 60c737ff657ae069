/*
 * Builds the catalogue records that the workspace tests start from: a configured drive and an
 * accessory category, both with a picture that can be loaded unless the test names another.
 */
#pragma once

#include "catalogue/models.h"

namespace mirelta::test {

inline constexpr const char* ANY_PICTURE = "images/AccessoryCategories/keypads.png";

/// A Kendro 20 with this number.
inline ConfiguredProduct Drive(const QString& number, const QString& picture = ANY_PICTURE)
{
    // Parsed once and shared by all drives. The document is declared before the model, which is
    // built from its root.
    static const XmlDocument file =
        XmlDocument::Parse("<Kendro20><DisplayText>Kendro 20</DisplayText></Kendro20>", {});
    static const clsKendro20s model({file.Root()});
    clsKendro20Selections record;
    record._strCatalog = number;
    record._strImage = picture;
    record._clsKendro20Options.emplace("460 V", "Voltage", "3", "Phase", "HP", "Unit", "5 HP",
                                       "Power");
    return {model, record};
}

/// A category that holds just these accessories, ticked, each described by its number.
inline clsAccessoryCategory Ticked(const QString& name, const QStringList& numbers,
                                   const QString& picture = ANY_PICTURE)
{
    // The last value is false for an empty list, so `Ticked("Mounting Kits", {})` gives an
    // unticked category, which is how a test takes one away.
    clsAccessoryCategory category{name, picture, {}, !numbers.isEmpty()};
    for (const QString& number : numbers)
        category._aryAccessories.push_back({._strDescription = number,
                                            ._strCatalog = number,
                                            ._strImage = picture,
                                            ._blnAdded = true});
    return category;
}

} // namespace mirelta::test
