#pragma once

#include "platform/ui/drawings.h"
#include "theme/buttons.h"

namespace mirelta {

/// An arrow through the browser's history. It starts in its disabled look.
class btnHistory : public Icon {
public:
    static constexpr int DISABLED_FRAME = 2;

    explicit btnHistory(const QString& glyph);

protected:
    void EnterFrame() override;
};

class mveBrowserToolbar : public View {
public:
    static constexpr int HEIGHT = 56;

    mveBrowserToolbar();

    Shape& _symBrowserBackground;
    TextField& lblHeaderText;
    btnHistory& _btnBack;
    btnHistory& _btnForward;
    btnCloseButton& _btnClose;
    View& _mveBusy;

protected:
    /// Follows `SetWidth`.
    void Resized() override;
};

} // namespace mirelta
