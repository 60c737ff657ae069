#pragma once

#include "platform/core/picture.h"
#include "platform/ui/view.h"

#include <QPen>
#include <QPixmap>

namespace mirelta {

struct ShapeStyle {
    QColor fill = Qt::transparent;
    QColor line = Qt::transparent;
    qreal radius = 0; ///< Of the corners; anything beyond half the height gives a pill.
    qreal lineWidth = 1;
};

/// Draws a rounded rectangle whose line lies inside `rect`.
void DrawShape(QPainter& painter, const QRectF& rect, const ShapeStyle& style);

/// Draws an SVG file of the program's resources into `rect`.
void DrawIcon(QPainter& painter, const QRectF& rect, const QString& resource);

class Shape : public View {
public:
    Shape(QSizeF size, const ShapeStyle& style) : View(size), _style(style) {}

    void SetStyle(const ShapeStyle& style);

protected:
    void Paint(QPainter& painter) override { DrawShape(painter, Rect(), _style); }

private:
    ShapeStyle _style;
};

/// One straight segment, given in the coordinates of the view's parent. Empty until it is set.
class Line : public View {
public:
    explicit Line(const QPen& pen);

    void SetSegment(const QLineF& segment);
    const QLineF& Segment() const { return _segment; }

protected:
    void Paint(QPainter& painter) override;

private:
    QPen _pen;
    QLineF _segment;
};

/// SVG resources, one for each frame.
class Icon : public View {
public:
    Icon(QSizeF size, QStringList frames);

protected:
    void Paint(QPainter& painter) override;

private:
    QStringList _frames;
};

class PictureView : public View {
public:
    /// The view takes the picture's size. An empty picture clears it.
    void SetPicture(const Picture& picture);
    const Picture& GetPicture() const { return _picture; }

protected:
    void Paint(QPainter& painter) override;

private:
    Picture _picture;
    QPixmap _onScreen; ///< Scaled to the screen's pixels once, not at every frame.
};

} // namespace mirelta
