#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace mirelta {

/// A line of the parts list: a product, an accessory, or a detail below an expanded product.
/// Products and accessories are the parent rows; only they can be ordered.
struct PartsRow {
    static constexpr int DATA_TYPE_PARENT = 1;
    static constexpr int DATA_TYPE_DETAIL = 2;
    static constexpr const char* ROW_COLOR_DEFAULT = "Default";
    static constexpr const char* ROW_TYPE_NONE = "None";

    struct Detail {
        QString label;
        QString data;

        bool operator==(const Detail&) const = default;
    };

    QString Description;
    QString ImagePath;
    /// The category's text, on an accessory row.
    QString Category;
    /// On a parent row, link markup around the number; "*" for a part that the distributor lacks.
    QString Catalog;
    /// At least 1 on a parent row, none on a detail row.
    std::optional<qint64> Quantity;
    // These four are only carried along, for the saved-state file.
    bool Complete = false;
    QString CompleteCatalog;
    QString rowColor = ROW_COLOR_DEFAULT;
    QString rowType = ROW_TYPE_NONE;
    int dataType = DATA_TYPE_PARENT;
    bool Expandable = false;
    /// Its detail rows stand right below it.
    bool Expand = false;
    std::vector<Detail> Details;
    bool AddToQuote = false;

    bool IsParent() const { return dataType == DATA_TYPE_PARENT; }
    bool IsDetail() const { return dataType == DATA_TYPE_DETAIL; }
    QString QuantityText() const { return Quantity ? QString::number(*Quantity) : QString(); }
    /// The address of the product page; empty if `Catalog` is no link.
    QString Address() const;

    bool operator==(const PartsRow&) const = default;
};

using PartsRows = std::vector<PartsRow>;

/// The number that a row's link shows. A text that is no link is returned as it is.
QString ExtractCatalogNumber(const QString& strLink);

} // namespace mirelta
