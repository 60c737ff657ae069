/*
 * Relates sizes on screen to the design: one function gives the ratio of stage to design, the
 * other fits a picture into a box.
 */
#include "catalogue/scaling.h"

#include <cmath>

namespace mirelta {

qreal Resolutions::ScalingFactor(int selector, int stageWidth, int stageHeight)
{
    const bool landscape = stageWidth > stageHeight;
    if (selector == SCALE_WIDTH)
        return stageWidth / (landscape ? MAX_WIDTH : MAX_HEIGHT);
    return stageHeight / (landscape ? MAX_HEIGHT : MAX_WIDTH);
}

Picture& ImageFunctions::ResizeImage(Picture& picture, int maxWidth, int maxHeight)
{
    const qreal width = std::trunc(picture.size.width());
    const qreal height = std::trunc(picture.size.height());
    qreal factor = 1;
    if (width > maxWidth || height > maxHeight) {
        // A 400 by 100 picture in a 200 by 200 box: 1 > 4 is false, so the width binds, the factor
        // is 0.5 and the result is 200 by 50.
        const bool heightBinds = qreal(maxWidth) / maxHeight > width / height;
        factor = heightBinds ? maxHeight / height : maxWidth / width;
    }
    picture.size = {std::trunc(width * factor), std::trunc(height * factor)};
    return picture;
}

} // namespace mirelta
