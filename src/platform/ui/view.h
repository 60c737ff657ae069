#pragma once

#include "platform/core/owned.h"
#include "platform/ui/input_events.h"

#include <QColor>
#include <QGraphicsObject>

namespace mirelta {

class Stage;

struct DropShadow {
    QColor colour;
    qreal blur = 0;
    qreal degrees = 0;
    qreal distance = 0;
};

/// A node of the tree that the stage draws. A view owns the parts it makes with `Part` and none of
/// the children it is given; whoever made those holds them in an `Owned`.
class View : public QGraphicsObject, public EventDispatcher {
public:
    static constexpr int NORMAL_FRAME = 1;
    static constexpr int HOVER_FRAME = 2;
    /// The least width and height at which a finger hits a target reliably.
    static constexpr qreal FINGER_SIZE = 44;

    explicit View(QSizeF size = {0, 0});
    ~View() override;

    /// Leaves the stage, together with its parts.
    void Destroy() override;

    /// Null while the view is not on a stage.
    Stage* GetStage() const;

    /// Makes a named part above the present children.
    template <class T, class... Arguments>
    T& Part(const QString& name, QPointF position, Arguments&&... arguments)
    {
        auto part = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& made = *part;
        made.setObjectName(name);
        made.setPos(position);
        AddChild(made);
        _parts.push_back(std::move(part));
        return made;
    }

    /// Lets go of a part as an `Owned` would.
    void DropPart(View& part);

    /// Puts `child` on top, taking it from wherever it was.
    void AddChild(View& child);
    /// Layer 0 is the lowest.
    void AddChildAt(View& child, qsizetype layer);
    /// Does nothing to a view that has no parent.
    void RemoveFromParent();
    View* Parent() const;
    /// From the lowest layer up.
    QList<View*> Children() const;

    QSizeF Size() const { return _size; }
    QRectF Rect() const { return {{0, 0}, _size}; }
    qreal Width() const { return _size.width(); }
    qreal Height() const { return _size.height(); }
    void SetSize(QSizeF size);
    void SetWidth(qreal width) { SetSize({width, Height()}); }
    void SetScale(qreal horizontal, qreal vertical);
    QSizeF ScaledSize() const;
    QRectF StageRect() const { return mapRectToScene(Rect()); }
    bool Overlaps(const View& other) const { return StageRect().intersects(other.StageRect()); }
    void ClipChildren() { setFlag(ItemClipsChildrenToShape); }

    /// Frames count from 1. One outside the view's range gives the nearest.
    void GotoFrame(int frame);
    void NextFrame() { GotoFrame(_frame + 1); }
    void PreviousFrame() { GotoFrame(_frame - 1); }
    int CurrentFrame() const { return _frame; }

    /// The pointer stops at this view's area. It passes through that of other views.
    void MakeSolid() { _solid = true; }
    /// Solid, with the hand cursor and its children closed to the pointer. The area that takes
    /// presses grows evenly to `atLeast`.
    void MakeTouchTarget(QSizeF atLeast = {FINGER_SIZE, FINGER_SIZE});
    /// Shows `HOVER_FRAME` while the pointer is over the view.
    void ShowHoverFrames();
    /// A disabled view is dimmed and takes no input.
    void SetEnabled(bool enabled);
    /// The topmost view at a point of the stage that takes the pointer there.
    View* HitTest(QPointF stagePosition);
    virtual Qt::CursorShape CursorShape() const;

    /// The Tab key visits the shown views that have an index, from 1 up.
    void SetTabIndex(int index) { _tabIndex = index; }
    int TabIndex() const { return _tabIndex; }
    /// The Qt widget that handles this view's pointer and keys itself, if there is one.
    virtual QGraphicsItem* NativeItem() const { return nullptr; }
    /// Returns whether the view used a turn of the mouse wheel.
    virtual bool HandleWheel(qreal /*notches*/) { return false; }

    void SetBlur(qreal radius, int quality);
    void SetDropShadow(const DropShadow& shadow);
    void ClearFilters() { setGraphicsEffect(nullptr); }

    /// Draws the view and its shown children in the painter's present coordinates.
    void Render(QPainter& painter);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final;

protected:
    virtual void Paint(QPainter& /*painter*/) {}
    virtual void Resized() {}
    virtual void EnterFrame() {}
    /// The area that takes the pointer.
    virtual QRectF TouchRect() const;

    void SetFrameCount(int count) { _frameCount = count; }
    /// How far the drawing may reach beyond `Rect`.
    void SetBleed(qreal bleed);

private:
    std::vector<std::unique_ptr<View>> _parts;
    QSizeF _size;
    QSizeF _touchSize{0, 0};
    qreal _bleed = 1;
    qreal _topLayer = 0;
    int _frame = NORMAL_FRAME;
    int _frameCount = HOVER_FRAME;
    int _tabIndex = 0;
    bool _solid = false;
    bool _touchTarget = false;
};

} // namespace mirelta
