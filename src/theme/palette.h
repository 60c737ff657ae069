#pragma once

#include <QColor>

namespace mirelta {

struct Palette {
    static constexpr QColor GREEN{0x00, 0x95, 0x30};
    static constexpr QColor PAGE{0xF4, 0xF6, 0xF3};
    static constexpr QColor BAND{0xD7, 0xDF, 0xCF};
    static constexpr QColor LINE{0xD5, 0xD8, 0xD3};
    static constexpr QColor CONTROL_LINE{0x9F, 0xA0, 0xA4};
    static constexpr QColor QUIET_TEXT{0x62, 0x64, 0x69};
    static constexpr QColor TEXT{0x2B, 0x2E, 0x33};
    static constexpr QColor ALERT{0xB1, 0x00, 0x43};
    static constexpr QColor WHITE{0xFF, 0xFF, 0xFF};
    static constexpr QColor OVERLAY{0x10, 0x14, 0x10, 88};
};

/// Gives these colours to the application's palette, from which the platform's controls take
/// theirs. Call it before a stage is made.
void ApplyTheme();

} // namespace mirelta
