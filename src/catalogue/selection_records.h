/*
 * Holds what a set of choices has resolved to, as plain records that generic code can walk without
 * knowing the concrete type. Entry structs carry the texts, and the selection records built on
 * them add the chosen options and, for a drive category, an optional record for each of its
 * models. Fields, Options and Models hand out references into the record passed in, so they serve
 * for reading and for writing. WithModelRecord uses Models to get from a product code to the
 * matching field.
 */
#pragma once

#include "catalogue/option_records.h"

#include <optional>

namespace mirelta {

// A selection record is the catalogue entry that some choices resolve to, with those choices.
// `Fields` gives an entry's texts in the order of the saved-state file, where the fields of its
// `Options` follow them.

struct ProcessEntry {
    QString _strCatalog;
    QString _strImage;
    QString _strAmpereRating;

    // A const record is accepted too, and the tuple then holds const references. The tuple must
    // not outlive the record.
    static auto Fields(auto& r) { return std::tie(r._strCatalog, r._strImage, r._strAmpereRating); }
};

struct DriveEntry {
    QString _strCatalog;
    QString _strImage;
    QString _strLink;
    QString _strMobileLink;
    QString _strIPRating;
    QString _strAmpereRating;

    static auto Fields(auto& r)
    {
        return std::tie(r._strCatalog, r._strImage, r._strLink, r._strMobileLink, r._strIPRating,
                        r._strAmpereRating);
    }
};

struct SoftStartEntry : DriveEntry {
    QString _strStartStopTime;

    static auto Fields(auto& r)
    {
        // The base has to be named, as this Fields hides the inherited one. tuple_cat keeps the
        // elements as references.
        return std::tuple_cat(DriveEntry::Fields(r), std::tie(r._strStartStopTime));
    }
};

struct CycledSoftStartEntry : SoftStartEntry {
    QString _strStartStopPerHour;

    static auto Fields(auto& r)
    {
        // Eight texts in all: the six of a drive, the start-stop time, and this one last.
        return std::tuple_cat(SoftStartEntry::Fields(r), std::tie(r._strStartStopPerHour));
    }
};

struct clsPellum05Selections : CycledSoftStartEntry {
    static constexpr int PRODUCT = Products::PRODUCT_PELLUM_05;
    // Empty until options are stored here. The inherited Fields covers the texts alone and leaves
    // the options out.
    std::optional<clsPellum05Options> _clsPellum05Options;
    static auto& Options(auto& record) { return record._clsPellum05Options; }
};

struct clsPellum15Selections : CycledSoftStartEntry {
    static constexpr int PRODUCT = Products::PRODUCT_PELLUM_15;
    std::optional<clsPellum15Options> _clsPellum15Options;
    static auto& Options(auto& record) { return record._clsPellum15Options; }
};

struct clsPellum25Selections : SoftStartEntry {
    static constexpr int PRODUCT = Products::PRODUCT_PELLUM_25;
    std::optional<clsPellum25Options> _clsPellum25Options;
    static auto& Options(auto& record) { return record._clsPellum25Options; }
};

struct clsKendro10Selections : DriveEntry {
    // WithModelRecord compares this code with the one it is given, so it has to differ from those
    // of the other models in the same Models.
    static constexpr int PRODUCT = Products::PRODUCT_KENDRO_10;
    std::optional<clsKendro10Options> _clsKendro10Options;
    static auto& Options(auto& record) { return record._clsKendro10Options; }
};

struct clsKendro20Selections : DriveEntry {
    static constexpr int PRODUCT = Products::PRODUCT_KENDRO_20;
    std::optional<clsKendro20Options> _clsKendro20Options;
    static auto& Options(auto& record) { return record._clsKendro20Options; }
};

struct clsKendro30Selections : DriveEntry {
    static constexpr int PRODUCT = Products::PRODUCT_KENDRO_30;
    std::optional<clsKendro30Options> _clsKendro30Options;
    static auto& Options(auto& record) { return record._clsKendro30Options; }
};

struct clsKendro40Selections : DriveEntry {
    static constexpr int PRODUCT = Products::PRODUCT_KENDRO_40;
    std::optional<clsKendro40Options> _clsKendro40Options;
    static auto& Options(auto& record) { return record._clsKendro40Options; }
};

struct clsKendro50Selections : DriveEntry {
    static constexpr int PRODUCT = Products::PRODUCT_KENDRO_50;
    std::optional<clsKendro50Options> _clsKendro50Options;
    static auto& Options(auto& record) { return record._clsKendro50Options; }
};

struct clsKendro60Selections : DriveEntry {
    static constexpr int PRODUCT = Products::PRODUCT_KENDRO_60;
    std::optional<clsKendro60Options> _clsKendro60Options;
    static auto& Options(auto& record) { return record._clsKendro60Options; }
};

struct clsKendro70Selections : ProcessEntry {
    static constexpr int PRODUCT = Products::PRODUCT_KENDRO_70;
    std::optional<clsKendro70Options> _clsKendro70Options;
    static auto& Options(auto& record) { return record._clsKendro70Options; }
};

// The entry and options here are the category's own. The model records beside them are independent
// optionals, each of which may be empty.
struct clsVariableTorqueDriveSelections : DriveEntry {
    std::optional<clsVariableTorqueDriveOptions> _clsVariableTorqueDriveOptions;
    std::optional<clsKendro20Selections> _clsKendro20Selections;
    std::optional<clsKendro50Selections> _clsKendro50Selections;

