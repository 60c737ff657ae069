#pragma once

#include "platform/ui/scroll_area.h"
#include "theme/dialog_views.h"

namespace mirelta {

/// A page whose height follows its text. A text that outgrows the box scrolls.
class TextPage : public PageView {
public:
    void SetBody(const QString& html);

protected:
    TextPage(const QString& bodyName, QSizeF box, int titleSize, int textSize,
             qreal footerHeight = 0);

    TextPane& _body;
    /// Stays right below the text.
    View& _footer;
};

struct mveVersionNumer2 : View {
    TextField& _txtVersionNumber =
        Part<TextField>("_txtVersionNumber", {}, QSizeF(150, 22),
                        TextFormat{.size = 16, .colour = Palette::QUIET_TEXT});
};

struct mveAboutDialog : TextPage {
    mveAboutDialog() : TextPage("lblAboutText", {645, 365}, 24, 16, 42) {}
    TextPane& lblAboutText = _body;
    mveVersionNumer2& _mveVersionNumber =
        _footer.Part<mveVersionNumer2>("_mveVersionNumber", {0, 20});
};

struct mveDisclaimerDialog : TextPage {
    mveDisclaimerDialog() : TextPage("lblDisclaimerText", {700, 520}, 26, 16) {}
    TextPane& lblDisclaimerText = _body;
};

struct mveConfigurationInfoDialog : mveDisclaimerDialog {};

/// Has a legend of the app's buttons below its text.
struct mveInstructionsDialog : TextPage {
    mveInstructionsDialog();
    TextPane& lblInstructionText = _body;
};

} // namespace mirelta
