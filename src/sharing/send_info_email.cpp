/*
 * Makes the mail with product information from the families' ticked links and passes it to the
 * mail composer. The text is built from the inside out: links fill a family block, the blocks and
 * the user's message fill the body. A set of template keys picks the wording and decides whether
 * the blocks carry pictures.
 */
#include "controller/controller.h"
#include "platform/core/text.h"
#include "sharing/compose_email.h"
#include "sharing/send_info.h"

namespace mirelta {

const clsSendInfo::TemplateKeys clsSendInfo::ANDROID_KEYS{
    "SendInfoAndroidEmailTemplate", "SendInfoAndroidProductFamilyTemplate",
    "SendInfoAndroidProductLinkTemplate", false};
const clsSendInfo::TemplateKeys clsSendInfo::IOS_KEYS{"SendInfoiOSEmailTemplate",
                                                      "SendInfoiOSProductFamilyTemplate",
                                                      "SendInfoiOSProductLinkTemplate", true};

void clsSendInfo::CreateInfoEmail(const TemplateKeys& keys)
{
    // Escaping has to come first, or the breaks put in afterwards would be escaped too and show up
    // as text.
    const QString message =
        _strEmailBody.toHtmlEscaped().replace('\n', "<br />").replace('\r', "<br />");
    const QString body =
        FillTemplate(_clsController.Text(keys.email),
                     {{"@EMAILBODY", message}, {"@PRODUCT_INFO", FamilyInfoText(keys)}});
    ComposeEmail(_composer, {_clsController.Text("SendInfoEmailSubject"), body}, _containerObject);
}

QString clsSendInfo::FamilyInfoText(const TemplateKeys& keys) const
{
    const QString familyTemplate = _clsController.Text(keys.family);
    const QString linkTemplate = _clsController.Text(keys.link);

    QString text;
    for (const clsFamily& family : _aryFamilies) {
        QString links;
        for (const clsLink& link : family._aryLinks) {
            if (link._blnSelected)
                links += FillTemplate(
                    linkTemplate, {{"@URL", link._strURL}, {"@DISPLAYTEXT", link._strDescription}});
        }
        // A family with no ticked link is left out, title and all. With no ticks anywhere the
        // result is an empty string.
        if (links.isEmpty())
            continue;

        QString block = familyTemplate;
        if (keys.withPictures) {
            // The folder name is swapped in the joined address: "BaseImages/a.png" ends up as the
            // base followed by "InfoEmail/a.png".
            QString picture = _clsController.Text("EmailImageBaseURL") + family._strImage;
            block = FillTemplate(block, {{"@IMAGE", picture.replace("BaseImages", "InfoEmail")}});
        }
        text += FillTemplate(block, {{"@TITLE", family._strFamily},
                                     {"@DESCRIPTION", family._strDescription},
                                     {"@URLS", links}});
    }
    return text;
}

} // namespace mirelta
