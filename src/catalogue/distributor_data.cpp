/*
 * Searches the product list from its start at every call, without an index.
 */
#include "catalogue/distributor_data.h"

namespace mirelta {

std::optional<clsDistibutorProduct>
clsDistributorData::FindDistributorData(const QString& strCatalog) const
{
    for (const XmlElement& product : _xmlData.Root().All("Product")) {
        // A product with two `Catalog` elements is passed over even if one of them matches.
        const XmlList numbers = product.All("Catalog");
        if (numbers.size() == 1 && numbers.front().Text() == strCatalog)
            return clsDistibutorProduct{strCatalog, product.Text("SKU"), product.Text("eCatalog")};
    }
    return std::nullopt;
}

} // namespace mirelta
