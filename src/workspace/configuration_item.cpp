/*
 * Builds a tile's view and connects it to the tile's events. The view holds the parts of both
 * looks, and EnterFrame sizes, colours and shows them for the current frame; the tile picks the
 * frame once, at construction. Its two buttons become the options and remove events, and
 * ShowPicture puts the loaded picture into the view.
 */
#include "workspace/configuration_item.h"

#include "catalogue/scaling.h"

namespace mirelta {

namespace {
using Item = clsConfigurationItem;
constexpr qreal RADIUS = 6;
} // namespace

mveConfigurationItem::mveConfigurationItem(int frame)
    : _background(Part<Shape>("_background", {}, QSizeF(),
                              ShapeStyle{.fill = Palette::WHITE, .radius = RADIUS})),
      _picture(Part<PictureView>("_picture", {Item::IMAGE_X, Item::IMAGE_Y})),
      _outline(Part<Shape>("_outline", {}, QSizeF(), ShapeStyle{})),
      _btnEdit(Part<RoundButton>("_btnEdit", {88, 88}, 28, "edit")),
      _btnMinus(Part<RoundButton>("_btnMinus", {62, -9}, 22, "minus", Palette::QUIET_TEXT))
{
    MakeSolid();
    // Comes last because EnterFrame works on the parts; the background and outline have no size
    // until then.
    GotoFrame(frame);
}

void mveConfigurationItem::EnterFrame()
{
    const bool primary = CurrentFrame() == PRIMARY_FRAME;
    SetSize(primary ? QSizeF(Item::PRIMARY_ITEM_WIDTH, Item::PRIMARY_ITEM_HEIGHT)
                    : QSizeF(Item::ACCESSORY_ITEM_WIDTH, Item::ACCESSORY_ITEM_HEIGHT));
    _background.SetSize(Size());
    _outline.SetSize(Size());
    // The style has no fill, so the outline leaves the picture beneath it visible.
    _outline.SetStyle({.line = primary ? Palette::GREEN : Palette::LINE, .radius = RADIUS});
    _btnEdit.setVisible(primary);
    _btnMinus.setVisible(!primary);
}

clsConfigurationItem::clsConfigurationItem(QString strName, QString strImagePath,
                                           View& containerObject, bool blnAccessory)
    : PictureTile("clsConfigurationItem", std::move(strName), std::move(strImagePath),
                  containerObject),
      _mveConfigurationItem(
          MakeOwned<mveConfigurationItem>(blnAccessory ? mveConfigurationItem::ACCESSORY_FRAME
                                                       : mveConfigurationItem::PRIMARY_FRAME))
{
    // The constructor's arguments have been moved into the base, so the name is read from the
    // member from here on.
    _mveConfigurationItem->setObjectName(_strName);
    _listeners.On(_mveConfigurationItem->_btnEdit, PointerEvent::CLICK,
                  [this] { Dispatch(clsConfigurationItemOptionsEvent::ITEM_OPTIONS); });
    _listeners.On(_mveConfigurationItem->_btnMinus, PointerEvent::CLICK,
                  [this] { Dispatch(clsConfigurationItemRemoveEvent::REMOVE_ITEM, {_strName}); });
}

void clsConfigurationItem::Destroy()
{
    // The line and the view go before the base, which ends the tile itself.
    _connector.reset();
    _mveConfigurationItem->Destroy();
    PictureTile::Destroy();
}

void clsConfigurationItem::ShowPicture(Picture picture)
{
    // The frame tells which kind of tile this is, as the flag given to the constructor is not
    // kept.
    if (_mveConfigurationItem->CurrentFrame() == mveConfigurationItem::ACCESSORY_FRAME)
        ImageFunctions::ResizeImage(picture, ACCESSORY_IMAGE_WIDTH, ACCESSORY_IMAGE_HEIGHT);
    _mveConfigurationItem->_picture.SetPicture(picture);
}

} // namespace mirelta
