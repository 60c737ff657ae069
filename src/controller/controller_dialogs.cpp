/*
 * Shows the general dialogs, messages and information pages, and opens links in the system
 * browser. Each view is built in two steps: Open puts it into a slot, and Present connects its
 * buttons and places it on the container. Pressing a button empties the slot and then reports that
 * button's event. There are separate slots for dialogs that give a result, for one-button messages
 * and for information pages, so the last two can stand over the first. Within a slot a new view
 * replaces the old one, whose result is then not reported.
 */
#include "controller/controller.h"

#include "controller/info_pager.h"
#include "controller/message_views.h"
#include "controller/page_views.h"
#include "options/dialog_placement.h"
#include "platform/core/text.h"
#include "platform/services/system_browser.h"

#include <QDate>

namespace mirelta {

namespace {

// Several dialogs share one slot, so the type check keeps a call from removing a different dialog.
// An empty slot casts to null and is left as it is.
template <class Dialog>
void RemoveFrom(Owned<View>& slot)
{
    if (dynamic_cast<Dialog*>(slot.get()))
        slot.reset();
}

} // namespace

/// A button that closes its dialog, and what is reported then.
struct clsController::DialogButton {
    // The button is part of the dialog in the slot, so this reference must not be used once the
    // slot is emptied.
    View& view;
    std::function<void()> report;
    EventType<PointerEvent> gesture = PointerEvent::CLICK;

