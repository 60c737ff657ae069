/*
 * Draws shapes, lines, SVG icons and pictures, as free functions and as views that call them or
 * the painter from Paint. Setters store what to draw and adjust the view's size where it depends
 * on that. Costly results are kept between repaints: parsed SVG files for the whole program, and a
 * scaled picture in its own view.
 */
#include "platform/ui/drawings.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace mirelta {

void DrawShape(QPainter& painter, const QRectF& rect, const ShapeStyle& style)
{
    const bool outlined = style.line.alpha() > 0;
    if (!outlined && style.radius <= 0) {
        // On whole pixels, which is sharper and far quicker; but a scaled hairline could fall
        // between two of them.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, std::min(rect.width(), rect.height()) < 2);
        painter.fillRect(rect, style.fill);
        painter.restore();
        return;
    }
    // A pen is centred on its path, so half its width is taken off each side: a line of 2 in a
    // rectangle from 0 to 100 runs along 1 and 99.
    const qreal inset = outlined ? style.lineWidth / 2 : 0;
    const QRectF path = rect.adjusted(inset, inset, -inset, -inset);
    const qreal radius = std::min(style.radius, path.height() / 2);
    painter.setPen(outlined ? QPen(style.line, style.lineWidth) : QPen(Qt::NoPen));
    painter.setBrush(style.fill.alpha() > 0 ? QBrush(style.fill) : QBrush());
    painter.drawRoundedRect(path, radius, radius);
}

void DrawIcon(QPainter& painter, const QRectF& rect, const QString& resource)
{
    static QHash<QString, QSvgRenderer*> renderers;
    // Each resource is parsed at its first use only. The application object owns the renderers and
    // frees them at its end.
    QSvgRenderer*& renderer = renderers[resource];
    if (!renderer)
        renderer = new QSvgRenderer(resource, QCoreApplication::instance());
    renderer->render(&painter, rect);
}

void Shape::SetStyle(const ShapeStyle& style)
{
    _style = style;
    update();
}

Line::Line(const QPen& pen) : _pen(pen)
{
    // A level or upright segment gives the view no height or width, so its stroke lies outside the
    // view's size.
    SetBleed(pen.widthF());
}

void Line::SetSegment(const QLineF& segment)
{
    _segment = segment;
    // The ends may come in either order: (50, 10) to (20, 40) puts the view at (20, 10) with a
    // size of 30 by 30. Paint shifts the segment back by that position.
    const QRectF bounds = QRectF(segment.p1(), segment.p2()).normalized();
    setPos(bounds.topLeft());
    SetSize(bounds.size());
}

void Line::Paint(QPainter& painter)
{
    if (_segment.isNull())
        return;
    painter.setPen(_pen);
    painter.drawLine(_segment.translated(-pos()));
}

Icon::Icon(QSizeF size, QStringList frames) : View(size), _frames(std::move(frames))
{
    SetFrameCount(static_cast<int>(_frames.size()));
}

void Icon::Paint(QPainter& painter)
{
    // Frames count from 1 and the list from 0.
    DrawIcon(painter, Rect(), _frames[CurrentFrame() - 1]);
}

void PictureView::SetPicture(const Picture& picture)
{
    _picture = picture;
    // Paint compares sizes only, so without this a new picture of the same size would show the old
    // one.
    _onScreen = {};
    SetSize(picture.size);
}

void PictureView::Paint(QPainter& painter)
{
    // Includes the scale of the view and its ancestors: 100 by 50 at double scale gives 200 by
    // 100. A change of size scales the original again, so losses don't add up.
    const QSize pixels = painter.deviceTransform().mapRect(Rect()).size().toSize();
    if (_picture.image.isNull() || pixels.isEmpty())
        return;
    if (_onScreen.size() != pixels)
        _onScreen = QPixmap::fromImage(
            _picture.image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(Rect(), _onScreen, _onScreen.rect());
}

} // namespace mirelta
