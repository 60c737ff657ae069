#pragma once

#include "platform/ui/text_field.h"

namespace mirelta {

class Shape;

/// A window on content that may be higher than it. It follows the mouse wheel, and shows a slim
/// indicator while there is more to see.
class ScrollArea : public View {
public:
    explicit ScrollArea(QSizeF size);

    /// Holds what scrolls.
    View& Content() { return _content; }
    void SetContentHeight(qreal height);

    qreal ScrollOffset() const { return -_content.y(); }
    /// In pixels from the top of the content; kept within its range.
    void SetScrollOffset(qreal offset);

    bool HandleWheel(qreal notches) override;

protected:
    virtual void Scrolled() {}
    void Resized() override { SetScrollOffset(ScrollOffset()); }

private:
    View& _content;
    Shape& _indicator;
};

/// Makes an area's content follow a finger one to one, without inertia. A touch that scrolls is no
/// tap.
class FingerScroller {
public:
    explicit FingerScroller(ScrollArea& area);

private:
    void HandlePress(const PointerEvent& event);
    void HandleMove(const PointerEvent& event);

    ScrollArea& _area;
    qreal _lastY = 0;
    Listeners _presses;
    Listeners _touch;
};

/// Read-only wrapped text that scrolls if it outgrows its box.
class TextPane : public ScrollArea {
public:
    TextPane(QSizeF size, const TextFormat& format);

    void SetHtml(const QString& html);
    QString Text() const { return _text.Text(); }

private:
    TextField& _text;
    FingerScroller _scroller{*this};
};

} // namespace mirelta
