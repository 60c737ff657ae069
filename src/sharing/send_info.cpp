/*
 * Runs the product-information e-mail from its start to its result, including the message step.
 * ShowSendInfo begins with the message and goes on to the link picker, while ShowSelectLinks opens
 * the picker at once; both first clear the old ticks through Start. Cancel leads to Finish, which
 * takes the screens down and then reports the result. The message is kept in private storage and
 * offered again next time.
 */
#include "sharing/send_info.h"

#include "controller/controller.h"
#include "options/dialog_placement.h"
#include "platform/core/byte_stream.h"
#include "platform/ui/stage.h"
#include "theme/message_box.h"

namespace mirelta {

namespace {

constexpr const char* PRODUCT_FAMILIES_FILE = "Norvale - Product Families.xml";
constexpr const char* SAVED_EMAIL_BODY = "MRLEMAILBODY.dat";

// A message file that cannot be read or written is deleted.

QString LoadMessage(const PrivateStorage& storage)
{
    QString html;
    if (!ByteReader(storage.Read(SAVED_EMAIL_BODY).value_or(QByteArray()))(html))
        storage.Remove(SAVED_EMAIL_BODY);
    return html;
}

void SaveMessage(const PrivateStorage& storage, const QString& html)
{
    ByteWriter writer;
    if (!writer(html) || !storage.Write(SAVED_EMAIL_BODY, writer.Bytes()))
        storage.Remove(SAVED_EMAIL_BODY);
}

} // namespace

clsSendInfo::clsSendInfo(View& containerObject, clsController& controller, PrivateStorage storage,
                         MailComposer& composer)
    : _containerObject(containerObject), _stage(*containerObject.GetStage()),
      _clsController(controller), _storage(std::move(storage)), _composer(composer)
{
    LoadData();
}

void clsSendInfo::ShowSendInfo()
{
    Start(true);
    DisplayEmailBody();
}

void clsSendInfo::ShowSelectLinks()
{
    Start(false);
    // There is no message step to go back to in this flow, hence false for the previous button.
    DisplaySelectLinks(false);
}

void clsSendInfo::Destroy()
{
    RemoveEmailBody();
    RemoveSendInfoSelectLinks();
    // The handlers of the load use this object, so a load still under way must not report after
    // the object is destroyed.
    _xmlLoader.Abandon();
    EventDispatcher::Destroy();
}

void clsSendInfo::LoadData()
{
    _listeners.On(_xmlLoader, XmlLoadEvent::COMPLETE, [this](const XmlLoadEvent& event) {
        // The list is empty until this runs, and it stays empty if the load fails.
        _aryFamilies = clsFamilies{{event.document.Root().All("Families")}}.GetFamilies();
    });
    _listeners.On(_xmlLoader, LoadEvent::IO_ERROR, [this](const LoadEvent& event) {
        clsMessageBox::Show("clsSendInfo - " + event.text, _containerObject);
    });
    // The listeners are in place before the load starts, so that no result can be missed.
    _xmlLoader.Load(_stage.Assets(), PRODUCT_FAMILIES_FILE);
}

void clsSendInfo::Start(bool blnCreateInfoEmail)
{
    _blnCreateInfoEmail = blnCreateInfoEmail;
    // The ticks are cleared here and not in Finish, because the caller may still ask for the HTML
    // of the links after COMPLETE.
    for (clsFamily& family : _aryFamilies)
        family.ResetLinks();
}

void clsSendInfo::Finish(EventType<clsSendInfoEvents> result)
{
    // Whichever screen is up is removed before the event goes out. A listener may start a new flow
    // at once, and its screen would otherwise be removed here.
    RemoveEmailBody();
    RemoveSendInfoSelectLinks();
    Dispatch(result);
}

void clsSendInfo::Present(SendInfoView& view)
{
    // The view gets its scale first, because its centred position depends on its final size.
    ScaleDialog(view, _stage, _clsController);
    // On Android the keyboard takes the lower half.
    const bool android = _clsController._intProfile == Profiles::PROFILE_ANDROID;
    CentreOnStage(view, _stage, android ? Centring::AtTop : Centring::Exact);
    Hook(view._btnCancel, "CancelButtonText", [this] { Finish(clsSendInfoEvents::CANCEL); });
    _containerObject.AddChild(view);
}

void clsSendInfo::Hook(Button& button, const char* labelKey, std::function<void()> handler)
{
    button.lblButtonText.SetHtml(_clsController.Text(labelKey));
    _listeners.On(button, PointerEvent::CLICK, std::move(handler));
}

void clsSendInfo::DisplayEmailBody()
{
    _mveEmailBody = MakeOwned<mveEmailBody>();
    mveEmailBody& view = *_mveEmailBody;
    view.lblHeaderText.SetHtml(_clsController.Text("SendInfoEmailBodyHeader"));
    view.txtEmailBody.SetHtml(LoadMessage(_storage));
    Hook(view._btnNext, "NextButtonText", [this] { HandleEmailBodyNextButton(); });
    Present(view);
}

void clsSendInfo::HandleEmailBodyNextButton()
{
    // This refers into the view, so both uses below must come before RemoveEmailBody.
    const TextArea& message = _mveEmailBody->txtEmailBody;
    if (message.Text().isEmpty()) {
        _clsController.DisplayOneButtonMessage(
            _clsController.Text("SendInfoEmailBodyWarningMessageText"));
        return;
    }
    // The plain text is kept for this e-mail, while the HTML is saved so that the formatting
    // returns with the message.
    _strEmailBody = message.Text();
    SaveMessage(_storage, message.Html());
    RemoveEmailBody();
    DisplaySelectLinks(true);
}

void clsSendInfo::RemoveEmailBody()
{
    // Finish and Destroy call this in any state. The focus is dropped only if the message screen
    // is really up, so that other fields are left alone.
    if (_mveEmailBody)
        _stage.SetFocus(nullptr);
    _mveEmailBody.reset();
}

} // namespace mirelta
