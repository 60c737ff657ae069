#pragma once

#include "catalogue/app_settings.h"
#include "options/group_box.h"
#include "options/options_views.h"
#include "theme/picture_request.h"

namespace mirelta {

struct clsOptionDialogMoreInfoDialogEvent {
    /// The link of one of the dialog's groups was pressed.
    static constexpr EventType<clsOptionDialogMoreInfoDialogEvent> SHOW_DIALOG{"showDialog"};
    static constexpr EventType<clsOptionDialogMoreInfoDialogEvent> HIDE_DIALOG{"hideDialog"};
};

/// What the options dialog and the accessory dialog share: a column of group boxes drawn into a
/// view, beside a preview picture. OK and Cancel are left to whoever holds the view.
class GroupDialog : public EventDispatcher {
public:
    static constexpr int SPACING_ANDROID = 25;
    static constexpr int SPACING_IOS = 25;
    static constexpr int SPACING_WEB = 15;
    static constexpr int CONTROL_START_X = 107;
    static constexpr int CONTROL_START_Y = 40;
    static constexpr int PRIMARY_IMAGE_WIDTH = 75;
    static constexpr int PRIMARY_IMAGE_HEIGHT = 75;

    /// From top to bottom.
    std::vector<Owned<clsGroupBox>> _aryControls;
    /// The `Categories` or `Products` code of what the dialog was filled for.
    int _intType = 0;

    /// Puts the view on top of the container, sized and scaled but not placed.
    virtual void DrawDialog();
    /// Takes the view off the screen. The groups and their choices stay.
    void ClearDialog();
    void Destroy() override;

    /// Shows a picture once it has loaded, unless another has been asked for since.
    void LoadPrimaryImage(const QString& strPath);

protected:
    /// `className` heads the messages about pictures that fail.
    GroupDialog(const QString& className, GroupDialogView& view, const AppSettings& settings,
                View& container);

    /// Appends an empty box below those that there are, as high as they are now.
    clsGroupBox& AppendGroupBox(const QString& name, const QString& headerKey);
    /// Fixes the dialog's height from its boxes. `bottomMargin` counts off the mobile profiles.
    void EndLayout(int bottomMargin = CONTROL_START_Y, int minimumHeight = 0);

    enum class Merge { Before, After };
    /// Shows the configured title with `name` and a blank before or after its visible text.
    void MergeTitle(const QString& titleKey, const QString& name, Merge where);
    /// The text between the first tag and the next.
    static QString NameFromHtml(const QString& strOriginal);

    virtual void HandleGroupBoxControlEvent(const clsGroupBoxControlEvent& event) = 0;

    GroupDialogView& _view;
    const AppSettings& _clsController;

private:
    int NextTop() const;

    View& _containerObject;
    int _intSpacing;
    int _intHeight = 0;
    PictureRequest _loaderPrimary;
};

} // namespace mirelta
