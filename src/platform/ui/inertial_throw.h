#pragma once

#include <QtGlobal>

namespace mirelta {

/// The path of something let go at speed: a quintic ease-out that ends between two bounds, and may
/// pass one and come back. Times are in seconds.
class InertialThrow {
public:
    struct Settings {
        qreal minimum = 0;
        qreal maximum = 0;
        /// The speed lost each second.
        qreal resistance = 0;
        qreal minDuration = 0;
        qreal maxDuration = 0;
        /// How long the throw may go on after it has reached a bound.
        qreal overshootTolerance = 0;
    };

    InertialThrow(qreal start, qreal velocity, const Settings& settings);

    qreal Duration() const { return _duration; }
    qreal PositionAt(qreal time) const;

private:
    qreal _start;
    qreal _duration;
    qreal _travel; ///< How far the throw would carry without bounds.
    qreal _end;
};

} // namespace mirelta
