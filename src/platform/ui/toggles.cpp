/*
 * Drives and paints two-state controls with a label beside their mark. A click asks the subclass
 * for its next state, applies it through the virtual `SetSelected` and then dispatches the change,
 * so a listener reads the new state. A check box flips, while a radio button goes on and turns off
 * the former choice of its group. Colours come from the application's palette at the time of
 * painting, and a mark is lit while it is selected or hovered.
 */
#include "platform/ui/toggles.h"

#include "platform/ui/drawings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>

namespace mirelta {

namespace {

constexpr qreal MARK_SIZE = 17;

ShapeStyle MarkStyle(bool lit, qreal radius)
{
    const QPalette palette = QGuiApplication::palette();
    return {.fill = palette.base().color(),
            .line = (lit ? palette.highlight() : palette.dark()).color(),
            .radius = radius,
            .lineWidth = 1.5};
}

} // namespace

Toggle::Toggle(QSizeF size)
    : View(size), _label(Part<TextField>("label", {LABEL_INDENT, 0}, QSizeF(0, size.height()),
                                         TextFormat{}, TextField::Flow::FitWidth))
{
    SetLabelFormat({.colour = QGuiApplication::palette().text().color()});
    // With no least size the area starts as the control's own rectangle, which `TouchRect` then
    // stretches over the label.
    MakeTouchTarget({0, 0});
    ShowHoverFrames();
    _listeners.On(*this, PointerEvent::CLICK, [this] {
        SetSelected(StateAfterTap());
        Dispatch(ControlEvent::CHANGE);
    });
}

void Toggle::SetLabel(const QString& text)
{
    _text = text;
    _label.SetText(text);
}

void Toggle::SetLabelFormat(TextFormat format)
{
    format.align = Qt::AlignLeft | Qt::AlignVCenter;
    _label.SetFormat(format);
}

void Toggle::SetLabelWidth(qreal width)
{
    _label.SetFlow(TextField::Flow::Wrap);
    _label.SetWidth(width);
}

void Toggle::SetSelected(bool selected)
{
    _selected = selected;
    update();
}

QRectF Toggle::MarkRect() const
{
    // Centred in height: a control 30 high has its mark at y (30 - 17) / 2 = 6.5.
    return {1, (Height() - MARK_SIZE) / 2, MARK_SIZE, MARK_SIZE};
}

QRectF Toggle::TouchRect() const
{
    QRectF area = View::TouchRect();
    // A label 100 wide takes the pointer up to x 26 + 100 = 126, even in a narrower control.
    area.setRight(std::max(area.right(), LABEL_INDENT + LabelWidth()));
    return area;
}

void CheckBox::Paint(QPainter& painter)
{
    const QRectF mark = MarkRect();
    DrawShape(painter, mark, MarkStyle(IsSelected() || CurrentFrame() == HOVER_FRAME, 3));
    if (!IsSelected())
        return;
    static constexpr std::array<QPointF, 3> TICK{{{4.4, 8.8}, {7.4, 11.8}, {12.6, 5.4}}};
    // The points of the tick count from the mark's top left corner.
    painter.translate(mark.topLeft());
    painter.setPen(QPen(QGuiApplication::palette().highlight(), 2.2, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPolyline(TICK.data(), TICK.size());
}

RadioButton::RadioButton(QSizeF size, std::shared_ptr<RadioGroup> group)
    : Toggle(size), _group(std::move(group))
{
}

void RadioButton::SetSelected(bool selected)
{
    if (selected) {
        // The group names this button before the former one is turned off. If this button was the
        // choice already, it turns itself off here and on again below. A destroyed button reads as
        // null.
        if (RadioButton* previous = std::exchange(_group->selected, this))
            previous->SetSelected(false);
    }
    Toggle::SetSelected(selected);
}

void RadioButton::Paint(QPainter& painter)
{
    const ShapeStyle ring = MarkStyle(IsSelected() || CurrentFrame() == HOVER_FRAME, MARK_SIZE);
    DrawShape(painter, MarkRect(), ring);
    // The dot is 17 - 8 = 9 across, in the ring's line colour.
    if (IsSelected())
        DrawShape(painter, MarkRect().adjusted(4, 4, -4, -4),
                  {.fill = ring.line, .radius = MARK_SIZE});
}

} // namespace mirelta
