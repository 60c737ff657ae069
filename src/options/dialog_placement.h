#pragma once

#include "catalogue/app_settings.h"
#include "platform/ui/view.h"

namespace mirelta {

/// Gives a view the two factors that stretch the design to the stage. They replace any earlier
/// scale.
void ScaleToStage(View& view, const Stage& stage);

/// `ScaleToStage` under the Android profile. The others never scale a dialog.
void ScaleDialog(View& view, const Stage& stage, const AppSettings& settings);

enum class Centring {
    Exact,
    WholePixels,
    /// On whole pixels, and with its top edge at 1 or lower.
    KeepTopVisible,
    /// From side to side only, with its top edge at 0.
    AtTop,
};

/// Centres a view on the stage by its scaled size. One whose buttons would leave the stage is
/// scaled down until all of it fits.
void CentreOnStage(View& view, const Stage& stage, Centring centring);

} // namespace mirelta
