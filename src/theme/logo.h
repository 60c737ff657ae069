/*
 * Lays out a fixed 160 by 44 view from an icon and a text field, which starts at 49 and is 111
 * wide, so it ends at the view's right edge.
 */
#pragma once

#include "platform/ui/drawings.h"
#include "theme/buttons.h"

namespace mirelta {

/// The maker's mark and name.
struct mveLogo : View {
    mveLogo() : View({160, 44})
    {
        Part<Icon>("mark", {8, 6}, QSizeF(32, 32), QStringList{IconResource("logo")});
        const TextFormat name{.size = 30,
                              .colour = Palette::TEXT,
                              .align = Qt::AlignVCenter,
                              .face = LumoraBlackEmbed};
        Part<TextField>("name", {49, 0}, QSizeF(111, 44), name).SetText("Norvale");
    }
};

} // namespace mirelta
