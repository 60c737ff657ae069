#pragma once

#include "platform/core/xml.h"

#include <optional>

namespace mirelta {

struct clsDistibutorProduct {
    QString _strCatalog;
    /// The distributor's own article number.
    QString _strSKU;
    /// The product's key in the distributor's e-catalogue.
    QString _strECatalog;
};

/// A distributor's product list: `Product` elements below a root of any name.
class clsDistributorData {
public:
    explicit clsDistributorData(XmlDocument xmlData) : _xmlData(std::move(xmlData)) {}

    /// The first product whose one catalogue number is exactly this.
    std::optional<clsDistibutorProduct> FindDistributorData(const QString& strCatalog) const;

private:
    XmlDocument _xmlData;
};

} // namespace mirelta
