/*
 * Builds the browser's toolbar from parts and lays them out for its width. The buttons at the left
 * and the spinner have fixed places, while the title and the close button move in `Resized`.
 */
#include "sharing/browser_toolbar.h"

#include "catalogue/scaling.h"
#include "platform/core/timer.h"

#include <QPainter>

namespace mirelta {

namespace {

constexpr qreal CLOSE_FROM_RIGHT = 42;
constexpr qreal DISABLED_OPACITY = 0.35;
constexpr QSizeF TITLE(500, 32);

constexpr qreal CentredTop(qreal height)
{
    // A part 32 high goes to y (56 - 32) / 2 = 12.
    return (mveBrowserToolbar::HEIGHT - height) / 2;
}

/// An arc that runs round a ring while it is shown.
class Spinner : public View {
public:
    static constexpr qreal SIZE = 24;

    // A new item is visible already and gets no notice of it, so the timer is started by hand.
    Spinner() : View({SIZE, SIZE}) { _frames.Start(); }

protected:
    void Paint(QPainter& painter) override
    {
        constexpr int DEGREE = 16; // QPainter's unit
        const QRectF ring = Rect().adjusted(2, 2, -2, -2);
        painter.setPen(QPen(QColor(255, 255, 255, 70), 3));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Palette::WHITE, 3, Qt::SolidLine, Qt::RoundCap));
        // Positive angles run anticlockwise in Qt, so the negated start makes the arc run
        // clockwise as `_degrees` grows. A full round takes 360 / 12 = 30 turns.
        painter.drawArc(ring, -_degrees * DEGREE, 100 * DEGREE);
    }

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemVisibleHasChanged)
            value.toBool() ? _frames.Start() : _frames.Stop();
        return View::itemChange(change, value);
    }

private:
    void Turn()
    {
        _degrees = (_degrees + 12) % 360;
        update();
    }

    int _degrees = 0;
    Timer _frames{2 * FRAME_PERIOD, [this] { Turn(); }};
};

} // namespace

btnHistory::btnHistory(const QString& glyph)
    : Icon({FINGER_SIZE, FINGER_SIZE}, {IconResource(glyph), IconResource(glyph)})
{
    MakeTouchTarget();
    GotoFrame(DISABLED_FRAME);
}

void btnHistory::EnterFrame()
{
    setOpacity(CurrentFrame() == DISABLED_FRAME ? DISABLED_OPACITY : 1);
}

// Each part lands above those before it, so the background must stay first, in the class's member
// order too.
mveBrowserToolbar::mveBrowserToolbar()
    : _symBrowserBackground(
          Part<Shape>("_symBrowserBackground", {}, QSizeF(), ShapeStyle{.fill = Palette::GREEN})),
      lblHeaderText(Part<TextField>(
          "lblHeaderText", {0, CentredTop(TITLE.height())}, TITLE,
          TextFormat{.size = 24, .colour = Palette::WHITE, .align = Qt::AlignCenter})),
      _btnBack(Part<btnHistory>("_btnBack", {8, CentredTop(FINGER_SIZE)}, "previous")),
      _btnForward(Part<btnHistory>("_btnForward", {60, CentredTop(FINGER_SIZE)}, "next")),
      _btnClose(Part<btnCloseButton>("_btnClose", {0, CentredTop(btnCloseButton::SIZE)})),
      _mveBusy(Part<Spinner>("_mveBusy", {122, CentredTop(Spinner::SIZE)}))
{
    MakeSolid();
    // Set once the parts exist, because this calls `Resized`, which places the title and the close
    // button.
    SetSize({Resolutions::MAX_WIDTH, HEIGHT});
}

void mveBrowserToolbar::Resized()
{
    _symBrowserBackground.SetSize(Size());
    _btnClose.setX(Width() - CLOSE_FROM_RIGHT);
    lblHeaderText.setX((Width() - lblHeaderText.Width()) / 2);
}

} // namespace mirelta
