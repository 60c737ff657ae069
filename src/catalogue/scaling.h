#pragma once

#include "platform/core/picture.h"

namespace mirelta {

struct Resolutions {
    static constexpr qreal MAX_WIDTH = 1280;
    static constexpr qreal MAX_HEIGHT = 800;
    static constexpr int SCALE_WIDTH = 1;
    static constexpr int SCALE_HEIGHT = 2;

    /// A side of the stage over the same side of the design, turned as the stage is. A square stage
    /// counts as portrait.
    static qreal ScalingFactor(int selector, int stageWidth, int stageHeight);
};

struct ImageFunctions {
    /// Shrinks the size at which `picture` is shown into a box, to whole pixels. It keeps the
    /// aspect ratio and never enlarges.
    static Picture& ResizeImage(Picture& picture, int maxWidth, int maxHeight);
};

} // namespace mirelta
