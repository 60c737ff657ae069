/*
 * Scales views to the stage and centres them on it. Scaling comes first, because centring works
 * from the scaled size. Centring places the view, checks on the stage whether a button sticks out,
 * and if so shrinks the view and places it again.
 */
#include "options/dialog_placement.h"

#include "catalogue/scaling.h"
#include "platform/ui/stage.h"
#include "theme/buttons.h"

#include <algorithm>
#include <cmath>

namespace mirelta {

namespace {

constexpr qreal TOP_MARGIN = 1;

void Centre(View& view, const Stage& stage, Centring centring)
{
    const QSizeF margin = (stage.Size() - view.ScaledSize()) / 2;
    QPointF position(margin.width(), margin.height());
    // Truncation goes towards zero, also for a view larger than the stage: a margin of -38.5
    // becomes -38.
    if (centring == Centring::WholePixels || centring == Centring::KeepTopVisible)
        position = {std::trunc(position.x()), std::trunc(position.y())};
    if (centring == Centring::KeepTopVisible)
        position.setY(std::max(position.y(), TOP_MARGIN));
    if (centring == Centring::AtTop)
        position.setY(0);
    view.setPos(position);
}

bool LosesAButton(const View& dialog, const Stage& stage)
{
    // StageRect depends on where the dialog stands, so the answer holds only after it has been
    // positioned.
    return std::ranges::any_of(dialog.Children(), [&](const View* part) {
        const bool button =
            dynamic_cast<const Button*>(part) || dynamic_cast<const RoundButton*>(part);
        return button && !QRectF({}, stage.Size()).contains(part->StageRect());
    });
}

} // namespace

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
    Centre(view, stage, centring);
    if (!LosesAButton(view, stage))
        return;
    const QSizeF room = stage.Size() - QSizeF(0, 2 * TOP_MARGIN);
    const qreal factor = std::min(room.width() / view.ScaledSize().width(),
                                  room.height() / view.ScaledSize().height());
    // The true multiplies this factor onto the scale that the view already has instead of
    // replacing it. For a stage of 800 by 600 and a view of 1000 by 598, the factor is min(0.8, 1)
    // = 0.8.
    view.setTransform(QTransform::fromScale(factor, factor), true);
    Centre(view, stage, centring);
}

} // namespace mirelta
