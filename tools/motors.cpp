/*
 * Holds the motor table and finds the sizes that fall in a current range on a given supply. The
 * table keeps currents for three phases at 460 V; FullLoadAmps converts them to the supply, and
 * MotorsBetween searches the table by the converted current.
 */
#include "motors.h"

#include <algorithm>

namespace mirelta::sample {
namespace {

// Must stay ascending in the third column, as MotorsBetween does binary searches on it.
constexpr auto MOTORS = std::to_array<Motor>({
    {0.25, 0.18, 0.6}, {0.5, 0.37, 1.1}, {0.75, 0.55, 1.6}, {1, 0.75, 2.1},  {1.5, 1.1, 3},
    {2, 1.5, 3.4},     {3, 2.2, 4.8},    {5, 3.7, 7.6},     {7.5, 5.5, 11},  {10, 7.5, 14},
    {15, 11, 21},      {20, 15, 27},     {25, 18.5, 34},    {30, 22, 40},    {40, 30, 52},
    {50, 37, 65},      {60, 45, 77},     {75, 55, 96},      {100, 75, 124},  {125, 90, 156},
    {150, 110, 180},   {200, 150, 240},  {250, 185, 302},   {300, 220, 361}, {350, 250, 414},
    {400, 300, 477},   {500, 375, 590},  {600, 450, 708},   {700, 520, 826},
});

/// The square root of three, and the poorer efficiency of a single-phase motor.
constexpr double SINGLE_PHASE_FACTOR = 2;

QString PowerFigure(const Motor& motor, Unit unit)
{
    return QString::number(unit == Unit::Horsepower ? motor.horsepower : motor.kilowatts);
}

} // namespace

std::span<const Motor> Motors()
{
    return MOTORS;
}

double FullLoadAmps(const Motor& motor, Supply supply)
{
    // Current falls as voltage rises: 7.6 A at 460 V becomes 15.2 A at 230 V, or 30.4 A there on a
    // single phase.
    const double amps = motor.ampsAt460Volts * 460 / supply.volts;
    return supply.phases == 1 ? amps * SINGLE_PHASE_FACTOR : amps;
}

std::span<const Motor> MotorsBetween(double floorAmps, double maxAmps, Supply supply)
{
    // With upper_bound at both ends, ranges that adjoin never share a motor.
    const auto amps = [supply](const Motor& motor) { return FullLoadAmps(motor, supply); };
    return {std::ranges::upper_bound(MOTORS, floorAmps, {}, amps),
            std::ranges::upper_bound(MOTORS, maxAmps, {}, amps)};
}

QString UnitText(Unit unit)
{
    return unit == Unit::Horsepower ? "HP" : "kW";
}

QString VoltageText(int volts)
{
    return QString("%1 V").arg(volts);
}

QString PhaseText(int phases)
{
    return QString("%1-Phase").arg(phases);
}

QString PowerText(const Motor& smallest, const Motor& largest, Unit unit)
{
    const QString from = PowerFigure(smallest, unit);
    const QString to = PowerFigure(largest, unit);
    return (from == to ? to : from + " - " + to) + ' ' + UnitText(unit);
}

} // namespace mirelta::sample
