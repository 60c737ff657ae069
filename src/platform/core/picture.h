#pragma once

#include <QImage>
#include <QSizeF>

namespace mirelta {

/// Pixels, and the size at which they are shown.
struct Picture {
    QImage image;
    QSizeF size{0, 0};
};

} // namespace mirelta
