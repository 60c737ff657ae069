#pragma once

#include "motors.h"
#include "product.h"

#include <vector>

namespace mirelta::sample {

/// The motors that a model drives from one supply, in horsepower.
struct DriveRange {
    Supply supply;
    double smallest;
    double largest;
};

struct HeatSink {
    QString name;
    QString suffix; ///< Ends the catalogue number.
    double maxHorsepower;
};

/// A kind of load, and how many sizes larger than the motor's own it makes the drive.
struct Application {
    QString name;
    int oversize;
};

struct DriveModel {
    QString name;
    QString prefix;
    QString ipRating;
    FrameLimits frameLimits;
    std::vector<DriveRange> ranges;
    /// The help-me-choose answer that leads here. Models that share one differ in `option`.
    QString functionality = {};
    QString option = {};
    std::vector<HeatSink> heatSinks = {};       ///< Empty where the model offers no choice.
    std::vector<Application> applications = {}; ///< Likewise.

    [[nodiscard]] bool Covers(Supply supply, const Motor& motor) const;
    [[nodiscard]] Product ProductFor(Supply supply, const Motor& motor) const;
};

struct DriveCategory {
    QString tag;
    QString displayText;
    /// The heat sinks that help-me-choose asks about; every model has the first.
    std::vector<QString> helpHeatSinks;
    std::vector<DriveModel> models;
};

/// In the order in which the dialogs list them.
inline constexpr auto DRIVE_SUPPLIES =
    std::to_array<Supply>({{115, 1}, {230, 3}, {230, 1}, {380, 3}, {460, 3}, {575, 3}});

std::vector<DriveCategory> DriveCategories();

} // namespace mirelta::sample
