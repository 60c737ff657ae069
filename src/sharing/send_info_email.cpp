#include "controller/controller.h"
#include "platform/core/text.h"
#include "sharing/compose_email.h"
#include "sharing/send_info.h"

namespace mirelta {

void clsSendInfo::CreateInfoEmail(const QString& platform)
{
    const QString message =
        _strEmailBody.toHtmlEscaped().replace('\n', "<br />").replace('\r', "<br />");
    const QString body =
        FillTemplate(_clsController.Text("SendInfo" + platform + "EmailTemplate"),
                     {{"@EMAILBODY", message}, {"@PRODUCT_INFO", FamilyInfoText(platform)}});
    ComposeEmail(_composer, {_clsController.Text("SendInfoEmailSubject"), body}, _containerObject);
}

QString clsSendInfo::FamilyInfoText(const QString& platform) const
{
    const QString familyTemplate =
        _clsController.Text("SendInfo" + platform + "ProductFamilyTemplate");
    const QString linkTemplate = _clsController.Text("SendInfo" + platform + "ProductLinkTemplate");

    QString text;
    for (const clsFamily& family : _aryFamilies) {
        QString links;
        for (const clsLink& link : family._aryLinks) {
            if (link._blnSelected)
                links += FillTemplate(
                    linkTemplate, {{"@URL", link._strURL}, {"@DISPLAYTEXT", link._strDescription}});
        }
        if (links.isEmpty())
            continue;

        QString block = familyTemplate;
        if (platform == "iOS") {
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
