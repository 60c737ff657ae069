/*
 * Moves a content view into a clipping window, then switches between showing it live and drawing a
 * picture taken of it. A picture that is not null is the sole mark of the cached state. Meanwhile
 * the content stays in the scene at zero opacity, and its position still decides where the picture
 * is drawn.
 */
#include "platform/ui/cached_viewport.h"

#include "platform/ui/stage.h"

#include <QPainter>
#include <QWidget>

namespace mirelta {

CachedViewport::CachedViewport(View& content, const QRectF& area)
    : View(area.size()), _content(content), _origin(Part<View>("origin", -area.topLeft()))
{
    MakeSolid();
    ClipChildren();
    setPos(area.topLeft());
    // The window has to join the parent first, since afterwards the content's parent is _origin.
    // For an area at (40, 20), _origin sits at (-40, -20) and cancels the window's offset.
    content.Parent()->AddChild(*this);
    _origin.AddChild(content);
}

void CachedViewport::Destroy()
{
    if (View* parent = Parent()) {
        // The content hangs below _origin, a part of this view, so it must be moved out before the
        // view is destroyed.
        ShowLive();
        parent->AddChild(_content);
    }
    View::Destroy();
}

void CachedViewport::ShowCached()
{
    Stage* stage = GetStage();
    if (!stage)
        return;
    _pictured = _content.childrenBoundingRect();
    // Measured in device pixels, so that the picture is as sharp as the live content at the
    // present scale.
    const QSizeF pixels =
        _content.mapRectToScene(_pictured).size() * stage->Window().devicePixelRatio();
    _picture = QPixmap(pixels.toSize());
    if (_picture.isNull())
        return;
    _picture.fill(Qt::transparent);

    QPainter painter(&_picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(_picture.width() / _pictured.width(), _picture.height() / _pictured.height());
    painter.translate(-_pictured.topLeft());
    _content.Render(painter);

    _content.setOpacity(0); // not hidden, which would close it to the pointer
    update();
}

void CachedViewport::ShowLive()
{
    _picture = {};
    _content.setOpacity(1);
    update();
}

void CachedViewport::Paint(QPainter& painter)
{
    if (!IsCached())
        return;
    painter.setClipRect(Rect(), Qt::IntersectClip);
    painter.drawPixmap(mapRectFromItem(&_content, _pictured), _picture, _picture.rect());
}

} // namespace mirelta
