#include "options/dialog_placement.h"

#include "catalogue/scaling.h"
#include "platform/ui/stage.h"

#include <algorithm>
#include <cmath>

namespace mirelta {

void ScaleToStage(View& view, const Stage& stage)
{
    const auto factor = [size = stage.Size()](int selector) {
        return Resolutions::ScalingFactor(selector, size.width(), size.height());
    };
    view.SetScale(factor(Resolutions::SCALE_WIDTH), factor(Resolutions::SCALE_HEIGHT));
}

void ScaleDialog(View& view, const Stage& stage, const AppSettings& settings)
{
    if (settings._intProfile == Profiles::PROFILE_ANDROID)
        ScaleToStage(view, stage);
}

void CentreOnStage(View& view, const Stage& stage, Centring centring)
{
    const QSizeF margin = (stage.Size() - view.ScaledSize()) / 2;
    QPointF position(margin.width(), margin.height());
    if (centring != Centring::Exact)
        position = {std::trunc(position.x()), std::trunc(position.y())};
    if (centring == Centring::KeepTopVisible)
        position.setY(std::max<qreal>(position.y(), 1));
    view.setPos(position);
}

} // namespace mirelta
