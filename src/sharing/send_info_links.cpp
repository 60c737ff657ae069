/*
 * Runs the page where the user picks a family and ticks its links. Each choice of family loads its
 * picture and description and builds its check boxes anew. A tick is written straight into the
 * link it stands for, so it outlives the boxes and is still there when the family is chosen again
 * or the mail text is put together.
 */
#include "catalogue/scaling.h"
#include "controller/controller.h"
#include "platform/ui/toggles.h"
#include "sharing/send_info.h"

#include <algorithm>

namespace mirelta {

namespace {

constexpr qreal LINKS_COL_1_X = 35;
constexpr qreal LINKS_COL_2_X = 485;
constexpr qreal LINKS_START_Y = 320;
constexpr qreal LINKS_ROW_HEIGHT = 42;
constexpr qreal LINKS_CHECKBOX_WIDTH = 455;
constexpr qreal LINKS_LABEL_WIDTH = 350;

// Fills two columns row by row, even indexes on the left. Index 3 falls in row 1 on the right, at
// x 485 and y 320 + 42 = 362.
QPointF LinkPosition(std::size_t index)
{
    const std::size_t row = index / 2;
    return {index % 2 == 0 ? LINKS_COL_1_X : LINKS_COL_2_X,
            LINKS_START_Y + LINKS_ROW_HEIGHT * qreal(row)};
}

} // namespace

void clsSendInfo::DisplaySelectLinks(bool blnPreviousButton)
{
    QStringList names;
    // Starting at 1 keeps `mostLinks - 1` from wrapping round when there are no families or no
    // links.
    std::size_t mostLinks = 1;
    for (const clsFamily& family : _aryFamilies) {
        names << family._strFamily;
        mostLinks = std::max(mostLinks, family._aryLinks.size());
    }

    // Sized once for the longest list, so a change of family needs no new layout. With five links
    // the last box has index 4 and y 404, which puts the bottom at 446.
    _mveSelectLinks = MakeOwned<mveSelectLinks>(LinkPosition(mostLinks - 1).y() + LINKS_ROW_HEIGHT);
    mveSelectLinks& view = *_mveSelectLinks;
    view.cboFamilies.SetItems(names);
    view.lblSelectFamily.SetHtml(_clsController.Text("SendInfoSelectLinksSelectProductLabel"));
    view.lblSelectLinks.SetHtml(_clsController.Text("SendInfoSelectLinksSelectLinksLabel"));
    view.lbNoteText.SetHtml(_clsController.Text("SendInfoSelectLinksInstructionsText"));
    view._btnPrevious.setVisible(blnPreviousButton);

    Hook(view._btnPrevious, "PreviousButtonText", [this] { HandleSelectLinksPreviousButton(); });
    Hook(view._btnCreate, "CreateButtonText", [this] { HandleSelectLinksCreateButton(); });
    _listeners.On(view.cboFamilies, ControlEvent::CHANGE,
                  [this] { HandleSelectFamilyChangeEvent(); });
    Present(view);
    // Without families the handler would have no element to index.
    if (!names.isEmpty())
        HandleSelectFamilyChangeEvent();
}

void clsSendInfo::HandleSelectFamilyChangeEvent()
{
    // The combo box was filled in the order of _aryFamilies, so its index serves for both.
    const clsFamily& family = _aryFamilies[_mveSelectLinks->cboFamilies.SelectedIndex()];
    _picture.Load(family._strImage, [this](Picture picture) {
        _mveSelectLinks->_mveImage.SetPicture(
            ImageFunctions::ResizeImage(picture, IMAGE_WIDTH, IMAGE_HEIGHT));
    });
    _mveSelectLinks->lbDescriptionText.SetHtml(family._strDescription);
    // Families of one name share the links of the first.
    DrawLinkCheckBoxes(*std::ranges::find(_aryFamilies, family._strFamily, &clsFamily::_strFamily));
}

void clsSendInfo::DrawLinkCheckBoxes(clsFamily& family)
{
    // The count of boxes made so far gives the next box its place, so the array must start empty.
    _aryCheckBoxes.clear();
    for (const clsLink& link : family._aryLinks) {
        auto box = MakeOwned<CheckBox>(QSizeF(LINKS_CHECKBOX_WIDTH, LINKS_ROW_HEIGHT));
        box->setObjectName(link._strName);
        box->setPos(LinkPosition(_aryCheckBoxes.size()));
        box->SetLabelFormat({.size = 14, .colour = Palette::WHITE});
        box->SetLabelWidth(LINKS_LABEL_WIDTH);
        box->SetLabel(link._strDescription);
        box->SetSelected(link._blnSelected);
        // `family` is an element of _aryFamilies, which must not be reallocated while the boxes
        // live. `ticked` names the box itself, since the pointer is moved into the array below.
        _listeners.On(*box, ControlEvent::CHANGE, [&family, &ticked = *box] {
            for (clsLink& each : family._aryLinks) {
                if (each._strName == ticked.objectName())
                    each._blnSelected = ticked.IsSelected();
            }
        });
        _mveSelectLinks->AddChild(*box);
        _aryCheckBoxes.push_back(std::move(box));
    }
}

void clsSendInfo::HandleSelectLinksPreviousButton()
{
    RemoveSendInfoSelectLinks();
    DisplayEmailBody();
}

void clsSendInfo::HandleSelectLinksCreateButton()
{
    // If the flag is clear, no mail is made here. The page just reports COMPLETE, and the listener
    // can go on with the ticks.
    if (_blnCreateInfoEmail)
        CreateInfoEmail(_clsController.ByProfile(ANDROID_KEYS, IOS_KEYS, ANDROID_KEYS));
    Finish(clsSendInfoEvents::COMPLETE);
}

void clsSendInfo::RemoveSendInfoSelectLinks()
{
    // The picture callback writes to the page, so a pending load is dropped before the page goes.
    _picture.Abandon();
    _aryCheckBoxes.clear();
    _mveSelectLinks.reset();
}

} // namespace mirelta
