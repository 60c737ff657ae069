/*
 * Holds the table of drives and works out which motors a drive covers and which product results.
 * DriveCategories builds the table anew on each call from the three model lists. ProductFor does
 * not check the range, so callers ask Covers first; it then derives the catalogue number, the
 * current and, from that current, the frame.
 */
#include "drive_models.h"

#include <algorithm>
#include <cmath>

namespace mirelta::sample {
namespace {

// Heat sinks are matched by this text between a category's help answers and its models, so both
// sides must use the same constant.
constexpr auto STANDARD_HEAT_SINK = "Standard heat sink";
constexpr auto BASE_PLATE = "Base plate";
// Shared by two models, which puts them in one Functionality branch, where `option` tells them
// apart.
constexpr auto NETWORKED_MACHINES = "Networked machines";

constexpr double CURRENT_MARGIN = 1.08;

/// A drive always feeds a three-phase motor, and doubles a 115 V supply to do so.
double RatedAmps(Supply supply, const Motor& motor)
{
    // The phase count is fixed at 3, so a 230 V single-phase supply gives the same current as a
    // three-phase one, and 115 V is looked up as 230 V.
    const double amps = FullLoadAmps(motor, {std::max(supply.volts, 230), 3}) * CURRENT_MARGIN;
    // One decimal below 20 A, whole amperes from there: 10.37 becomes 10.4 and 30.24 becomes 30.
    return amps < 20 ? std::round(amps * 10) / 10 : std::round(amps);
}

std::vector<DriveModel> VariableTorqueModels()
{
    return {
        {.name = "Kendro 20",
         .prefix = "KD20",
         .ipRating = "IP21",
         .frameLimits = {17, 60},
         .ranges = {{{230, 3}, 1, 40}, {{460, 3}, 1, 100}, {{575, 3}, 2, 100}},
         .functionality = "Fans and pumps"},
        {.name = "Kendro 50",
         .prefix = "KD50",
         .ipRating = "IP21",
         .frameLimits = {12, 110},
         .ranges = {{{230, 3}, 1, 125}, {{230, 1}, 1, 10}, {{460, 3}, 1, 500}, {{575, 3}, 3, 300}},
         .functionality = "Building automation"},
    };
}

std::vector<DriveModel> ConstantTorqueModels()
{
    // The standard heat sink of Kendro 10 reaches 5 HP, the top of its largest range. If a range
    // went higher, the motors above would be covered yet get no path.
    return {
        {.name = "Kendro 10",
         .prefix = "KD10",
         .ipRating = "IP20",
         .frameLimits = {4, 8},
         .ranges = {{{115, 1}, 0.25, 1}, {{230, 3}, 0.25, 5}, {{230, 1}, 0.25, 3}},
         .functionality = "Simple machines",
         .heatSinks = {{STANDARD_HEAT_SINK, "H", 5},
                       {BASE_PLATE, "P", 2},
                       {"Through-panel flange", "F", 3}}},
        {.name = "Kendro 30",
         .prefix = "KD30",
         .ipRating = "IP20",
         .frameLimits = {6, 17},
         .ranges = {{{230, 3}, 0.25, 20},
                    {{230, 1}, 0.25, 3},
                    {{380, 3}, 0.5, 20},
                    {{460, 3}, 0.5, 20},
                    {{575, 3}, 1, 20}},
         .functionality = NETWORKED_MACHINES,
         .option = "Compact format"},
        {.name = "Kendro 40",
         .prefix = "KD40",
         .ipRating = "IP20",
         .frameLimits = {6, 17},
         .ranges = {{{230, 3}, 0.25, 10},
                    {{230, 1}, 0.25, 3},
                    {{380, 3}, 0.5, 20},
                    {{460, 3}, 0.5, 20},
                    {{575, 3}, 1, 20}},
         .functionality = NETWORKED_MACHINES,
         .option = "Book format with safe torque off"},
        {.name = "Kendro 60",
         .prefix = "KD60",
         .ipRating = "IP20",
         .frameLimits = {17, 110},
         .ranges = {{{230, 3}, 0.5, 100},
                    {{230, 1}, 0.5, 7.5},
                    {{380, 3}, 1, 400},
                    {{460, 3}, 1, 500},
                    {{575, 3}, 2, 300}},
         .functionality = "High-performance motion"},
    };
}

std::vector<DriveModel> ProcessModels()
{
    // `functionality` stays empty, so the help tree gets no answer for this model.
    return {
        {.name = "Kendro 70",
         .prefix = "KD70",
         .ipRating = "IP55",
         .frameLimits = {30, 170},
         .ranges = {{{230, 3}, 1, 100}, {{380, 3}, 1, 600}, {{460, 3}, 1, 700}, {{575, 3}, 3, 500}},
         .applications = {{"Normal duty", 0}, {"Heavy duty", 1}}},
    };
}

} // namespace

bool DriveModel::Covers(Supply supply, const Motor& motor) const
{
    // Only the first range of a supply counts, so list each supply once per model. Both limits are
    // included.
    const auto range = std::ranges::find(ranges, supply, &DriveRange::supply);
    return range != ranges.end() && motor.horsepower >= range->smallest &&
           motor.horsepower <= range->largest;
}

// Volts are divided as integers (115 gives 1, 575 gives 5) and the power is cut to tenths of a
// horsepower, so 0.25 HP ends in 0002. Link takes equal numbers for one product, so motors must
// differ in their tenths.
Product DriveModel::ProductFor(Supply supply, const Motor& motor) const
{
    // KD50-4T-0100 is a 460 V three-phase Kendro 50 of 10.0 HP.
    const QString catalog = QString("%1-%2%3-%4")
                                .arg(prefix)
                                .arg(supply.volts / 100)
                                .arg(supply.phases == 1 ? 'S' : 'T')
                                .arg(static_cast<int>(motor.horsepower * 10), 4, 10, QChar('0'));
    const double amps = RatedAmps(supply, motor);
    return {catalog, amps, FrameFor(amps, frameLimits), ipRating, supply.phases};
}

std::vector<DriveCategory> DriveCategories()
{
    return {
        {"VariableTorque", "Variable Torque Drives", {}, VariableTorqueModels()},
        {"ConstantTorque",
         "Constant Torque Drives",
         {STANDARD_HEAT_SINK, BASE_PLATE},
         ConstantTorqueModels()},
        {"Process", "Process Drives", {}, ProcessModels()},
    };
}

} // namespace mirelta::sample
