/*
 * Mirrors the nesting of the product file in plain structs that the list reader fills and
 * `OptionTree` walks. A kind names the child kinds it can have in different trees, so one struct
 * serves several models, and lists that a tree does not use stay empty. Both sides work through
 * `Fields`: the reader fills its references in order, while the walk takes the value by position
 * and the child list by type. So the value must come first, and no child type may occur twice in a
 * kind.
 */
#pragma once

#include "catalogue/choices.h"
#include "catalogue/list_reader.h"

namespace mirelta {

// The elements of the product file's option trees. See list_reader.h for what the members mean.

struct clsProduct {
    static constexpr const char* PATH = "ProductInformation/Product";
    // Names go to the fields by position, so a change here needs the same change in `Fields`;
    // swapped entries would still compile and fill the wrong fields.
    static constexpr std::array TEXTS{
        "ID", "Catalog", "Image", "IPRating", "AmpereRating", "StartStopTime", "StartStopPerHour"};
    QString _strID;
    QString _strCatalog;
    QString _strImage;
    QString _strIPRating;
    QString _strAmpereRating;
    QString _strStartStopTime;
    QString _strStartStopPerHour;
    static auto Fields(auto& n)
    {
        return std::tie(n._strID, n._strCatalog, n._strImage, n._strIPRating, n._strAmpereRating,
                        n._strStartStopTime, n._strStartStopPerHour);
    }
};

/// One answer to a group. Its first field is its value. An ID names a product in a model's tree,
/// and a model's display text in a help tree.
template <Group group>
struct OptionNode {
    // Tells the walk which choice to compare the node's value with.
    static constexpr Group GROUP = group;
    // Used from the front, one name for each text field: a kind without `_strID` takes only
    // "Value", and vectors take none.
    static constexpr std::array TEXTS{"Value", "ID"};
};

// Needed for a cycle: an input voltage can hold phases, a phase motor powers, and a motor power
// input voltages. A vector member may name the type before it is complete, and the `Fields`
// templates are instantiated only on use. Reading the cycle ends where the document has no further
// children.
struct clsInputPhase;

struct clsOption : OptionNode<Group::Option> {
    static constexpr const char* PATH = "Options/Option";
    QString _strOption;
    QString _strID;
    // `auto&` serves both uses: a mutable node gives references to fill, a const one gives const
    // references to compare.
    static auto Fields(auto& n) { return std::tie(n._strOption, n._strID); }
};

// The one kind whose lack of children matters to the walk: without options it ends a path itself,
// so a tree may mix functionalities with and without options.
struct clsFunctionality : OptionNode<Group::Functionality> {
    static constexpr const char* PATH = "Functionalities/Functionality";
    QString _strFunctionality;
    QString _strID;
    std::vector<clsOption> _aryOptions;
    static auto Fields(auto& n) { return std::tie(n._strFunctionality, n._strID, n._aryOptions); }
};

struct clsHeatSink : OptionNode<Group::HeatSink> {
    static constexpr const char* PATH = "HeatSinks/HeatSink";
    QString _strHeatSink;
    QString _strID;
    std::vector<clsFunctionality> _aryFunctionalities;
    static auto Fields(auto& n)
    {
        return std::tie(n._strHeatSink, n._strID, n._aryFunctionalities);
    }
};

// Can lead to heat sinks or functionalities, or end a path; the levels given to the tree decide
// which list is followed.
struct clsPowerRating : OptionNode<Group::PowerRating> {
    static constexpr const char* PATH = "PowerRatings/PowerRating";
    QString _strPowerRating;
    QString _strID;
    std::vector<clsFunctionality> _aryFunctionalities;
    std::vector<clsHeatSink> _aryHeatSinks;
    static auto Fields(auto& n)
    {
        return std::tie(n._strPowerRating, n._strID, n._aryFunctionalities, n._aryHeatSinks);
    }
};

// The top level of the drives, where it leads to phases, but the level just above the power
// ratings in the Pellum trees.
struct clsInputVoltage : OptionNode<Group::InputVoltage> {
    static constexpr const char* PATH = "InputVoltages/InputVoltage";
    QString _strInputVoltage;
    std::vector<clsPowerRating> _aryPowerRatings;
    std::vector<clsInputPhase> _aryInputPhases;
    static auto Fields(auto& n)
    {
        return std::tie(n._strInputVoltage, n._aryPowerRatings, n._aryInputPhases);
    }
};

struct clsApplicationType : OptionNode<Group::ApplicationType> {
    static constexpr const char* PATH = "ApplicationTypes/ApplicationType";
    QString _strApplicationType;
    std::vector<clsInputVoltage> _aryInputVoltages;
    std::vector<clsFunctionality> _aryFunctionalities;
    static auto Fields(auto& n)
    {
        return std::tie(n._strApplicationType, n._aryInputVoltages, n._aryFunctionalities);
    }
};

// The trees part here: clsPellum15s goes on to input voltages, clsPellum25s to application types,
// and `DriveModel` to power ratings.
struct clsMotorPower : OptionNode<Group::MotorPower> {
    static constexpr const char* PATH = "MotorPowers/MotorPower";
    QString _strMotorPower;
    std::vector<clsInputVoltage> _aryInputVoltages;
    std::vector<clsApplicationType> _aryApplicationTypes;
    std::vector<clsPowerRating> _aryPowerRatings;
    static auto Fields(auto& n)
    {
        return std::tie(n._strMotorPower, n._aryInputVoltages, n._aryApplicationTypes,
                        n._aryPowerRatings);
    }
};

struct clsApplication : OptionNode<Group::Application> {
    static constexpr const char* PATH = "Applications/Application";
    QString _strApplication;
    std::vector<clsMotorPower> _aryMotorPowers;
    static auto Fields(auto& n) { return std::tie(n._strApplication, n._aryMotorPowers); }
};

struct clsControlVoltage : OptionNode<Group::ControlVoltage> {
    static constexpr const char* PATH = "ControlVoltages/ControlVoltage";
    QString _strControlVoltage;
    std::vector<clsMotorPower> _aryMotorPowers;
    static auto Fields(auto& n) { return std::tie(n._strControlVoltage, n._aryMotorPowers); }
};

struct clsCorvanULineSupport : OptionNode<Group::CorvanULineSupport> {
    static constexpr const char* PATH = "CorvanULineSupports/CorvanULineSupport";
    QString _strCorvanULineSupport;
    std::vector<clsControlVoltage> _aryControlVoltages;
    static auto Fields(auto& n)
    {
        return std::tie(n._strCorvanULineSupport, n._aryControlVoltages);
    }
};

struct clsInputPhase : OptionNode<Group::InputPhase> {
    static constexpr const char* PATH = "InputPhases/InputPhase";
    QString _strInputPhase;
    std::vector<clsMotorPower> _aryMotorPowers;
    std::vector<clsCorvanULineSupport> _aryCorvanULineSupports;
    std::vector<clsApplication> _aryApplications;
    static auto Fields(auto& n)
    {
        return std::tie(n._strInputPhase, n._aryMotorPowers, n._aryCorvanULineSupports,
                        n._aryApplications);
    }
};

struct clsStartType : OptionNode<Group::StartType> {
    static constexpr const char* PATH = "StartTypes/StartType";
    QString _strStartType;
    std::vector<clsInputPhase> _aryInputPhases;
    // Not a level of the tree but the products for the paths below: the walk hands this list down
    // to the nodes under the start type, so the end of a path still knows it.
    std::vector<clsProduct> _aryProducts;
    static auto Fields(auto& n)
    {
        return std::tie(n._strStartType, n._aryInputPhases, n._aryProducts);
    }
};

struct clsControlPowerSupply : OptionNode<Group::ControlPowerSupply> {
    static constexpr const char* PATH = "ControlPowerSupplies/ControlPowerSupply";
    QString _strControlPowerSupply;
    std::vector<clsInputPhase> _aryInputPhases;
    std::vector<clsProduct> _aryProducts;
    static auto Fields(auto& n)
    {
        return std::tie(n._strControlPowerSupply, n._aryInputPhases, n._aryProducts);
    }
};

// This reader and those below take wrapper elements and so use only the second half of `PATH`: in
// "Options/Option" the slash has index 7, and the part from 8 on, "Option", is looked up.
struct clsOptions : ListReader<clsOption> {
    auto GetOptions() const { return Read(); }
};
struct clsFunctionalities : ListReader<clsFunctionality> {
    auto GetFunctionalities() const { return Read(); }
};
struct clsHeatSinks : ListReader<clsHeatSink> {
    auto GetHeatSinks() const { return Read(); }
};
struct clsPowerRatings : ListReader<clsPowerRating> {
    auto GetPowerRatings() const { return Read(); }
};
struct clsInputVoltages : ListReader<clsInputVoltage> {
    auto GetInputVoltages() const { return Read(); }
};
struct clsApplicationTypes : ListReader<clsApplicationType> {
    auto GetApplicationTypes() const { return Read(); }
};
struct clsMotorPowers : ListReader<clsMotorPower> {
    auto GetMotorPowers() const { return Read(); }
};
struct clsApplications : ListReader<clsApplication> {
    auto GetApplications() const { return Read(); }
};
struct clsControlVoltages : ListReader<clsControlVoltage> {
    auto GetControlVoltages() const { return Read(); }
};
struct clsCorvanULineSupports : ListReader<clsCorvanULineSupport> {
    auto GetCorvanULineSupports() const { return Read(); }
};
struct clsInputPhases : ListReader<clsInputPhase> {
    auto GetInputPhases() const { return Read(); }
};
struct clsStartTypes : ListReader<clsStartType> {
    auto GetStartTypes() const { return Read(); }
};
struct clsControlPowerSupplies : ListReader<clsControlPowerSupply> {
    auto GetControlPowerSupplies() const { return Read(); }
};
struct clsProducts : ListReader<clsProduct> {
    auto GetProducts() const { return Read(); }
};

} // namespace mirelta
