/*
 * Joins a model's product data, its option tree and its typed record. Construction reads the tree
 * from the model's element and lays an `OptionTree` over it. A lookup then turns options into
 * `Choices`, asks the catalogue for the product they lead to, and copies its data into a record,
 * which `Describe` can turn into the form common to all models.
 */
#pragma once

#include "catalogue/configured_product.h"

namespace mirelta {

/// The entry of `model` that `choices` lead to, holding those choices as its options.
template <class Record>
std::optional<Record> ResolveRecord(const ModelCatalogue& model, const Choices& choices)
{
    const clsProduct* product = model.FindProduct(choices);
    if (!product)
        return std::nullopt;

    Record record;
    record._strCatalog = product->_strCatalog;
    record._strImage = product->_strImage;
    record._strAmpereRating = product->_strAmpereRating;
    if constexpr (std::derived_from<Record, DriveEntry>)
        record._strIPRating = product->_strIPRating;
    if constexpr (std::derived_from<Record, SoftStartEntry>)
        record._strStartStopTime = product->_strStartStopTime;
    if constexpr (std::derived_from<Record, CycledSoftStartEntry>)
        record._strStartStopPerHour = product->_strStartStopPerHour;
    // Only the groups of the record's own options are kept; answers to other groups are dropped.
    Record::Options(record).emplace(choices);
    return record;
}

/// The catalogue of one model. `Root` is a struct of one list, that of the `Top` level.
template <class Root, class Record, class Top, class... Below>
class Model : public ModelCatalogue {
public:
    using Selections = Record;

    static OptionsOf<Record> OptionsFor(const Choices& choices)
    {
        return OptionsOf<Record>(choices);
    }
    std::optional<Record> Resolve(const Choices& choices) const
    {
        return ResolveRecord<Record>(*this, choices);
    }
    std::optional<Record> FindData(const OptionsOf<Record>& options) const
    {
        return Resolve(options.ToChoices());
    }
    std::optional<ConfiguredProduct> Describe(const Record& record) const
    {
        return ConfiguredProduct(*this, record);
    }

protected:
    using Roots = std::array<Root, 1>;

    Model(const char* name, const XmlList& element)
        : ModelCatalogue(Record::PRODUCT, name, element), _aryRoots{Root{ReadList<Top>(element)}}
    {
        // The tree is set here because its view needs the finished list, and `_aryRoots` is built
        // only after the base.
        const auto& [top] = _aryRoots.front();
        _tree = OptionTree::Over<Top, Below...>(top);
    }

    // The tree refers to the list in here, so the two must stay together.
    const Roots _aryRoots;
};

} // namespace mirelta
