/*
 * Shows a category's text on frame 1 and one model, with picture and caption, on each later frame.
 * The click handlers change the frame, EnterFrame updates the views for it, and Paint draws a row
 * of dots that marks the current one. Pictures appear only after UsePicturesOf has set the
 * category and the request; without it the model pages have captions alone.
 */
#include "controller/info_pager.h"

#include "catalogue/scaling.h"

namespace mirelta {

namespace {
constexpr int PICTURE_SIZE = 400;
constexpr QSizeF CAPTION(86, 18);
constexpr qreal BUTTON_ROW = InfoPager::SIZE.height() - View::FINGER_SIZE;
constexpr qreal DOT = 10;
constexpr qreal DOT_PITCH = 22;
} // namespace

InfoPager::InfoPager(QSizeF textBox, std::vector<ModelPage> pages)
    : View(SIZE), lblInfoText(Part<TextPane>("lblInfoText", {}, textBox,
                                             TextFormat{.size = 16, .colour = Palette::TEXT})),
      _btnPrevious(Part<RoundButton>("_btnPrevious", {0, BUTTON_ROW}, FINGER_SIZE, "previous")),
      _btnNext(
          Part<RoundButton>("_btnNext", {Width() - FINGER_SIZE, BUTTON_ROW}, FINGER_SIZE, "next")),
      _pages(std::move(pages)), _picture(Part<PictureView>("picture", {})),
      _caption(Part<TextField>(
          "caption", {(Width() - CAPTION.width()) / 2, PICTURE_SIZE + 16}, CAPTION,
          TextFormat{.size = 14, .colour = Palette::TEXT, .bold = true, .align = Qt::AlignCenter}))
{
    hide();
    // Counts _pages, since the parameter has been moved from. The extra frame is the text page.
    SetFrameCount(static_cast<int>(_pages.size()) + 1);
    _btnPrevious.SetEnabled(false);
    _listeners.On(_btnPrevious, PointerEvent::CLICK, [this] { PreviousFrame(); });
    _listeners.On(_btnNext, PointerEvent::CLICK, [this] { NextFrame(); });
}

void InfoPager::UsePicturesOf(const Catalogue& category, View& container)
{
    _category = &category;
    _request.emplace("mveMoreInfo", container);
}

void InfoPager::Destroy()
{
    _request.reset();
    View::Destroy();
}

void InfoPager::EnterFrame()
{
    const bool first = CurrentFrame() == 1;
    lblInfoText.setVisible(first);
    _btnPrevious.SetEnabled(!first);
    _btnNext.SetEnabled(CurrentFrame() <= std::ssize(_pages));
    _picture.setVisible(!first);
    // Empties the view until Load delivers, so the last model's picture does not show above the
    // new caption.
    _picture.SetPicture({});
    _caption.setVisible(!first);
    if (first)
        return;

    const ModelPage& page = _pages[CurrentFrame() - 2];
    _caption.SetText(page.caption);
    // _category is set along with _request, so testing the request covers both.
    if (const ModelCatalogue* model = _request ? _category->FindModel(page.product) : nullptr) {
        _request->Load(model->_strBaseImage, [this](Picture picture) {
            _picture.SetPicture(ImageFunctions::ResizeImage(picture, PICTURE_SIZE, PICTURE_SIZE));
            // Centred, with its foot at y 400 just above the caption: a 400 by 300 picture sits at
            // x 115, y 100.
            _picture.setPos((Width() - _picture.Width()) / 2, PICTURE_SIZE - _picture.Height());
        });
    }
}

void InfoPager::Paint(QPainter& painter)
{
    const int count = static_cast<int>(_pages.size()) + 1;
    // Centres the row: three models give four dots, 3 * 22 + 10 = 76 wide, starting at x (630 -
    // 76) / 2 = 277.
    QRectF dot((Width() - (count - 1) * DOT_PITCH - DOT) / 2, BUTTON_ROW + (FINGER_SIZE - DOT) / 2,
               DOT, DOT);
    for (int page = 1; page <= count; ++page) {
        DrawShape(painter, dot,
                  {.fill = page == CurrentFrame() ? Palette::GREEN : Palette::BAND, .radius = DOT});
        dot.translate(DOT_PITCH, 0);
    }
}

} // namespace mirelta
