#pragma once

#include "platform/ui/view.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>

#include <optional>

namespace mirelta {

class PointerRouter;
class StageWindow;

struct StageEvent {
    static constexpr EventType<StageEvent> ACTIVATE{"activate"};
    static constexpr EventType<StageEvent> DEACTIVATE{"deactivate"};
    /// Back or Escape, wherever the keyboard focus is. While a view is on the top layer, that
    /// view sends it in place of the stage.
    static constexpr EventType<StageEvent> BACK_KEY{"backKey"};
    /// Sent once, when the window closes.
    static constexpr EventType<StageEvent> EXITING{"exiting"};
};

/// The window and its tree of views. It sends `StageEvent`s, and every `PointerEvent` last.
/// It must outlive the views on it.
class Stage : public EventDispatcher {
public:
    using Clock = std::function<qint64()>;

    Stage(QSize size, const QDir& assets);
    ~Stage() override;

    static Stage* Of(const QGraphicsScene* scene);

    /// In pixels, fixed for the stage's life.
    QSize Size() const { return _size; }
    /// The folder of the files installed with the app.
    const QDir& Assets() const { return _assets; }
    View& Root() { return _root; }
    /// Lies above `Root`; for drop-down lists.
    View& TopLayer() { return _topLayer; }
    /// Not shown until asked. The parent for anything native that must cover the views.
    QWidget& Window();

    /// Closes the window.
    void Exit();

    QPointF PointerPosition() const;
    /// The present touch ends without a click.
    void CancelClick();
    /// Until `StopDrag`, `view` keeps its present offset to the pointer, its position held within
    /// `bounds` of its parent.
    void StartDrag(View& view, std::optional<QRectF> bounds = std::nullopt);
    void StopDrag();

    /// Null takes the keyboard focus away.
    void SetFocus(View* view);
    View* Focus() const;

    /// Milliseconds on a clock that never goes back.
    qint64 Now() const { return _clock ? _clock() : _sinceStart.elapsed(); }
    void SetClock(Clock clock) { _clock = std::move(clock); }

private:
    friend class StageWindow;

    void FocusNext(bool forward);

    QSize _size;
    QDir _assets;
    View _layers;
    View& _root = _layers.Part<View>("root", {});
    View& _topLayer = _layers.Part<View>("topLayer", {});
    std::unique_ptr<View> _focusRing;
    QPointer<View> _focus;
    std::unique_ptr<PointerRouter> _pointer;
    std::unique_ptr<StageWindow> _window;
    QElapsedTimer _sinceStart;
    Clock _clock;
};

} // namespace mirelta
