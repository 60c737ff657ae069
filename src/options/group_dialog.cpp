/*
 * Stacks group boxes into a dialog and shows it with a preview picture. A derived class appends
 * and fills the boxes from top to bottom, then ends the layout to fix the height, and only then
 * draws. Changes in a box reach the derived class through its handler, while a press on a box's
 * link is sent on as the dialog's own event.
 */
#include "options/group_dialog.h"

#include "catalogue/scaling.h"
#include "options/dialog_placement.h"
#include "platform/core/text.h"

#include <algorithm>

namespace mirelta {

GroupDialog::GroupDialog(const QString& className, GroupDialogView& view,
                         const AppSettings& settings, View& container)
    : _view(view), _clsController(settings), _containerObject(container),
      _intSpacing(settings.ByProfile(SPACING_ANDROID, SPACING_IOS, SPACING_WEB)),
      _loaderPrimary(className, container)
{
    view._btnOK.lblButtonText.SetHtml(settings.Text("OptionDialogOKButtonText"));
    view._btnCancel.lblButtonText.SetHtml(settings.Text("OptionDialogCancelButtonText"));
}

void GroupDialog::Destroy()
{
    _aryControls.clear();
    _loaderPrimary.Abandon();
    EventDispatcher::Destroy();
}

int GroupDialog::NextTop() const
{
    if (_aryControls.empty())
        return CONTROL_START_Y;
    // Uses the height of the last box as it is now, and a box's position is constant, so a box
    // must be filled before the next is appended. With a spacing of 15, a first box at 40 with
    // three radio buttons puts the next at 40 + 72 + 15 = 127.
    return _aryControls.back()->_intY + _aryControls.back()->_intHeight + _intSpacing;
}

clsGroupBox& GroupDialog::AppendGroupBox(const QString& name, const QString& headerKey)
{
    clsGroupBox& box = *_aryControls.emplace_back(
        MakeOwned<clsGroupBox>(_clsController.Text(headerKey), CONTROL_START_X, NextTop()));
    box.name = name;
    _listeners.On(
        box, clsGroupBoxControlEvent::CHANGED,
        [this](const clsGroupBoxControlEvent& event) { HandleGroupBoxControlEvent(event); });
    _listeners.On(box, clsGroupBoxMoreInfoDialogEvent::SHOW_DIALOG,
                  [this] { Dispatch(clsOptionDialogMoreInfoDialogEvent::SHOW_DIALOG); });
    return box;
}

void GroupDialog::EndLayout(int bottomMargin, int minimumHeight)
{
    const int margin = _clsController.IsMobile() ? CONTROL_START_Y / 2 : bottomMargin;
    // Continuing that example off the mobile profiles, the default margin gives 127 + 15 + 40 =
    // 182.
    _intHeight = std::max(NextTop() + _intSpacing + margin, minimumHeight);
}

void GroupDialog::DrawDialog()
{
    int boxWidth = 0;
    // The widest box must be known before any is drawn, because all of them get the same width.
    for (const auto& box : _aryControls)
        boxWidth = std::max(boxWidth, box->CalculateWidth());
    for (const auto& box : _aryControls) {
        box->_intWidth = boxWidth;
        box->DrawGroupBox(_view);
    }
    // The view can grow but not shrink in width: boxes of 540 with a spacing of 15 ask for 662,
    // and a wider view keeps its width.
    _view.Resize(
        std::max(CONTROL_START_X + boxWidth + _intSpacing, static_cast<int>(_view.Width())),
        _intHeight);
    ScaleDialog(_view, *_containerObject.GetStage(), _clsController);
    _containerObject.AddChild(_view);
}

void GroupDialog::ClearDialog()
{
    _view.RemoveFromParent();
    for (const auto& box : _aryControls) {
        box->Close();
        box->ClearGroupBox();
    }
    // Without this, a picture still loading could appear in the view after it was cleared.
    _loaderPrimary.Abandon();
    _view._bmpPrimaryImage.SetPicture({});
}

void GroupDialog::LoadPrimaryImage(const QString& strPath)
{
    _loaderPrimary.Load(strPath, [this](Picture picture) {
        _view._bmpPrimaryImage.SetPicture(
            ImageFunctions::ResizeImage(picture, PRIMARY_IMAGE_WIDTH, PRIMARY_IMAGE_HEIGHT));
        // The border is shown together with the picture, so a failed load does not bring up an
        // empty one.
        _view._mvePrimaryBorder.show();
    });
}

QString GroupDialog::NameFromHtml(const QString& strOriginal)
{
    return TextBetween(strOriginal, strOriginal.contains('>') ? ">" : "", "<").value_or(QString());
}

void GroupDialog::MergeTitle(const QString& titleKey, const QString& name, Merge where)
{
    QString title = _clsController.Text(titleKey);
    const qsizetype visibleLength = NameFromHtml(title).size();
    // By position: a search for the visible text could find it inside the tag.
    const qsizetype start = visibleLength > 0 ? title.indexOf('>') + 1 : 0;
    // The name is escaped, so characters such as < in it appear as text. For the title
    // <b>Options</b>, the visible text starts at 3, and Before puts the name and a blank there,
    // inside the tag's formatting.
    title.insert(where == Merge::Before ? start : start + visibleLength,
                 name.toHtmlEscaped() + ' ');
    _view.lblHeaderText.SetHtml(title);
}

} // namespace mirelta
