#pragma once

#include "platform/ui/view.h"

#include <QPixmap>

namespace mirelta {

/// A window on a wide view that can show one picture of it in place of its children, which is
/// cheaper to move. The children take the pointer either way.
class CachedViewport : public View {
public:
    /// Takes the place of `content` under its parent, covering `area` of that parent, and hands the
    /// place back when destroyed. `content` keeps its coordinates.
    CachedViewport(View& content, const QRectF& area);
    void Destroy() override;

    /// Takes a fresh picture.
    void ShowCached();
    void ShowLive();
    bool IsCached() const { return !_picture.isNull(); }
    /// Draws the picture where the content is now.
    void Refresh() { update(); }

protected:
    void Paint(QPainter& painter) override;

private:
    View& _content;
    View& _origin;
    QPixmap _picture;
    QRectF _pictured;
};

} // namespace mirelta
