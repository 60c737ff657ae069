/*
 * Builds the tile of a menu entry, with picture, title band and a touch target over its whole
 * area, and turns presses on it into events. The view reacts to the pointer by itself, while
 * clsMenuItem reports focus and adding under its name. A loaded picture is resized before it is
 * shown. CreateCopy makes a second view with the same title and picture.
 */
#include "workspace/menu_item.h"

#include "catalogue/scaling.h"
#include "theme/buttons.h"

namespace mirelta {

namespace {

using Tile = clsMenuItem;

constexpr qreal RADIUS = 4;
constexpr qreal PLUS = 22;
constexpr QRectF BAND(Tile::HEADER_X, Tile::HEADER_Y, Tile::HEADER_WIDTH, Tile::HEADER_HEIGHT);
constexpr QRectF LABEL(Tile::LABEL_X, Tile::LABEL_Y, Tile::LABEL_WIDTH, Tile::LABEL_HEIGHT);
constexpr QRectF GRIP(4, 87, 16, 16);

/// An ampersand stays as it is.
QString TitleMarkup(QString text)
{
    // The entities contain none of the replaced characters, so the order of the calls does not
    // matter: a<b becomes a&lt;b. Without this, a title with such characters would be read as
    // markup.
    text.replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;").replace('\'', "&apos;");
    return "<font face='Lumora'><b>" + text + "</b></font>";
}

} // namespace

mveMenuItem::mveMenuItem(const QString& displayText)
    : View({Tile::ITEM_WIDTH, Tile::ITEM_HEIGHT}),
      _background(Part<Shape>("_background", {}, Size(),
                              ShapeStyle{.fill = Palette::WHITE, .radius = RADIUS})),
      _picture(Part<PictureView>("_picture", {Tile::IMAGE_X, Tile::IMAGE_Y})),
      _band(Part<Shape>("_band", BAND.topLeft(), BAND.size(),
                        ShapeStyle{.fill = Palette::BAND, .radius = RADIUS - 1})),
      lblTitle(Part<TextField>("lblTitle", LABEL.topLeft(), LABEL.size(),
                               TextFormat{.align = Qt::AlignHCenter}, TextField::Flow::Wrap)),
      _btnDragDrop(Part<Icon>("_btnDragDrop", GRIP.topLeft(), GRIP.size(),
                              QStringList{IconResource("grip")})),
      _btnAdd(Part<View>("_btnAdd", {}, Size()))
{
    // A picture that fills its box reaches a pixel beyond the tile.
    ClipChildren();
    // The title has to be set before its height is measured below.
    lblTitle.SetHtml(TitleMarkup(displayText));
    // A title stands in the middle of the band, which grows over the picture for a long one.
    const qreal titleHeight = std::min(lblTitle.TextSize().height(), LABEL.height());
    // The zero width leaves the band as wide as it is, since expandedTo takes the larger value of
    // each dimension. The title's height is capped at the label's, which limits how far the band
    // grows.
    _band.SetSize(BAND.size().expandedTo({0, titleHeight}));
    // In a band 30 high, a title of 20 moves down by 5; one that made the band grow does not move.
    lblTitle.moveBy(0, (_band.Height() - titleHeight) / 2);

    _btnAdd.MakeTouchTarget();
    auto& outline = _btnAdd.Part<Shape>("outline", {}, Size(),
                                        ShapeStyle{.line = Palette::LINE, .radius = RADIUS});
    // ADD_X and ADD_Y are where the button's lower right corner lies, hence the subtraction.
    _btnAdd.Part<RoundButton>("plus", {Tile::ADD_X - PLUS, Tile::ADD_Y - PLUS}, PLUS, "plus");
    // The outline is a part of the target that is listened to, so the reference held by both
    // handlers stays good. Each sets a whole style, which is why the radius is repeated.
    _listeners.On(_btnAdd, PointerEvent::OVER,
                  [&outline] { outline.SetStyle({.line = Palette::GREEN, .radius = RADIUS}); });
    _listeners.On(_btnAdd, PointerEvent::OUT,
                  [&outline] { outline.SetStyle({.line = Palette::LINE, .radius = RADIUS}); });
}

clsMenuItem::clsMenuItem(QString strName, QString strDisplayText, QString strImagePath,
                         View& containerObject, bool blnMobile)
    : PictureTile("clsMenuItem", std::move(strName), std::move(strImagePath), containerObject),
      _strDisplayText(std::move(strDisplayText)),
      _mveMenuItem(MakeOwned<mveMenuItem>(_strDisplayText))
{
    _mveMenuItem->setObjectName(_strName);
    View& button = _mveMenuItem->_btnAdd;
    // Focus is reported on the press, ahead of the release or click that adds the item.
    _listeners.On(button, PointerEvent::PRESS,
                  [this] { Dispatch(clsMenuItemFocusEvent::FOCUS_ITEM, {_strName}); });
    _listeners.On(button, blnMobile ? PointerEvent::RELEASE : PointerEvent::CLICK, [this] {
        // Set before the event goes out, so that its receivers already find the item selected.
        _blnSelected = true;
        Dispatch(clsMenuItemAddEvent::ADD_ITEM, {_strName});
    });
}

void clsMenuItem::Destroy()
{
    // The view goes first, while the tile that listens to its button still exists.
    _mveMenuItem->Destroy();
    PictureTile::Destroy();
}

Owned<mveMenuItem> clsMenuItem::CreateCopy() const
{
    // The caller owns the copy. It has the view's own hover effect, but this tile does not listen
    // to it, so pressing it sends no focus or add event from here.
    auto copy = MakeOwned<mveMenuItem>(_strDisplayText);
    // Takes the picture shown at this moment; one that loads later does not reach the copy.
    copy->_picture.SetPicture(_mveMenuItem->_picture.GetPicture());
    return copy;
}

void clsMenuItem::ShowPicture(Picture picture)
{
    _mveMenuItem->_picture.SetPicture(
        ImageFunctions::ResizeImage(picture, IMAGE_WIDTH, IMAGE_HEIGHT));
}

} // namespace mirelta
