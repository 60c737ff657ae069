#pragma once

#include <QGraphicsView>

namespace mirelta {

class PointerRouter;
class Stage;

/// The stage's side towards Qt. It hands input to the stage, and to the scene only where a native
/// item (a text input, say) is concerned.
class StageWindow : public QGraphicsView {
public:
    StageWindow(Stage& stage, PointerRouter& pointer);

    Stage& GetStage() { return _stage; }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void scrollContentsBy(int, int) override {}

private:
    bool TargetIsNative() const;
    void UpdateCursor();

    Stage& _stage;
    PointerRouter& _pointer;
    bool _exited = false;
};

} // namespace mirelta
