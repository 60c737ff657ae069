/*
 * Searches models, products and accessories with plain scans that return pointers into the
 * catalogue's own lists, or null. Choices lead through the option tree to an end node, whose id
 * names the product, and the product's picture follows from that. Accessory categories are found
 * by tile name, and opening one works out afresh which of its accessories fit.
 */
#include "catalogue/catalogue.h"

#include "catalogue/codes.h"

#include <algorithm>

namespace mirelta {

namespace {

QString TextOf(const XmlList& element, const char* child)
{
    // front() of an empty list is undefined, so a missing element gives empty texts instead.
    return element.empty() ? QString() : element.front().Text(child);
}

// The pointer leads into `range` itself and holds only while its elements stay in place. It is
// const if the range is.
template <class Range, class Predicate>
auto* FindIf(Range& range, Predicate predicate)
{
    const auto found = std::ranges::find_if(range, predicate);
    return found == range.end() ? nullptr : &*found;
}

} // namespace

Catalogue::Catalogue(int code, const XmlList& element)
    : _strDisplayText(TextOf(element, "DisplayText")), _strBaseImage(TextOf(element, "Image")),
      _code(code)
{
}

ModelCatalogue* Catalogue::FindModel(int product) const
{
    const auto found = std::ranges::find(_models, product, &Catalogue::Code);
    return found == _models.end() ? nullptr : *found;
}

ModelCatalogue* Catalogue::FindModel(const QString& displayText) const
{
    const auto found = std::ranges::find(_models, displayText, &Catalogue::_strDisplayText);
    return found == _models.end() ? nullptr : *found;
}

ModelCatalogue::ModelCatalogue(int code, QString name, const XmlList& element)
    : Catalogue(code, element), _aryAccessoryCategories(ReadList<clsAccessoryCategory>(element)),
      _aryProducts(ReadList<clsProduct>(element)), _name(std::move(name))
{
}

bool ModelCatalogue::IsSoftStarter() const
{
    return Code() == Products::PRODUCT_PELLUM_05 || Code() == Products::PRODUCT_PELLUM_15 ||
           Code() == Products::PRODUCT_PELLUM_25;
}

const clsProduct* ModelCatalogue::FindProduct(const Choices& choices) const
{
    const clsProduct* found = nullptr;
    _tree.FindEnd(choices, [&](const OptionTree::Node& end) {
        // An end that brings its own products is looked up in those, any other in the model's
        // list. The callback returns true only if a product has this id, so an end without one
        // does not count as a hit.
        found = FindIf(end.products ? *end.products : _aryProducts,
                       [&](const clsProduct& product) { return product._strID == end.id; });
        return found != nullptr;
    });
    return found;
}

std::optional<QString> ModelCatalogue::FindPicture(const Choices& choices) const
{
    const clsProduct* product = FindProduct(choices);
    return product ? std::optional(product->_strImage) : std::nullopt;
}

std::vector<const clsAccessoryCategory*>
ModelCatalogue::GetAccessoryCategories(const QString& catalogNumber) const
{
    std::vector<const clsAccessoryCategory*> offered;
    const auto fits = [&](const clsAccessory& accessory) { return accessory.Fits(catalogNumber); };
    for (const clsAccessoryCategory& category : _aryAccessoryCategories) {
        if (!category._blnAdded && std::ranges::any_of(category._aryAccessories, fits))
            offered.push_back(&category);
    }
    return offered;
}

clsAccessoryCategory* ModelCatalogue::GetAccessories(const QString& strName,
                                                     const QString& catalogNumber)
{
    // Finds the category and clears its flags; each flag is then set anew for this number. The
    // caller gets the model's own category, so what it changes there lasts until the flags are
    // reset.
    clsAccessoryCategory* category = ResetAccessoryCompatability(strName);
    if (category) {
        for (clsAccessory& accessory : category->_aryAccessories)
            accessory._blnCompatible = accessory.Fits(catalogNumber);
    }
    return category;
}

clsAccessoryCategory* ModelCatalogue::ResetAccessoryCompatability(const QString& strName)
{
    // The whole name first: one category's name may lie within an earlier one's.
    clsAccessoryCategory* category = FindIf(
        _aryAccessoryCategories, [&](const auto& each) { return each.TileName() == strName; });
    // Now a part of a name is enough: "Cards" finds a category whose tile is "OptionCards". The
    // first in the list wins, and an empty `strName`, which every name contains, gives the first
    // category if no whole name matched.
    if (!category)
        category = FindIf(_aryAccessoryCategories,
                          [&](const auto& each) { return each.TileName().contains(strName); });
    if (category) {
        // Other categories keep the flags of the last time they were opened.
        for (clsAccessory& accessory : category->_aryAccessories)
            accessory._blnCompatible = false;
    }
    return category;
}

// Puts the whole model back to nothing chosen, for categories and accessories alike. Clearing only
// the accessories would leave an added category out of those still on offer.
void ModelCatalogue::ResetAccessories()
{
    for (clsAccessoryCategory& category : _aryAccessoryCategories) {
        category._blnAdded = false;
        for (clsAccessory& accessory : category._aryAccessories)
            accessory._blnAdded = accessory._blnCompatible = false;
    }
}

} // namespace mirelta
