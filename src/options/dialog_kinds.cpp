/*
 * Describes the options dialogs as data. An array per dialog lists its groups from top to bottom
 * with their control kind and their heights in radio rows, and a last table ties each array to a
 * category or product code. A caller starts with the lookup by code and reaches the rest through
 * the entry it gets. Rows refer to the shared names, and entries to the arrays, without copying
 * them, so all of these tables must keep static storage.
 */
#include "options/dialog_kinds.h"

#include "catalogue/codes.h"

#include <algorithm>

namespace mirelta {

namespace {

constexpr auto Radios = GroupRow::Radios;
constexpr auto Combo = GroupRow::Combo;
constexpr auto Text = GroupRow::Text;

// clang-format off
constexpr GroupNames
    SELECTION_TYPE  {Group::SelectionType, "gbxSelectionType", "SelectionTypeGroupText", "SelectionTypeGroup"},
    START_TYPE      {Group::StartType, "gbxStartType", "StartTypeGroupText", "StartTypeGroup"},
    CONTROL_SUPPLY  {Group::ControlPowerSupply, "gbxControlPowerSupply", "ControlVoltageGroupText", "ControlPowerSupplyGroup"},
    INPUT_VOLTAGE   {Group::InputVoltage, "gbxInputVoltage", "InputVoltageGroupText", "InputVoltageGroup", "cboInputVoltages"},
    INPUT_PHASE     {Group::InputPhase, "gbxInputPhase", "InputPhaseGroupText", "InputPhaseGroup", "cboInputPhases"},
    SUPPLY_PHASE    {Group::InputPhase, "gbxPowerSupplyPhase", "PowerSupplyPhaseGroupText", "InputPhaseGroup"},
    LINE_SUPPORT    {Group::CorvanULineSupport, "gbxCorvanULineSupport", "CorvanULineSupportGroupText", "CorvanULineSupportGroup", "", true},
    CONTROL_VOLTAGE {Group::ControlVoltage, "gbxControlVoltage", "ControlVoltageGroupText", "ControlVoltageGroup"},
    APPLICATION     {Group::Application, "gbxApplication", "ApplicationGroupText", "", "cboApplications"},
    APPLICATION_TYPE{Group::ApplicationType, "gbxApplicationType", "ApplicationTypeGroupText", "ApplicationTypeGroup", "", true},
    MOTOR_POWER     {Group::MotorPower, "gbxMotorPower", "MotorPowerGroupText", "MotorPowerGroup", "", true},
    POWER_RATING    {Group::PowerRating, "gbxPowerRange", "PowerRatingGroupText", "", "cboPowerRatings"},
    POWER_RANGE     {Group::PowerRating, "gbxPowerRange", "PowerRangeGroupText", "PowerRangeGroup"},
    HEAT_SINK       {Group::HeatSink, "gbxHeatSink", "HeatSinkGroupText", "HeatSinkGroup"},
    FUNCTIONALITY   {Group::Functionality, "gbxFunctionality", "FunctionalityGroupText", "FunctionalityGroup", "FunctionalityGroup"},
    OPTION          {Group::Option, "gbxOption", "OptionGroupText", "OptionGroup"},
    INFORMATION     {Group::ProductInformation, "gbxProductInformation", "ProductInformationText", "", "txtProductInformation"};

// SUPPLY_PHASE stands for the same group as INPUT_PHASE, and POWER_RANGE for the same as
// POWER_RATING, under other headings. The last row is laid out five radio rows high; its 0 makes
// it as high as its controls after a rebuild.
constexpr GroupRow SOFT_START[] = {
    {SELECTION_TYPE, Radios},
    {SUPPLY_PHASE,   Radios, 2},
    {MOTOR_POWER,    Radios},
    {POWER_RANGE,    Radios, 5, 0},
};

// FUNCTIONALITY is a set of radio buttons here and a combo box in the next table, so its names
// fill in both a radio group and a control. POWER_RATING has no radio group and would need one
// before it could become Radios. The lone 3 of INPUT_PHASE sets all three heights, because each
// later height defaults to the one before it.
constexpr GroupRow VARIABLE_TORQUE[] = {
    {SELECTION_TYPE, Radios},
    {INPUT_VOLTAGE,  Radios},
    {INPUT_PHASE,    Radios, 3},
    {MOTOR_POWER,    Radios},
    {POWER_RATING,   Combo},
    {FUNCTIONALITY,  Radios, 2},
};

constexpr GroupRow CONSTANT_TORQUE[] = {
    {SELECTION_TYPE, Radios},
    {INPUT_VOLTAGE,  Combo},
    {INPUT_PHASE,    Combo},
    {MOTOR_POWER,    Radios},
    {POWER_RATING,   Combo},
    {HEAT_SINK,      Radios, 2, 2, 3}, // a model hides the next group, and takes a row of its room
    {FUNCTIONALITY,  Combo},
    {OPTION,         Radios, 2},
};

constexpr GroupRow PROCESS[] = {
    {SELECTION_TYPE, Radios},
    {INPUT_VOLTAGE,  Combo},
    {INPUT_PHASE,    Combo},
    {APPLICATION,    Combo},
    {MOTOR_POWER,    Radios},
    {POWER_RATING,   Combo},
};

// LINE_SUPPORT and CONTROL_VOLTAGE are first as high as their controls, then two radio rows high
// after a rebuild, also after one from a model's tree, since the third height follows the second.
// The INFORMATION row relies on the text key and the height of 50 in this dialog's entry below.
constexpr GroupRow PELLUM_05[] = {
    {START_TYPE,      Radios},
    {INPUT_PHASE,     Radios, 2},
    {LINE_SUPPORT,    Radios, 0, 2},
    {CONTROL_VOLTAGE, Radios, 0, 2},
    {MOTOR_POWER,     Radios},
    {INPUT_VOLTAGE,   Radios, 3},
    {POWER_RATING,    Combo},
    {INFORMATION,     Text},
};

constexpr GroupRow PELLUM_15[] = {
    {CONTROL_SUPPLY, Radios},
    {INPUT_PHASE,    Radios, 2},
    {MOTOR_POWER,    Radios},
    {INPUT_VOLTAGE,  Radios},
    {POWER_RATING,   Combo},
    {INFORMATION,    Text},
};

constexpr GroupRow PELLUM_25[] = {
    {CONTROL_SUPPLY,   Radios},
    {INPUT_PHASE,      Radios, 2},
    {MOTOR_POWER,      Radios},
    {APPLICATION_TYPE, Radios},
    {INPUT_VOLTAGE,    Combo},
    {POWER_RATING,     Combo},
    {INFORMATION,      Text},
};
// clang-format on

constexpr DialogKind KINDS[] = {
    {Categories::CATEGORY_SOFT_START, SOFT_START},
    {Categories::CATEGORY_VARIABLE_TORQUE_DRIVES, VARIABLE_TORQUE},
    {Categories::CATEGORY_CONSTANT_TORQUE_DRIVES, CONSTANT_TORQUE},
    {Categories::CATEGORY_PROCESS_DRIVES, PROCESS},
    {Products::PRODUCT_PELLUM_05, PELLUM_05, "Pellum05ProductInformationText", 50},
    {Products::PRODUCT_PELLUM_15, PELLUM_15, "Pellum15ProductInformationText", 160},
    {Products::PRODUCT_PELLUM_25, PELLUM_25, "Pellum25ProductInformationText", 125},
};

} // namespace

// The result points into the static table: it stays valid for the whole run and must not be
// deleted.
const DialogKind* DialogKind::Find(int type)
{
    const DialogKind* found = std::ranges::find(KINDS, type, &DialogKind::type);
    return found == std::end(KINDS) ? nullptr : found;
}

} // namespace mirelta
