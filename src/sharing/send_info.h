#pragma once

#include "catalogue/families.h"
#include "platform/services/mail_composer.h"
#include "sharing/send_info_views.h"
#include "theme/picture_request.h"

namespace mirelta {

class clsController;

/// Each flow ends with one of these, once its screen has gone.
struct clsSendInfoEvents {
    static constexpr EventType<clsSendInfoEvents> CANCEL{"cancel"};
    static constexpr EventType<clsSendInfoEvents> COMPLETE{"complete"};
};

/// The product-information e-mail: a message step, then a picker of the families' documents. The
/// ticks outlast a flow, even a cancelled one, until the next flow starts.
class clsSendInfo : public EventDispatcher {
public:
    static constexpr int IMAGE_WIDTH = 150;
    static constexpr int IMAGE_HEIGHT = 150;

    /// Starts loading the families. `containerObject` is on a stage.
    clsSendInfo(View& containerObject, clsController& controller, PrivateStorage storage,
                MailComposer& composer);

    /// Both steps, ending in the e-mail.
    void ShowSendInfo();
    /// The picker alone, for an e-mail that the caller composes.
    void ShowSelectLinks();

    // The ticked links as HTML, family by family; "" if there are none.
    QString CreateAndroidProductFamilyInfoText() const { return FamilyInfoText(ANDROID_KEYS); }
    QString CreateIOSProductFamilyInfoText() const { return FamilyInfoText(IOS_KEYS); }

    void Dispose() { Destroy(); }
    void Destroy() override;

private:
    // The flow and its message step: send_info.cpp
    void LoadData();
    void Start(bool blnCreateInfoEmail);
    void Finish(EventType<clsSendInfoEvents> result);
    void Present(SendInfoView& view);
    void Hook(Button& button, const char* labelKey, std::function<void()> handler);
    void DisplayEmailBody();
    void HandleEmailBodyNextButton();
    void RemoveEmailBody();

    // The link picker: send_info_links.cpp
    void DisplaySelectLinks(bool blnPreviousButton);
    void HandleSelectFamilyChangeEvent();
    void DrawLinkCheckBoxes(clsFamily& family);
    void HandleSelectLinksPreviousButton();
    void HandleSelectLinksCreateButton();
    void RemoveSendInfoSelectLinks();

    // The e-mail: send_info_email.cpp
    struct TemplateKeys {
        const char* email;
        const char* family;
        const char* link;
        bool withPictures;
    };
    static const TemplateKeys ANDROID_KEYS;
    static const TemplateKeys IOS_KEYS;
    void CreateInfoEmail(const TemplateKeys& keys);
    QString FamilyInfoText(const TemplateKeys& keys) const;

    View& _containerObject;
    Stage& _stage;
    clsController& _clsController;
    PrivateStorage _storage;
    MailComposer& _composer;

    XmlLoader _xmlLoader;
    std::vector<clsFamily> _aryFamilies;
    bool _blnCreateInfoEmail = false;
    QString _strEmailBody;

    // At most one of the two screens is up.
    Owned<mveEmailBody> _mveEmailBody;
    Owned<mveSelectLinks> _mveSelectLinks;
    std::vector<Owned<View>> _aryCheckBoxes;
    PictureRequest _picture{"clsSendInfo", _containerObject};
};

} // namespace mirelta
