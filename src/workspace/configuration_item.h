#pragma once

#include "platform/ui/drawings.h"
#include "theme/buttons.h"
#include "workspace/picture_tile.h"

namespace mirelta {

using clsConfigurationItemLoadEvent = TileLoadEvent;

struct clsConfigurationItemOptionsEvent {
    static constexpr EventType<clsConfigurationItemOptionsEvent> ITEM_OPTIONS{"itemOptions"};
};

struct clsConfigurationItemRemoveEvent {
    static constexpr EventType<clsConfigurationItemRemoveEvent> REMOVE_ITEM{"removeSelected"};
    QString _strName;
};

/// Frame 1 is the product's look, with the edit button; frame 2 an accessory's, with the minus.
class mveConfigurationItem : public View {
public:
    static constexpr int PRIMARY_FRAME = 1;
    static constexpr int ACCESSORY_FRAME = 2;

    explicit mveConfigurationItem(int frame);

    Shape& _background;
    PictureView& _picture;
    Shape& _outline;
    RoundButton& _btnEdit;
    RoundButton& _btnMinus;

private:
    void EnterFrame() override;
};

/// One tile of the configuration area: the product, or a category of its accessories.
class clsConfigurationItem : public PictureTile {
public:
    static constexpr qreal PRIMARY_ITEM_WIDTH = 120;
    static constexpr qreal PRIMARY_ITEM_HEIGHT = 120;
    static constexpr qreal ACCESSORY_ITEM_WIDTH = 75;
    static constexpr qreal ACCESSORY_ITEM_HEIGHT = 75;
    static constexpr int ACCESSORY_IMAGE_WIDTH = 75;
    static constexpr int ACCESSORY_IMAGE_HEIGHT = 75;
    static constexpr qreal IMAGE_X = 1;
    static constexpr qreal IMAGE_Y = 1;

    /// An accessory's picture is fitted to its tile; the product's keeps its size.
    clsConfigurationItem(QString strName, QString strImagePath, View& containerObject,
                         bool blnAccessory);
    void Destroy() override;

    const Owned<mveConfigurationItem> _mveConfigurationItem;
    /// The line from an accessory to the product, once it has been drawn.
    Owned<Line> _connector;

private:
    void ShowPicture(Picture picture) override;
};

} // namespace mirelta
