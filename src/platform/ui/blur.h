#pragma once

#include <QGraphicsEffect>
#include <QPixmap>

namespace mirelta {

/// A box blur `radius` pixels wide, applied `quality` times. Unlike Qt's own effect it keeps the
/// blurred picture until the views beneath it change, so a dialog above repaints cheaply.
class BlurEffect : public QGraphicsEffect {
public:
    BlurEffect(qreal radius, int quality);

protected:
    void draw(QPainter* painter) override;

private:
    qreal _radius;
    int _quality;
    qint64 _sourceKey = 0;
    QPixmap _blurred;
};

} // namespace mirelta
