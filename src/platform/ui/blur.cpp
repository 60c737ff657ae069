/*
 * Blurs what the effect covers by shrinking its picture, averaging neighbouring pixels along rows
 * and then columns, and stretching the result back. The effect's draw fetches the source from Qt,
 * repeats that work only when the source's cache key has changed, and paints the kept result.
 */
#include "platform/ui/blur.h"

#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

namespace mirelta {

namespace {

/// The blur runs on a picture reduced so far that its box is this many pixels wide.
constexpr int BOX = 3;

/// Qt keeps an effect's source in its pixmap cache, whose default is too small for a large screen.
constexpr int CACHE_KIB = 64 * 1024;

// Adding 1 before the division by three rounds to the nearest value: a sum of 4 gives 1, a sum of
// 5 gives 2.
QRgb Average(QRgb first, QRgb second, QRgb third)
{
    const auto channel = [&](int (*of)(QRgb)) {
        return (of(first) + of(second) + of(third) + 1) / BOX;
    };
    return qRgba(channel(qRed), channel(qGreen), channel(qBlue), channel(qAlpha));
}

void BlurLine(QRgb* pixel, int count, qsizetype stride)
{
    // The line is overwritten as it is read, so the unblurred value of the pixel behind has to be
    // carried along. The first and last pixels stand in for their missing neighbours.
    QRgb previous = *pixel;
    for (int left = count; left > 0; --left) {
        const QRgb current = *pixel;
        QRgb* next = left > 1 ? pixel + stride : pixel;
        *pixel = Average(previous, current, *next);
        previous = current;
        pixel = next;
    }
}

QPixmap Blurred(const QPixmap& source, qreal radius, int quality)
{
    // A radius of 12 at a device pixel ratio of 2 gives 24 / 3 = 8, so 800 by 400 pixels shrink to
    // 100 by 50.
    const qreal reduction = std::max<qreal>(1, radius * source.devicePixelRatio() / BOX);
    const QSize size = (source.size() / reduction).expandedTo({1, 1});
    QImage image = source.toImage()
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Pixels of 32 bits leave no padding between rows, so the width can serve as the stride down a
    // column.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (int pass = 0; pass < quality; ++pass) {
        for (qsizetype y = 0; y < size.height(); ++y)
            BlurLine(pixels + y * size.width(), size.width(), 1);
        for (int x = 0; x < size.width(); ++x)
            BlurLine(pixels + x, size.height(), size.width());
    }
    return QPixmap::fromImage(
        image.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

BlurEffect::BlurEffect(qreal radius, int quality) : _radius(radius), _quality(quality)
{
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), CACHE_KIB));
}

void BlurEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
    if (source.isNull())
        return;
    if (std::exchange(_sourceKey, source.cacheKey()) != source.cacheKey())
        _blurred = Blurred(source, _radius, _quality);

    // The offset is in device coordinates, so the painter's own transform must not be applied to
    // it.
    const QTransform transform = painter->worldTransform();
    painter->setWorldTransform({});
    painter->drawPixmap(offset, _blurred);
    painter->setWorldTransform(transform);
}

} // namespace mirelta
