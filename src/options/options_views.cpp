/*
 * Creates the parts of the sheet that the group dialogs share, and arranges them for a given size.
 * The constructor leaves the line and both buttons without a position, and the line without a
 * width. `Resize` supplies these, so it has to run before the sheet is shown.
 */
#include "options/options_views.h"

namespace mirelta {

namespace {
constexpr QSizeF AUTHORED_SIZE(662, 400);
constexpr qreal TITLE_BAR = 28;
constexpr qreal TITLE_WIDTH = 620;
constexpr qreal FOOTER = 46;
constexpr qreal PRIMARY_IMAGE_START_X = 16;
constexpr qreal PRIMARY_IMAGE_START_Y = 41;
constexpr QRectF PICTURE_FRAME(13, 38, 81, 81);
} // namespace

GroupDialogView::GroupDialogView(const Geometry& geometry)
    : Panel(AUTHORED_SIZE, TITLE_WIDTH, TITLE_BAR),
      _mveSeperator(
          Part<Shape>("_mveSeperator", {}, QSizeF(0, 1), ShapeStyle{.fill = Palette::LINE})),
      _bmpPrimaryImage(
          Part<PictureView>("_bmpPrimaryImage", {PRIMARY_IMAGE_START_X, PRIMARY_IMAGE_START_Y})),
      _mvePrimaryBorder(Part<Shape>("_mvePrimaryBorder", PICTURE_FRAME.topLeft(),
                                    PICTURE_FRAME.size(),
                                    ShapeStyle{.line = Palette::LINE, .radius = 4})),
      _btnOK(Part<Button>("_btnOK", {}, geometry.button, Button::Look::Filled, 12)),
      _btnCancel(Part<Button>("_btnCancel", {}, geometry.button, Button::Look::Outlined, 12)),
      _geometry(geometry)
{
    lblHeaderText.SetFormat(
        {.size = 14, .colour = Palette::WHITE, .bold = true, .align = Qt::AlignVCenter});
}

void GroupDialogView::Resize(int intWidth, int intHeight)
{
    // Comes first, because the positions below are worked out from the new size.
    SetSize(QSize(intWidth, intHeight));
    _mveHeader.SetWidth(Width());
    _mveSeperator.SetWidth(Width() - _geometry.separatorInset);
    // Half the inset stays free at each end: an inset of 10 shortens the line by 10 and starts it
    // at 5.
    _mveSeperator.setPos(_geometry.separatorInset / 2, Height() - FOOTER);
    _btnOK.setPos(Rect().bottomRight() - _geometry.ok);
    _btnCancel.setPos(Rect().bottomRight() - _geometry.cancel);
    _btnOK.GotoFrame(NORMAL_FRAME);
    _btnCancel.GotoFrame(NORMAL_FRAME);
}

} // namespace mirelta
