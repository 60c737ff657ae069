#pragma once

#include <QString>

#include <array>
#include <span>

namespace mirelta::sample {

enum class Unit { Horsepower, Kilowatt };
inline constexpr std::array UNITS{Unit::Horsepower, Unit::Kilowatt};

struct Supply {
    int volts;
    int phases;

    bool operator==(const Supply&) const = default;
};

/// A standard size of four-pole motor.
struct Motor {
    double horsepower;
    double kilowatts;
    double ampsAt460Volts;
};

/// Every size, smallest first.
std::span<const Motor> Motors();

double FullLoadAmps(const Motor& motor, Supply supply);

/// The sizes whose full-load current is above `floorAmps` and at most `maxAmps`.
std::span<const Motor> MotorsBetween(double floorAmps, double maxAmps, Supply supply);

QString UnitText(Unit unit);
QString VoltageText(int volts);
QString PhaseText(int phases);

/// "5 - 7.5 HP", or "5 HP" when both motors are the same size.
QString PowerText(const Motor& smallest, const Motor& largest, Unit unit);

} // namespace mirelta::sample
