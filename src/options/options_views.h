#pragma once

#include "platform/ui/drawings.h"
#include "theme/buttons.h"
#include "theme/frames.h"

namespace mirelta {

/// The sheet of a dialog made of group boxes: a title bar, a framed picture at the left, and OK and
/// Cancel below a line.
class GroupDialogView : public Panel {
public:
    Shape& _mveSeperator;
    PictureView& _bmpPrimaryImage;
    Shape& _mvePrimaryBorder;
    Button& _btnOK;
    Button& _btnCancel;

    void Resize(int intWidth, int intHeight);

protected:
    /// Offsets are from the view's bottom right corner.
    struct Geometry {
        QSizeF button;
        QPointF ok;
        QPointF cancel;
        qreal separatorInset;
    };

    explicit GroupDialogView(const Geometry& geometry);

private:
    Geometry _geometry;
};

struct mveOptionsDialog : GroupDialogView {
    mveOptionsDialog() : GroupDialogView({btnSmall::SIZE, {180, 36}, {90, 36}, 10}) {}
};

struct mveAccessoryOptionsDialog : GroupDialogView {
    mveAccessoryOptionsDialog() : GroupDialogView({{67, 28}, {148.75, 35.5}, {75, 35.5}, 6.5}) {}
};

} // namespace mirelta
