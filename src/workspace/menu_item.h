#pragma once

#include "platform/ui/drawings.h"
#include "platform/ui/text_field.h"
#include "workspace/picture_tile.h"

namespace mirelta {

using clsMenuItemLoadEvent = TileLoadEvent;

struct clsMenuItemAddEvent {
    static constexpr EventType<clsMenuItemAddEvent> ADD_ITEM{"addSelected"};
    QString _strName;
};

struct clsMenuItemFocusEvent {
    static constexpr EventType<clsMenuItemFocusEvent> FOCUS_ITEM{"focusItem"};
    QString _strName;
};

struct mveMenuItem : View {
    explicit mveMenuItem(const QString& displayText);

    Shape& _background;
    PictureView& _picture;
    Shape& _band;
    TextField& lblTitle;
    View& _btnDragDrop;
    /// Shows as the plus, and takes presses over the whole tile.
    View& _btnAdd;
};

/// One tile of the menu strip. Its name is the key that the controller gets back.
class clsMenuItem : public PictureTile {
public:
    static constexpr int ITEM_WIDTH = 111;
    static constexpr int ITEM_HEIGHT = 107;
    static constexpr int IMAGE_X = 1;
    static constexpr int IMAGE_Y = 31;
    static constexpr int IMAGE_WIDTH = 111;
    static constexpr int IMAGE_HEIGHT = 77;
    static constexpr int HEADER_X = 1;
    static constexpr int HEADER_Y = 1;
    static constexpr int HEADER_WIDTH = 109;
    static constexpr int HEADER_HEIGHT = 30;
    static constexpr int LABEL_X = 1;
    static constexpr int LABEL_Y = 1;
    static constexpr int LABEL_WIDTH = 109;
    static constexpr int LABEL_HEIGHT = 60;
    /// The plus's bottom right corner.
    static constexpr int ADD_X = 105;
    static constexpr int ADD_Y = 101;

    /// With `blnMobile` a release on the tile is a tap; otherwise it takes a click.
    clsMenuItem(QString strName, QString strDisplayText, QString strImagePath,
                View& containerObject, bool blnMobile);
    void Destroy() override;

    const QString _strDisplayText;
    const Owned<mveMenuItem> _mveMenuItem;
    /// Set by every tap.
    bool _blnSelected = false;

    /// A view that looks the same, and that nothing listens to.
    Owned<mveMenuItem> CreateCopy() const;

    int GetXCoord() const { return static_cast<int>(_mveMenuItem->x()); }
    int GetYCoord() const { return static_cast<int>(_mveMenuItem->y()); }
    void SetXCoord(int x) { _mveMenuItem->setX(x); }
    void SetYCoord(int y) { _mveMenuItem->setY(y); }

private:
    void ShowPicture(Picture picture) override;
};

using MenuItems = std::vector<Owned<clsMenuItem>>;

} // namespace mirelta
