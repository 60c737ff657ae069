#pragma once

#include <QString>

#include <array>

namespace mirelta {

/// A question of an options dialog, and the level of an option tree that answers it.
enum class Group {
    SelectionType,
    StartType,
    ControlPowerSupply,
    InputVoltage,
    InputPhase,
    CorvanULineSupport,
    ControlVoltage,
    Application,
    ApplicationType,
    MotorPower,
    PowerRating,
    HeatSink,
    Functionality,
    Option,
    ProductInformation, ///< A text among the questions. Keep it last.
};

struct Choice {
    QString value;
    /// The group's header, without markup.
    QString caption;

    bool operator==(const Choice&) const = default;
};

/// An answer for every group; empty for those that were not asked.
class Choices {
public:
    Choice& operator[](Group group) { return _choices[static_cast<std::size_t>(group)]; }
    const Choice& operator[](Group group) const
    {
        return _choices[static_cast<std::size_t>(group)];
    }
    bool operator==(const Choices&) const = default;

private:
    std::array<Choice, static_cast<std::size_t>(Group::ProductInformation) + 1> _choices;
};

} // namespace mirelta