    static auto& Options(auto& record) { return record._clsVariableTorqueDriveOptions; }
    static auto Models(auto& record)
    {
        // WithModelRecord searches this tuple, so a model with a field above but no place here
        // would not be found.
        return std::tie(record._clsKendro20Selections, record._clsKendro50Selections);
    }
};

struct clsConstantTorqueDriveSelections : DriveEntry {
    std::optional<clsConstantTorqueDriveOptions> _clsConstantTorqueDriveOptions;
    std::optional<clsKendro10Selections> _clsKendro10Selections;
    std::optional<clsKendro30Selections> _clsKendro30Selections;
    std::optional<clsKendro40Selections> _clsKendro40Selections;
    std::optional<clsKendro60Selections> _clsKendro60Selections;

    static auto& Options(auto& record) { return record._clsConstantTorqueDriveOptions; }
    static auto Models(auto& record)
    {
        return std::tie(record._clsKendro10Selections, record._clsKendro30Selections,
                        record._clsKendro40Selections, record._clsKendro60Selections);
    }
};

struct clsProcessDriveSelections : ProcessEntry {
    std::optional<clsProcessDriveOptions> _clsProcessDriveOptions;
    std::optional<clsKendro70Selections> _clsKendro70Selections;

    static auto& Options(auto& record) { return record._clsProcessDriveOptions; }
    static auto Models(auto& record) { return std::tie(record._clsKendro70Selections); }
};

/// The outcome of the first soft-starter dialog, which determines a model and no entry yet.
struct clsSoftStartSelections {
    // This record has no base and no Models, so it carries no texts and is not a
    // DriveCategoryRecord.
    std::optional<clsPellum05Selections> _clsPellum05Selections;
    std::optional<clsPellum15Selections> _clsPellum15Selections;
    std::optional<clsPellum25Selections> _clsPellum25Selections;
    std::optional<clsSoftStartOptions> _clsSoftStartOptions;

    static auto& Options(auto& record) { return record._clsSoftStartOptions; }
};

// Takes the return type of Options, drops the reference and yields the type inside the optional:
// clsKendro20Selections gives clsKendro20Options.
template <class Record>
using OptionsOf = typename std::remove_reference_t<decltype(Record::Options(
    std::declval<Record&>()))>::value_type;

/// The record of a drive category, which holds that of one of its models.
template <class Record>
concept DriveCategoryRecord = requires(Record record)
{
    Record::Models(record);
};

/// Calls `use` with the field of a drive category's record that belongs to the model `product`.
/// False if the category has no such model.
template <class Record, class Use>
bool WithModelRecord(Record& record, int product, Use use)
{
    const auto offer = [&](auto& field) {
        // The code comes from the type of the field and not from its content, so an empty optional
        // can be found and then filled.
        const bool wanted =
            std::remove_reference_t<decltype(field)>::value_type::PRODUCT == product;
        // This is an ordinary run-time test, so the callable has to compile for the field type of
        // each model in the category.
        if (wanted)
            use(field);
        return wanted;
    };
    // The fold stops at the first match. In a variable torque record, PRODUCT_KENDRO_50 is refused
    // by the first field and accepted by the second; PRODUCT_KENDRO_10 is refused by both, and the
    // result is false.
    return std::apply([&](auto&... fields) { return (offer(fields) || ...); },
                      Record::Models(record));
}

} // namespace mirelta
