/*
 * Lays out the main screen and the splash picture at fixed positions in design units. Small button
 * templates fix width, look and text size, so that the screen's constructor needs to give little
 * more than a name and a position. That constructor creates the parts through `Part` and keeps
 * references to them, for the shell to fill with text and connect. Nothing here reacts to input or
 * changes the layout later.
 */
#include "shell/main_screen.h"

#include "catalogue/scaling.h"

namespace mirelta {

namespace {

constexpr QSizeF DESIGN(Resolutions::MAX_WIDTH, Resolutions::MAX_HEIGHT);
// Leaves 800 - 736 = 64 units for the footer.
constexpr qreal FOOTER_TOP = 736;
// The captions beside the round buttons have this height too, so their vertical centring lines
// them up with the discs.
constexpr qreal ROUND_BUTTON = 56;
constexpr TextFormat CAPTION{.size = 15, .colour = Palette::QUIET_TEXT, .align = Qt::AlignVCenter};

/// A finger high, and drawn a little lower than that.
struct PillButton : Button {
    PillButton(qreal width, Look look, int textSize) : Button({width, FINGER_SIZE}, look, textSize)
    {
        // `Button::Paint` takes 4 off the top and 4 off the bottom, so the pill is 8 lower than
        // the view, whose own height stays a finger's.
        _inset = 4;
    }
};

// The width is a template argument so that the type can be built without constructor arguments, as
// the `Part` calls below do.
template <int width>
struct FooterButton : PillButton {
    FooterButton() : PillButton(width, Look::Quiet, 12) {}
};

/// Has no hover look.
template <int width, Button::Look look>
struct StillButton : PillButton {
    // Undoes the hover frames that `Button`'s constructor has set up, so it has to run after that.
    StillButton() : PillButton(width, look, 14) { SetFrameCount(1); }
};

using btnInstructionsButton = StillButton<130, Button::Look::Light>;
using btnResetButton = StillButton<110, Button::Look::Light>;
using btnDisclaimerButton = StillButton<110, Button::Look::Bare>;
using btnActivity = FooterButton<150>;
using btnDistributor = FooterButton<170>;
using btnSendInfo = FooterButton<100>;
using btnAboutButton = FooterButton<80>;

// The footer's shapes are made before the container adds its own parts to the page, so the footer
// buttons lie above them.
struct Page : Shape {
    Page() : Shape(DESIGN, {.fill = Palette::PAGE})
    {
        Part<Shape>("footer", {0, FOOTER_TOP}, DESIGN - QSizeF(0, FOOTER_TOP),
                    ShapeStyle{.fill = Palette::WHITE});
        Part<Shape>("footerLine", {0, FOOTER_TOP}, QSizeF(DESIGN.width(), 1),
                    ShapeStyle{.fill = Palette::LINE});
    }
};

} // namespace

// Members are initialised in the order of their declaration, not of this list. `_page` must stay
// declared ahead of the parts that are created in it.
mveAppContainer::mveAppContainer()
    : View(DESIGN), _page(Part<Page>("_page", {})),
      lblTitle(_page.Part<TextField>("lblTitle", {30, 10}, QSizeF(687.2, 56),
                                     TextFormat{.size = 45, .align = Qt::AlignVCenter})),
      lblSubTitle(_page.Part<TextField>(
          "lblSubTitle", {30, 66}, QSizeF(663.1, 34),
          TextFormat{.size = 24, .align = Qt::AlignVCenter, .face = LumoraLightEmbed})),
      _mveLogo(_page.Part<mveLogo>("_mveLogo", {1090, 8})),
      _btnInstructions(_page.Part<btnInstructionsButton>("_btnInstructions", {1000, 56})),
      _btnReset(_page.Part<btnResetButton>("_btnReset", {1140, 56})),
      _mveScrollingMenu(_page.Part<mveScrollingMenu>("_mveScrollingMenu", {30, 108})),
      _mveConfigurationArea(_page.Part<mveConfigurationArea>("_mveConfigurationArea", {30, 292})),
      _mvePartList(_page.Part<mvePartList>("_mvePartList", {710, 292})),
      _btnAddOperator(
          _page.Part<RoundButton>("_btnAddOperator", {710, 656}, ROUND_BUTTON, "add_operator")),
      _mveAddOperatorLabel(_page.Part<TextField>("_mveAddOperatorLabel", {776, 656},
                                                 QSizeF(168, ROUND_BUTTON), CAPTION)),
      _btnEmailConfiguration(
          _page.Part<RoundButton>("_btnEmailConfiguration", {950, 656}, ROUND_BUTTON, "mail")),
      _mveEmailConfigurationLabel(_page.Part<TextField>("_mveEmailConfigurationLabel", {1016, 656},
                                                        QSizeF(172, ROUND_BUTTON), CAPTION)),
      _btnAddToQuote(_page.Part<RoundButton>("_btnAddToQuote", {1194, 656}, ROUND_BUTTON, "quote")),
      _btnDisclaimer(_page.Part<btnDisclaimerButton>("_btnDisclaimer", {30, 746})),
      _mveVersionNumber(_page.Part<mveVersionNumber>("_mveVersionNumber", {150, 760})),
      _btnActivity(_page.Part<btnActivity>("_btnActivity", {720, 746})),
      _btnDistributor(_page.Part<btnDistributor>("_btnDistributor", {880, 746})),
      _btnSendInfo(_page.Part<btnSendInfo>("_btnSendInfo", {1060, 746})),
      _btnAbout(_page.Part<btnAboutButton>("_btnAbout", {1170, 746})),
      _mveCPQ(Part<mveCPQ>("_mveCPQ", mveCPQ::HIDDEN))
{
    // Buttons make themselves touch targets in their constructors; the logo is made one here.
    _mveLogo.MakeTouchTarget();
}

mveLoadingImage::mveLoadingImage() : View(DESIGN)
{
    constexpr qreal SCALE = 2;
    auto& logo = Part<mveLogo>("logo", {});
    logo.SetScale(SCALE, SCALE);
    // The position is that of the logo's unscaled origin, so its centre has to be scaled before it
    // is subtracted. A logo of 100 x 40 has its centre at (50, 20) and goes to (640 - 100, 400 -
    // 40) = (540, 360); at twice its size it then spans 540 to 740, around 640.
    logo.setPos(Rect().center() - SCALE * logo.Rect().center());
}

} // namespace mirelta
