/*
 * Implements the tree of views on top of Qt's graphics items: ownership, stacking, geometry,
 * frames, hit testing and drawing. Stacking rests on z values from a counter that grows with each
 * added child, and `Children` reads that order back for hit testing and rendering. Parts are
 * children that the view also owns, so they are freed with it, while other children are merely
 * detached.
 */
#include "platform/ui/view.h"

#include "platform/ui/blur.h"
#include "platform/ui/stage.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>

namespace mirelta {

namespace {
constexpr qreal DISABLED_OPACITY = 0.4;
}

View::View(QSizeF size) : _size(size)
{
    // The stage routes the pointer itself; the scene does so only for native items.
    setAcceptedMouseButtons(Qt::NoButton);
}

View::~View()
{
    // Parts leave the child list as they are deleted, so the loop below meets just the children of
    // other owners.
    _parts.clear();
    // Qt would delete the remaining children, but they have other owners.
    for (View* child : Children())
        child->RemoveFromParent();
}

void View::Destroy()
{
    RemoveFromParent();
    // The parts are told to leave but stay allocated until they are dropped or the view is
    // deleted.
    for (const auto& part : _parts)
        part->Destroy();
    EventDispatcher::Destroy();
}

Stage* View::GetStage() const
{
    return Stage::Of(scene());
}

void View::DropPart(View& part)
{
    // `part` must be one of this view's parts, since the result of the search is used unchecked.
    const auto found = std::ranges::find(_parts, &part, &std::unique_ptr<View>::get);
    const Owned<View> dropped(found->release());
    _parts.erase(found);
}

void View::AddChild(View& child)
{
    child.setZValue(++_topLayer);
    child.setParentItem(this);
}

void View::AddChildAt(View& child, qsizetype layer)
{
    // Layers count without `child` itself. With A, B and C present, putting C at layer 1 gives A,
    // C, B, and adding them again in that order renews their z values. A layer past the end means
    // the top.
    QList<View*> children = Children();
    children.removeOne(&child);
    children.insert(std::min(layer, children.size()), &child);
    for (View* each : children)
        AddChild(*each);
}

void View::RemoveFromParent()
{
    if (!parentItem())
        return;
    // `removeItem` also cuts the tie to the parent. Clearing the parent alone would leave the view
    // in the scene as a top-level item.
    if (scene())
        scene()->removeItem(this);
    else
        setParentItem(nullptr);
}

View* View::Parent() const
{
    return dynamic_cast<View*>(parentItem());
}

QList<View*> View::Children() const
{
    QList<View*> views;
    // Qt lists the items in stacking order, lowest first. Those that are not views are left out.
    for (QGraphicsItem* item : childItems()) {
        if (auto* view = dynamic_cast<View*>(item))
            views.append(view);
    }
    return views;
}

void View::SetSize(QSizeF size)
{
    // Qt must hear of the change while `boundingRect` still gives the old area, or its scene index
    // goes stale.
    prepareGeometryChange();
    _size = size;
    Resized();
}

void View::SetBleed(qreal bleed)
{
    prepareGeometryChange();
    _bleed = bleed;
}

void View::SetScale(qreal horizontal, qreal vertical)
{
    setTransform(QTransform::fromScale(horizontal, vertical));
}

QSizeF View::ScaledSize() const
{
    return transform().mapRect(Rect()).size();
}

void View::GotoFrame(int frame)
{
    // With two frames, 0 gives 1 and 5 gives 2. `EnterFrame` runs even if the number stays the
    // same.
    _frame = std::clamp(frame, 1, _frameCount);
    EnterFrame();
    update();
}

void View::MakeTouchTarget(QSizeF atLeast)
{
    _solid = _touchTarget = true;
    _touchSize = atLeast;
}

void View::ShowHoverFrames()
{
    _listeners.On(*this, PointerEvent::OVER, [this] { GotoFrame(HOVER_FRAME); });
    _listeners.On(*this, PointerEvent::OUT, [this] { GotoFrame(NORMAL_FRAME); });
}

QRectF View::TouchRect() const
{
    // Growth is centred: a view of 20 by 60 with a least size of 44 by 44 takes 44 by 60, from x
    // -12 to 32.
    QRectF area({0, 0}, _size.expandedTo(_touchSize));
    area.moveCenter(Rect().center());
    return area;
}

View* View::HitTest(QPointF stagePosition)
{
    if (!isVisible() || !isEnabled())
        return nullptr;
    const bool inside = TouchRect().contains(mapFromScene(stagePosition));
    // A touch target answers for its children. Elsewhere children may be hit outside their parent,
    // unless it clips them.
    if (!_touchTarget && (inside || !flags().testFlag(ItemClipsChildrenToShape))) {
        // The last child is the topmost, so the search runs from the front backwards.
        for (QList<View*> children = Children(); !children.isEmpty();) {
            if (View* hit = children.takeLast()->HitTest(stagePosition))
                return hit;
        }
    }
    return _solid && inside ? this : nullptr;
}

void View::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    setOpacity(enabled ? 1 : DISABLED_OPACITY);
}

Qt::CursorShape View::CursorShape() const
{
    return _touchTarget ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void View::SetBlur(qreal radius, int quality)
{
    // The item owns its effect and deletes the former one, so a blur and a drop shadow replace
    // each other.
    setGraphicsEffect(new BlurEffect(radius, quality));
}

void View::SetDropShadow(const DropShadow& shadow)
{
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setColor(shadow.colour);
    effect->setBlurRadius(2 * shadow.blur); // Qt's radius spans both sides of an edge
    // `fromPolar` turns anticlockwise, so the sign is flipped: 90 degrees at distance 10 gives (0,
    // 10), straight down.
    effect->setOffset(QLineF::fromPolar(shadow.distance, -shadow.degrees).p2());
    setGraphicsEffect(effect);
}

void View::Render(QPainter& painter)
{
    painter.save();
    Paint(painter);
    painter.restore();
    for (View* child : Children()) {
        if (!child->isVisible())
            continue;
        painter.save();
        painter.setTransform(child->itemTransform(this), true);
        child->Render(painter);
        painter.restore();
    }
}

QRectF View::boundingRect() const
{
    return Rect().adjusted(-_bleed, -_bleed, _bleed, _bleed);
}

QPainterPath View::shape() const
{
    // Qt clips children to this shape, so `ClipChildren` cuts them at `Rect`, without the bleed.
    QPainterPath path;
    path.addRect(Rect());
    return path;
}

void View::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Paint(*painter);
}

} // namespace mirelta
