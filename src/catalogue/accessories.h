#pragma once

#include "catalogue/list_reader.h"

namespace mirelta {

// The flags of these records are the accessory choice of the configuration in progress, and the
// only part of the catalogue that changes.

struct clsAccessory {
    static constexpr const char* PATH = "Accessories/Accessory";
    static constexpr std::array TEXTS{
        "Description", "Catalog", "Image", "Link", "MLink", "CompatibleProducts/CompatibleProduct",
        "Category"};

    QString _strDescription;
    QString _strCatalog;
    QString _strImage;
    QString _strLink;
    QString _strMobileLink;
    /// "All", or fragments of the catalogue numbers that it fits.
    QStringList _aryCompatibleProducts;
    /// A sub-type, by which option cards are counted.
    QString _strCategory;
    bool _blnAdded = false;
    /// Whether it fits the product, as of the last time its category was opened.
    bool _blnCompatible = false;

    bool Fits(const QString& catalogNumber) const;

    static auto Fields(auto& a)
    {
        return std::tie(a._strDescription, a._strCatalog, a._strImage, a._strLink, a._strMobileLink,
                        a._aryCompatibleProducts, a._strCategory);
    }
};

struct clsAccessoryCategory {
    static constexpr const char* PATH = "AccessoryCategories/AccessoryCategory";
    static constexpr std::array TEXTS{"Value", "Image"};

    QString _strCategory;
    QString _strImage;
    std::vector<clsAccessory> _aryAccessories;
    bool _blnAdded = false;

    /// The name of its tiles: its text without blanks.
    QString TileName() const;

    static auto Fields(auto& c) { return std::tie(c._strCategory, c._strImage, c._aryAccessories); }
};

struct clsAccessories : ListReader<clsAccessory> {
    auto GetAccessories() const { return Read(); }
};

struct clsAccessoryCategories : ListReader<clsAccessoryCategory> {
    auto GetAccessoryCategories() const { return Read(); }
};

} // namespace mirelta