    DialogButton OnPress(bool press = true) &&
    {
        gesture = press ? PointerEvent::PRESS : PointerEvent::CLICK;
        return std::move(*this);
    }
};

template <class Dialog>
Dialog& clsController::Open(Owned<View>& slot, const QString& header)
{
    auto dialog = MakeOwned<Dialog>();
    Dialog& opened = *dialog;
    opened.lblHeaderText.SetHtml(header);
    // From here the slot owns the view, and the reference returned is good until the slot is reset
    // or filled again.
    slot = std::move(dialog);
    return opened;
}

template <class Event>
clsController::DialogButton clsController::Answer(View& button, EventType<Event> result)
{
    // Nothing is connected yet; Present does that. The result is captured by value, as this call
    // is long over when the button is pressed.
    return {button, [this, result] { Dispatch(result); }};
}

template <class Event>
clsController::DialogButton clsController::Answer(Button& button, EventType<Event> result,
                                                  const char* labelKey)
{
    button.lblButtonText.SetHtml(Text(labelKey));
    return Answer(button, result);
}

void clsController::Present(Owned<View>& slot, std::initializer_list<DialogButton> buttons)
{
    // Views that may stand over another dialog announce themselves, and their buttons report
    // REMOVE_DIALOG_OVERLAY to match. Result dialogs do neither.
    if (&slot != &_mveResultDialog)
        Dispatch(clsOverlayEvent::DISPLAY_DIALOG_OVERLAY);
    for (const DialogButton& button : buttons) {
        // The report is copied, since the list of buttons ends with this call. The slot can be
        // captured by reference because it is a member of the controller.
        _listeners.On(button.view, button.gesture, [&slot, report = button.report] {
            // The slot is emptied before the report: a listener may open the next dialog in the
            // same slot, and a later reset would destroy that one.
            slot.reset();
            report();
        });
    }

    const bool message = &slot == &_mveOneButtonGeneralDialog;
    // Messages are not scaled. Other views are scaled first, so that centring works with their
    // final size.
    if (!message)
        ScaleDialog(*slot, _stage, *this);
    CentreOnStage(*slot, _stage, message ? Centring::WholePixels : Centring::Exact);
    _containerObject.AddChild(*slot);
}

template <class Page, class Event>
Page& clsController::DisplayTextPage(const char* headerKey, const QString& body,
                                     EventType<Event> closed)
{
    auto& page = Open<Page>(_mveResultDialog, Text(headerKey));
    page.SetBody(body);
    // The page closes on the press itself on mobile, and on the click elsewhere.
    Present(_mveResultDialog, {Answer(page._btnCloseButton, closed).OnPress(IsMobile())});
    return page;
}

template <class Event>
void clsController::DisplayQuestion(const QString& text, const char* okKey, EventType<Event> ok,
                                    const char* cancelKey, EventType<Event> cancel)
{
    // The whole question goes into the header label, since no body is set for this view.
    auto& dialog = Open<mveTwoButtonGeneralDialog>(_mveResultDialog, text);
    Present(_mveResultDialog,
            {Answer(dialog._btnOK, ok, okKey), Answer(dialog._btnCancel, cancel, cancelKey)});
}

void clsController::DisplayAboutDialog()
{
    const QString body =
        FillTemplate(Text("AboutText"), {{"@YEAR", QString::number(QDate::currentDate().year())}});
    DisplayTextPage<mveAboutDialog>("AboutHeader", body, clsControllerAboutCloseEvent::CLOSE_DIALOG)
        ._mveVersionNumber._txtVersionNumber.SetHtml(VersionLine());
}

void clsController::DisplayDisclaimer()
{
    DisplayTextPage<mveDisclaimerDialog>("DisclaimerHeader", Text("DisclaimerText"),
                                         clsControllerDisclaimerCloseEvent::CLOSE_DIALOG);
}

void clsController::DisplayInstructions()
{
    DisplayTextPage<mveInstructionsDialog>("InstructionHeader", Text("InstructionText"),
                                           clsControllerInstructionsCloseEvent::CLOSE_DIALOG);
}

void clsController::DisplayActivityAlertDialog()
{
    using Event = clsControllerActivityAlertDialogEvent;
    // A view class of its own lets RemoveActivityAlertDialog recognise this dialog in the shared
    // slot.
    auto& dialog = Open<mveAlertDialog>(_mveResultDialog, Text("ActivityText"));
    Present(_mveResultDialog,
            {Answer(dialog._btnAlertOK, Event::DIALOG_OK, "OKButtonText"),
             Answer(dialog._btnAlertCancel, Event::DIALOG_CANCEL, "CancelButtonText")});
}

void clsController::DisplayConnectionDialog()
{
    using Event = clsControllerConnectionDialogEvent;
    auto& dialog = Open<mveConnectionDialog>(_mveResultDialog, Text("ConnectionNotAvailableText"));
    Present(_mveResultDialog, {Answer(dialog._btnConnectionOK, Event::DIALOG_OK, "OKButtonText")});
}

void clsController::DisplayReset()
{
    using Event = clsControllerResetEvent;
    auto& dialog = Open<mveResetDialog>(_mveResultDialog, Text("ResetDialogText"));
    Present(_mveResultDialog,
            {Answer(dialog._btnResetCurrent, Event::RESET_CURRENT, "ResetCurrentButtonText"),
             Answer(dialog._btnResetAll, Event::RESET_ALL, "ResetAllButtonText"),
             Answer(dialog._btnResetCancel, Event::RESET_CANCEL, "CancelButtonText")});
}

void clsController::DisplayAddOperator()
{
    using Event = clsControllerAddOperatorEvent;
    DisplayQuestion(Text("AddOperatorDialogText"), "OKButtonText", Event::ADD_OPERATOR,
                    "CancelButtonText", Event::CANCEL_OPERATOR);
}

void clsController::DisplayWarning()
{
    using Event = clsControllerWarningEvent;
    DisplayQuestion(Text("WarningDialogText"), "OKButtonText", Event::OK, "CancelButtonText",
                    Event::CANCEL);
}

void clsController::DisplayTwoButtonMessage(const QString& strMessage)
{
    using Event = clsControllerDialogEvent;
    // Yes and No are just captions here: listeners get an OK or a cancel event.
    DisplayQuestion(strMessage, "YesButtonText", Event::DIALOG_OK, "NoButtonText",
                    Event::DIALOG_CANCEL);
}

void clsController::RemoveAboutDialog()
{
    RemoveFrom<mveAboutDialog>(_mveResultDialog);
}

void clsController::RemoveDisclaimer()
{
    RemoveFrom<mveDisclaimerDialog>(_mveResultDialog);
}

void clsController::RemoveInstructions()
{
    RemoveFrom<mveInstructionsDialog>(_mveResultDialog);
}

void clsController::RemoveActivityAlertDialog()
{
    RemoveFrom<mveAlertDialog>(_mveResultDialog);
}

void clsController::RemoveConnectionDialog()
{
    RemoveFrom<mveConnectionDialog>(_mveResultDialog);
}

void clsController::DisplayOneButtonMessage(const QString& strMessage)
{
    // A slot of its own keeps the dialog beneath alive. A second message replaces the first.
    auto& dialog = Open<mveOneButtonGeneralDialog>(_mveOneButtonGeneralDialog, strMessage);
    Present(_mveOneButtonGeneralDialog,
            {Answer(dialog._btnOK, clsOverlayEvent::REMOVE_DIALOG_OVERLAY, "OKButtonText")});
}

void clsController::DisplayCategoryInformation(const Catalogue& category)
{
    auto& page = Open<mveMoreInfo>(_mveInformationPage, Text("MoreInfoHeaderText"));
    const struct {
        int category;
        InfoPager& pager;
        const char* textKey;
    } panels[] = {
        {Categories::CATEGORY_SOFT_START, page._mveSSinfo, "SoftStartMoreInfoText"},
        {Categories::CATEGORY_VARIABLE_TORQUE_DRIVES, page._mveVTDriveinfo,
         "VariableTorqueDriveMoreInfoText"},
        {Categories::CATEGORY_CONSTANT_TORQUE_DRIVES, page._mveCTDriveinfo,
         "ConstantTorqueDriveMoreInfoText"},
        {Categories::CATEGORY_PROCESS_DRIVES, page._mvePDriveinfo, "ProcessDriveMoreInfoText"},
    };
    // One page holds a panel for each of the four categories, and only the panel whose code
    // matches is filled and shown. For another code this loop fills none.
    for (const auto& panel : panels) {
        if (panel.category != category.Code())
            continue;
        panel.pager.lblInfoText.SetHtml(Text(panel.textKey));
        panel.pager.UsePicturesOf(category, _containerObject);
        panel.pager.show();
    }
    Present(_mveInformationPage,
            {Answer(page._btnCloseButton, clsOverlayEvent::REMOVE_DIALOG_OVERLAY).OnPress()});
}

void clsController::DisplayConfigurationInformation()
{
    // The slot is shared with the category page, so opening one removes the other.
    auto& page = Open<mveConfigurationInfoDialog>(_mveInformationPage,
                                                  Text("ConfigurationInformationHeader"));
    page.SetBody(Text("ConfigurationInformationInfoText"));
    Present(_mveInformationPage,
            {Answer(page._btnCloseButton, clsOverlayEvent::REMOVE_DIALOG_OVERLAY).OnPress()});
}

void clsController::HandleActivity()
{
    // Both addresses are looked up on each call, before ByProfile picks one.
    _systemBrowser.Open(ByProfile(Text("AndroidActivityURL"), Text("iOSActivityURL"), QString()));
}

void clsController::NavigateToLogoURL()
{
    _systemBrowser.Open(Text("LogoURL"));
}

} // namespace mirelta
