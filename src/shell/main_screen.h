#pragma once

#include "controller/message_views.h"
#include "sharing/quote_views.h"
#include "theme/logo.h"
#include "workspace/configuration_area.h"
#include "workspace/parts_list.h"
#include "workspace/scrolling_menu.h"

namespace mirelta {

struct mveVersionNumber : View {
    TextField& _txtVersionNumber = Part<TextField>(
        "_txtVersionNumber", {}, QSizeF(82, 16),
        TextFormat{.size = 8, .colour = Palette::QUIET_TEXT, .align = Qt::AlignVCenter},
        TextField::Flow::Wrap);
};

/// The main screen, in the design's 1280 x 800. Its texts are the shell's to write.
struct mveAppContainer : View {
    mveAppContainer();

    /// Holds every part but the quote panel, so that they are blurred as one.
    View& _page;
    TextField& lblTitle;
    TextField& lblSubTitle;
    mveLogo& _mveLogo;
    Button& _btnInstructions;
    Button& _btnReset;
    mveScrollingMenu& _mveScrollingMenu;
    mveConfigurationArea& _mveConfigurationArea;
    mvePartList& _mvePartList;
    RoundButton& _btnAddOperator;
    TextField& _mveAddOperatorLabel;
    RoundButton& _btnEmailConfiguration;
    TextField& _mveEmailConfigurationLabel;
    RoundButton& _btnAddToQuote;
    Button& _btnDisclaimer;
    mveVersionNumber& _mveVersionNumber;
    Button& _btnActivity;
    Button& _btnDistributor;
    Button& _btnSendInfo;
    Button& _btnAbout;
    mveCPQ& _mveCPQ;
};

/// The splash's picture, in the design's 1280 x 800.
struct mveLoadingImage : View {
    mveLoadingImage();
};

struct mveExitDialog : mveTwoButtonGeneralDialog {};

} // namespace mirelta
