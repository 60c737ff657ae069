/*
 * Gives each dialog a typed record of its answers, composed by inheritance from one pair of fields
 * for each group. `Choices` is the form they have in common: a record takes its own groups out of
 * it, and `ToChoices` puts them back. That exchange goes by group, whereas `GROUPS` and `Fields`
 * follow the order of the pairs. So inserting or swapping a pair changes the file format even
 * though lookups still work.
 */
#pragma once

#include "catalogue/choices.h"
#include "catalogue/codes.h"

#include <concepts>
#include <tuple>
#include <type_traits>

namespace mirelta {

/// The two fields that a record has for one group: the chosen value and the group's caption.
namespace answer {

template <Group group>
struct Answers {
    // Ties the fields to their group, so that generic code needs no field names. Those names
    // differ from pair to pair because a record inherits several pairs at once.
    static constexpr Group GROUP = group;
};

// clang-format off
struct SelectionType : Answers<Group::SelectionType> { QString _strSelectionType, _strSelectionTypeDescription; };
struct StartType : Answers<Group::StartType> { QString _strStartType, _strStartTypeDescription; };
struct ControlPowerSupply : Answers<Group::ControlPowerSupply> { QString _strControlPowerSupply, _strControlPowerSupplyDescription; };
struct InputVoltage : Answers<Group::InputVoltage> { QString _strInputVoltage, _strInputVoltageDescription; };
struct InputPhase : Answers<Group::InputPhase> { QString _strInputPhase, _strInputPhaseDescription; };
struct CorvanULineSupport : Answers<Group::CorvanULineSupport> { QString _strCorvanULineSupport, _strCorvanULineSupportDescription; };
struct ControlVoltage : Answers<Group::ControlVoltage> { QString _strControlVoltage, _strControlVoltageDescription; };
struct Application : Answers<Group::Application> { QString _strApplication, _strApplicationDescription; };
struct ApplicationType : Answers<Group::ApplicationType> { QString _strApplicationType, _strApplicationTypeDescription; };
struct MotorPower : Answers<Group::MotorPower> { QString _strMotorPower, _strMotorPowerDescription; };
struct PowerRating : Answers<Group::PowerRating> { QString _strPowerRating, _strPowerRatingDescription; };
// Answers the same group as `PowerRating` under other field names. A record should not hold both:
// in `ToChoices` the later pair would overwrite the earlier.
struct PowerRange : Answers<Group::PowerRating> { QString _strPowerRange, _strPowerRangeDescription; };
struct HeatSink : Answers<Group::HeatSink> { QString _strHeatSink, _strHeatSinkDescription; };
struct Functionality : Answers<Group::Functionality> { QString _strFunctionality, _strFunctionalityDescription; };
struct Options : Answers<Group::Option> { QString _strOptions, _strOptionsDescription; };
// clang-format on

} // namespace answer

/// What the user chose in an options dialog. The order of `Pairs` is the order of the fields in the
/// saved-state file.
template <class... Pairs>
struct OptionRecord : Pairs... {
    static constexpr std::array GROUPS{Pairs::GROUP...};

    OptionRecord() = default;
    // The `{}` initializes the empty `Answers` base, which comes before the pair's own two fields.
    // Groups that were not asked give empty strings.
    explicit OptionRecord(const Choices& choices)
        : Pairs{{}, choices[Pairs::GROUP].value, choices[Pairs::GROUP].caption}...
    {
    }

    /// Value, caption, value, caption and so on.
    template <std::convertible_to<QString>... Texts>
    requires(sizeof...(Texts) == 2 * sizeof...(Pairs)) explicit OptionRecord(const Texts&... texts)
    {
        // Assigns through the references in file order. A record of four pairs, such as
        // clsKendro20Options, takes eight texts; with any other number this constructor does not
        // apply.
        Fields(*this) = std::tuple(QString(texts)...);
    }

    Choices ToChoices() const
    {
        // Groups without a pair here stay empty, so going from `Choices` to a record and back
        // keeps only the record's own groups.
        Choices choices;
        ((std::tie(choices[Pairs::GROUP].value, choices[Pairs::GROUP].caption) =
              FieldsOf<Pairs>(*this)),
         ...);
        return choices;
    }

    /// References to all fields, in file order.
    static auto Fields(auto& record) { return std::tuple_cat(FieldsOf<Pairs>(record)...); }

private:
    template <class Pair, class Record>
    static auto FieldsOf(Record& record)
    {
        // Converts to the pair's base and keeps the record's constness, so that a const record
        // yields const references.
        std::conditional_t<std::is_const_v<Record>, const Pair, Pair>& pair = record;
        // Binds by position, so a pair must have exactly two fields, the value first. The
        // references lead into the record itself and stay valid after the return.
        auto& [value, caption] = pair;
        return std::tie(value, caption);
    }
};

/// The choices of a category's dialog, and the model that they determine.
template <class... Pairs>
struct CategoryOptionRecord : OptionRecord<answer::SelectionType, Pairs...> {
    using Base = OptionRecord<answer::SelectionType, Pairs...>;
    using Base::Base;

    // Not part of `Choices`: the inherited constructors and `ToChoices` do not carry it, so it
    // stays PRODUCT_NONE until it is set separately.
    int _intProduct = Products::PRODUCT_NONE;

    // Hides the base's function to put the product number last. clsSoftStartOptions has four
    // pairs, selection type included, and so nine fields.
    static auto Fields(auto& record)
    {
        return std::tuple_cat(Base::Fields(record), std::tie(record._intProduct));
    }
};

using clsPellum05Options =
    OptionRecord<answer::StartType, answer::InputPhase, answer::CorvanULineSupport,
                 answer::ControlVoltage, answer::MotorPower, answer::InputVoltage,
                 answer::PowerRating>;
using clsPellum15Options =
    OptionRecord<answer::ControlPowerSupply, answer::InputPhase, answer::MotorPower,
                 answer::InputVoltage, answer::PowerRating>;
using clsPellum25Options =
    OptionRecord<answer::ControlPowerSupply, answer::InputPhase, answer::MotorPower,
                 answer::ApplicationType, answer::InputVoltage, answer::PowerRating>;

using clsKendro10Options = OptionRecord<answer::InputVoltage, answer::InputPhase,
                                        answer::MotorPower, answer::PowerRating, answer::HeatSink>;
using clsKendro20Options =
    OptionRecord<answer::InputVoltage, answer::InputPhase, answer::MotorPower, answer::PowerRating>;
using clsKendro30Options = clsKendro20Options;
using clsKendro40Options = clsKendro20Options;
using clsKendro50Options = clsKendro20Options;
using clsKendro60Options = clsKendro20Options;
using clsKendro70Options =
    OptionRecord<answer::InputVoltage, answer::InputPhase, answer::Application, answer::MotorPower,
                 answer::PowerRating>;

using clsSoftStartOptions =
    CategoryOptionRecord<answer::InputPhase, answer::MotorPower, answer::PowerRange>;
using clsVariableTorqueDriveOptions =
    CategoryOptionRecord<answer::InputVoltage, answer::InputPhase, answer::MotorPower,
                         answer::PowerRating, answer::Functionality>;
using clsConstantTorqueDriveOptions =
    CategoryOptionRecord<answer::InputVoltage, answer::InputPhase, answer::MotorPower,
                         answer::PowerRating, answer::HeatSink, answer::Functionality,
                         answer::Options>;
using clsProcessDriveOptions =
    CategoryOptionRecord<answer::InputVoltage, answer::InputPhase, answer::Application,
                         answer::MotorPower, answer::PowerRating, answer::Functionality,
                         answer::Options>;

} // namespace mirelta
