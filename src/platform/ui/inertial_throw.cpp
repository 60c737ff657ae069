#include "platform/ui/inertial_throw.h"

#include <algorithm>
#include <cmath>

namespace mirelta {

namespace {

/// The power of the ease-out, and so also its slope at the start.
constexpr qreal POWER = 5;

qreal DurationOf(qreal start, qreal velocity, const InertialThrow::Settings& settings)
{
    qreal duration = std::abs(velocity) / settings.resistance;
    const qreal bound = velocity > 0 ? settings.maximum : settings.minimum;
    if (velocity != 0) {
        const qreal toReachBound = std::max<qreal>(0, POWER * (bound - start) / velocity);
        duration = std::min(duration, toReachBound + settings.overshootTolerance);
    }
    return std::clamp(duration, settings.minDuration, settings.maxDuration);
}

} // namespace

InertialThrow::InertialThrow(qreal start, qreal velocity, const Settings& settings)
    : _start(start), _duration(DurationOf(start, velocity, settings)),
      _travel(velocity * _duration / POWER),
      _end(std::clamp(start + _travel, settings.minimum, settings.maximum))
{
}

qreal InertialThrow::PositionAt(qreal time) const
{
    if (time >= _duration)
        return _end;
    const qreal eased = 1 - std::pow(1 - time / _duration, POWER);
    // The pull back to the bound sets in with the square, so the start keeps the finger's speed.
    return _start + eased * _travel + eased * eased * (_end - _start - _travel);
}

} // namespace mirelta
