#pragma once

#include "platform/ui/drawings.h"
#include "theme/buttons.h"

namespace mirelta {

/// Reports a failure that the user cannot correct. It lies unscaled at its container's origin until
/// its close button is clicked; several may stand at once.
class clsMessageBox : public Shape {
public:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;

    /// The container owns the box. The message is plain text. On a stage narrower than `WIDTH` the
    /// box is as wide as the stage, so that it can still be closed.
    static void Show(const QString& strMessage, View& containerObject);

    clsMessageBox(const QString& strMessage, qreal width);

    TextField& _lblMessage;
    btnCloseButton& _btnCloseButton;

private:
    void HandleCloseButtonClick();
};

} // namespace mirelta
