/*
 * Ties the window, the view layers and the pointer router together, and keeps the keyboard focus.
 * Drag and click calls are handed on to the router. A focused view with a native item gets Qt's
 * own focus, and other views get a ring drawn as their child.
 */
#include "platform/ui/stage.h"

#include "platform/ui/drawings.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/stage_window.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace mirelta {

namespace {

constexpr qreal FOCUS_RING_GAP = 3;

// Collects depth first. A hidden or disabled view drops out with all its descendants, while one
// without a positive index is passed over but still searched.
void CollectTabStops(const View& parent, QList<View*>& stops)
{
    for (View* child : parent.Children()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->TabIndex() > 0)
            stops.append(child);
        CollectTabStops(*child, stops);
    }
}

} // namespace

Stage::Stage(QSize size, const QDir& assets)
    : _size(size), _assets(assets),
      _focusRing(std::make_unique<Shape>(
          QSizeF(),
          ShapeStyle{.line = QGuiApplication::palette().highlight().color(), .radius = 8})),
      _pointer(std::make_unique<PointerRouter>(*this, _layers)),
      _window(std::make_unique<StageWindow>(*this, *_pointer))
{
    RegisterEmbeddedFonts();
    _window->scene()->addItem(&_layers);
    _sinceStart.start();
}

Stage::~Stage()
{
    FreeRetired();
    // A scene deletes the items it still holds, and `_layers` is a member, so it must be out
    // before the window and its scene go.
    _window->scene()->removeItem(&_layers);
}

Stage* Stage::Of(const QGraphicsScene* scene)
{
    // StageWindow makes itself the parent of its scene; a scene with another parent gives null.
    auto* window = scene ? dynamic_cast<StageWindow*>(scene->parent()) : nullptr;
    return window ? &window->GetStage() : nullptr;
}

QWidget& Stage::Window()
{
    return *_window;
}

void Stage::Exit()
{
    _window->close();
}

QPointF Stage::PointerPosition() const
{
    return _pointer->Position();
}

void Stage::CancelClick()
{
    _pointer->CancelClick();
}

void Stage::StartDrag(View& view, std::optional<QRectF> bounds)
{
    _pointer->StartDrag(view, bounds);
}

void Stage::StopDrag()
{
    _pointer->StopDrag();
}

void Stage::SetFocus(View* view)
{
    _focus = view;
    _focusRing->RemoveFromParent();
    QGraphicsItem* native = view ? view->NativeItem() : nullptr;
    _window->scene()->setFocusItem(native);
    if (view && !native) {
        // The ring stands out by 3 pixels on each side: a view of 100 by 40 gets one of 106 by 46.
        _focusRing->setPos(-FOCUS_RING_GAP, -FOCUS_RING_GAP);
        _focusRing->SetSize(view->Size() + 2 * QSizeF(FOCUS_RING_GAP, FOCUS_RING_GAP));
        view->AddChild(*_focusRing);
    }
}

View* Stage::Focus() const
{
    // Checked on each call rather than cleared, so a focused view that is hidden and shown again
    // still has the focus.
    const bool usable = _focus && _focus->scene() && _focus->isVisible() && _focus->isEnabled();
    return usable ? _focus.data() : nullptr;
}

void Stage::FocusNext(bool forward)
{
    QList<View*> stops;
    CollectTabStops(_root, stops);
    // What is covered, or has slid off the stage, is no stop.
    stops.removeIf([this](View* stop) { return !_pointer->CanReach(*stop); });
    if (stops.isEmpty())
        return;
    std::ranges::sort(stops, {}, &View::TabIndex);
    if (!forward)
        std::ranges::reverse(stops);
    // Without a current stop the index is -1, which leads to the first one. With three stops, the
    // last leads to 3 % 3 = 0, the first again.
    SetFocus(stops[(stops.indexOf(Focus()) + 1) % stops.size()]);
}

} // namespace mirelta
