/*
 * Connects the buttons of the main screen and answers those for dialogs, web pages, mail and
 * quotes. A handler that needs the modal lock takes it with DisplayOverlay and gives up if it is
 * taken. It then registers the results it waits for, and the first to arrive drops the others.
 * Releasing the lock connects the buttons again.
 */
#include "shell/main_android.h"

#include "sharing/compose_email.h"
#include "shell/configuration_email.h"

namespace mirelta {

// For dialogs with a single way out. The result is awaited before the dialog is shown, so it can't
// be missed.
template <class Event>
void clsMainAndroid::OpenDialog(void (clsController::*display)(), EventType<Event> closed)
{
    if (!DisplayOverlay())
        return;
    AwaitClose(_clsController, closed);
    (_clsController.*display)();
}

// Runs at start-up and again at each release of the lock. DisplayOverlay has emptied _buttons by
// then, so the handlers don't pile up.
void clsMainAndroid::HookButtons()
{
    mveAppContainer& screen = _mveAppContainer;
    const auto onPress = [this](View& button, auto handler) {
        _buttons.On(button, PointerEvent::PRESS, handler);
    };
    const auto onClick = [this](View& button, auto handler) {
        _buttons.On(button, PointerEvent::CLICK, handler);
    };

    onPress(screen._btnAbout, [this] {
        OpenDialog(&clsController::DisplayAboutDialog, clsControllerAboutCloseEvent::CLOSE_DIALOG);
    });
    onPress(screen._btnDisclaimer, [this] {
        OpenDialog(&clsController::DisplayDisclaimer,
                   clsControllerDisclaimerCloseEvent::CLOSE_DIALOG);
    });
    onPress(screen._btnInstructions, [this] {
        OpenDialog(&clsController::DisplayInstructions,
                   clsControllerInstructionsCloseEvent::CLOSE_DIALOG);
    });
    onPress(screen._btnReset, [this] { Reset(); });
    onPress(screen._btnSendInfo, [this] { HandleSendInfoMouseDownEvent(); });
    onPress(screen._btnDistributor, [this] { HandleDistributorMouseDownEvent(); });
    onPress(screen._btnActivity, [this] { HandleActivityMouseDownEvent(); });
    onClick(screen._btnAddOperator, [this] { AddOperator(); });
    onClick(screen._btnEmailConfiguration, [this] { HandleEmailConfigurationMouseDownEvent(); });
    onClick(screen._btnAddToQuote, [this] { HandleAddToQuoteMouseDownEvent(); });
}

void clsMainAndroid::HandleActivityMouseDownEvent()
{
    using Alert = clsControllerActivityAlertDialogEvent;
    // OpenDialog takes the lock itself. If it were taken here as well, the second attempt would
    // fail and no dialog would open.
    if (!_clsBrowser->ConnectionAvailable()) {
        OpenDialog(&clsController::DisplayConnectionDialog,
                   clsControllerConnectionDialogEvent::DIALOG_OK);
    } else if (DisplayOverlay()) {
        _clsController.DisplayActivityAlertDialog();
        AwaitClose(_clsController, Alert::DIALOG_OK, [this] { _clsController.HandleActivity(); });
        AwaitClose(_clsController, Alert::DIALOG_CANCEL);
    }
}

void clsMainAndroid::HandleDistributorMouseDownEvent()
{
    if (_clsBrowser->ConnectionAvailable())
        _clsBrowser->DisplayBrowserDialog(_clsController.Text("DistributorURL"));
    else
        OpenDialog(&clsController::DisplayConnectionDialog,
                   clsControllerConnectionDialogEvent::DIALOG_OK);
}

void clsMainAndroid::HandleSendInfoMouseDownEvent()
{
    if (!DisplayOverlay())
        return;
    AwaitClose(*_clsSendInfo, clsSendInfoEvents::COMPLETE);
    AwaitClose(*_clsSendInfo, clsSendInfoEvents::CANCEL);
    _clsSendInfo->ShowSendInfo();
}

void clsMainAndroid::HandleEmailConfigurationMouseDownEvent()
{
    if (_clsPartsList->_aryData.empty())
        return;
    if (!_options.ENABLE_SEND_INFO) {
        BuildEmail();
    } else if (DisplayOverlay()) {
        _clsController.DisplayTwoButtonMessage(_clsController.Text("SelectLinksMessagePromptText"));
        // Cancel at this prompt only declines the links, and the mail is still made. Cancel on the
        // link page makes none.
        AwaitClose(_clsController, clsControllerDialogEvent::DIALOG_CANCEL,
                   [this] { BuildEmail(); });
        // Await rather than AwaitClose, because the lock has to stay taken while the prompt gives
        // way to the link page. The old results are cleared before this handler runs, so the two
        // it adds remain.
        Await(_clsController, clsControllerDialogEvent::DIALOG_OK, [this] {
            AwaitClose(*_clsSendInfo, clsSendInfoEvents::COMPLETE, [this] { BuildEmail(); });
            AwaitClose(*_clsSendInfo, clsSendInfoEvents::CANCEL);
            _clsSendInfo->ShowSelectLinks();
        });
    }
}

void clsMainAndroid::BuildEmail()
{
    // This is empty when there is nothing to add, and the mail then consists of the parts list
    // alone.
    const QString familyInfo = _clsSendInfo->CreateAndroidProductFamilyInfoText();
    ComposeEmail(_services.mailComposer,
                 ConfigurationEmail(_clsPartsList->CollapsedData(), familyInfo, _clsController),
                 *this);
}

// One marked row is enough to open the quote, which is handed all the rows. Rows without a mark
// bring up the warning, and an empty list does nothing.
void clsMainAndroid::HandleAddToQuoteMouseDownEvent()
{
    if (_clsPartsList->ItemsSelectedForCart()) {
        _clsCPQ->ShowDialog();
        _clsCPQ->CreateQuote(_clsPartsList->_aryData);
    } else if (!_clsPartsList->_aryData.empty()) {
        _clsController.DisplayQuoteWarning();
    }
}

void clsMainAndroid::HandleCPQBrowseEvent(const clsCPQEvent& event)
{
    if (!_clsController.IsMobile()) {
        _services.systemBrowser.Open(event._strData);
        return;
    }
    // The first page logs the browser in, and the quote's own page follows it.
    _quotePage.On(*_clsBrowser, clsBrowserEvent::LOAD_ABANDONED, [this] { _quotePage.Clear(); });
    // The listeners go before the second page opens, or its own LOAD_COMPLETE would open it again.
    // An abandoned first page clears them as well, so that a page opened later for another purpose
    // doesn't lead to the quote.
    _quotePage.On(*_clsBrowser, clsBrowserEvent::LOAD_COMPLETE, [this] {
        _quotePage.Clear();
        _clsBrowser->DisplayBrowserDialog(_clsCPQ->_strQuoteLink);
    });
    _clsBrowser->DisplayBrowserDialog(event._strData);
}

} // namespace mirelta
