#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/selection_records.h"

namespace mirelta {

/// A model's selection record in a form that is the same for all models.
struct ConfiguredProduct {
    /// `record` holds its options.
    template <class Record>
    ConfiguredProduct(const ModelCatalogue& catalogue, const Record& record)
        : model(&catalogue), catalogNumber(record._strCatalog), image(record._strImage),
          groups(OptionsOf<Record>::GROUPS), choices(Record::Options(record).value().ToChoices()),
          ampereRating(record._strAmpereRating)
    {
        if constexpr (std::derived_from<Record, DriveEntry>)
            ipRating = record._strIPRating;
        if constexpr (std::derived_from<Record, SoftStartEntry>)
            startStopTime = record._strStartStopTime;
        if constexpr (std::derived_from<Record, CycledSoftStartEntry>)
            startStopPerHour = record._strStartStopPerHour;
    }

    const ModelCatalogue* model;
    QString catalogNumber;
    QString image;
    /// The groups of the model's option record, in its order.
    std::span<const Group> groups;
    Choices choices;
    // The ratings that the model's record has.
    std::optional<QString> ipRating;
    std::optional<QString> ampereRating;
    std::optional<QString> startStopTime;
    std::optional<QString> startStopPerHour;
};

} // namespace mirelta
