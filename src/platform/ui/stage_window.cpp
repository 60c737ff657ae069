/*
 * Sorts Qt's events between the stage with its router and the graphics scene with its native
 * editors. The router takes a press first, because that settles the target which decides whether
 * the scene hears of it too. Later moves and releases reach the scene while one of its items holds
 * the mouse. Keys go by the stage's focus instead, after Tab, Back and Escape have been dealt
 * with.
 */
#include "platform/ui/stage_window.h"

#include "platform/ui/pointer_router.h"
#include "platform/ui/stage.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace mirelta {

StageWindow::StageWindow(Stage& stage, PointerRouter& pointer) : _stage(stage), _pointer(pointer)
{
    // The window must be the scene's parent, since `Stage::Of` finds the stage through it.
    auto* views = new QGraphicsScene(QRectF({0, 0}, stage.Size()), this);
    views->setItemIndexMethod(QGraphicsScene::NoIndex);
    views->setBackgroundBrush(palette().window());
    setScene(views);

    setFixedSize(stage.Size());
    setFrameShape(NoFrame);
    // With the fixed size and no scroll bars, this makes viewport and scene coordinates the same.
    // The mouse handlers rely on it when they pass event positions to the router unmapped.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    // Without tracking, Qt reports moves only while a button is held, and hovering would not work.
    viewport()->setMouseTracking(true);
}

bool StageWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        _stage.Dispatch(StageEvent::ACTIVATE);
    if (event->type() == QEvent::WindowDeactivate)
        _stage.Dispatch(StageEvent::DEACTIVATE);
    if (event->type() == QEvent::KeyPress) {
        // Caught here because QWidget's own event handler uses Tab to move between widgets before
        // keyPressEvent is called.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            _stage.FocusNext(key == Qt::Key_Tab);
            return true;
        }
    }
    return QGraphicsView::event(event);
}

bool StageWindow::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // Qt sends an ignored touch again as mouse input, so both take one road.
        event->ignore();
        return true;
    case QEvent::Leave:
        _pointer.Leave();
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _pointer.Press(event->position());
    if (!TargetIsNative())
        return;
    // The scene must still be told of a double click as such, or an editor would not select the
    // word.
    if (event->type() == QEvent::MouseButtonDblClick)
        QGraphicsView::mouseDoubleClickEvent(event);
    else
        QGraphicsView::mousePressEvent(event);
}

void StageWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so the router would otherwise miss every second
    // click of a quick series.
    mousePressEvent(event);
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    _pointer.Move(event->position());
    // An item grabs the mouse when it accepts a press, so this lets an editor follow a selection
    // drag beyond its edge.
    if (scene()->mouseGrabberItem())
        QGraphicsView::mouseMoveEvent(event);
    UpdateCursor();
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Goes first, since the router's RELEASE and CLICK handlers may remove the native item.
    if (scene()->mouseGrabberItem())
        QGraphicsView::mouseReleaseEvent(event);
    _pointer.Release(event->position());
    // A lifted finger hovers over nothing, so the view beneath it is sent OUT.
    if (event->deviceType() == QInputDevice::DeviceType::TouchScreen)
        _pointer.Leave();
    UpdateCursor();
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    // A notch is 120 units of angle. The division keeps fractions, so a fine wheel's 60 counts as
    // half a notch.
    if (TargetIsNative())
        QGraphicsView::wheelEvent(event);
    else
        _pointer.Wheel(event->position(),
                       qreal(event->angleDelta().y()) / qreal{QWheelEvent::DefaultDeltasPerStep});
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    View* focus = _stage.Focus();
    if (key == Qt::Key_Back || key == Qt::Key_Escape) {
        if (const QList<View*> popups = _stage.TopLayer().Children(); !popups.isEmpty())
            popups.last()->Dispatch(StageEvent::BACK_KEY);
        else
            _stage.Dispatch(StageEvent::BACK_KEY);
    } else if (focus && _pointer.CanReach(*focus)) { // what is covered takes no keys
        if (focus->NativeItem())
            QGraphicsView::keyPressEvent(event);
        else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
            _pointer.Operate(*focus);
    }
}

void StageWindow::closeEvent(QCloseEvent* event)
{
    // Marked before the dispatch, so a handler that closes the window again does not send EXITING
    // twice.
    if (!std::exchange(_exited, true))
        _stage.Dispatch(StageEvent::EXITING);
    event->accept();
}

bool StageWindow::TargetIsNative() const
{
    return _pointer.Target() && _pointer.Target()->NativeItem();
}

void StageWindow::UpdateCursor()
{
    // During a press this is the pressed view, so its cursor stays while the pointer strays over
    // others.
    const View* target = _pointer.Target();
    viewport()->setCursor(target ? target->CursorShape() : Qt::ArrowCursor);
}

} // namespace mirelta
