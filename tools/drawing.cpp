/*
 * Builds an SVG picture as text. Box, Disc, Stroke and Fill each append one element to `_shapes`,
 * so the order of calls is the order of painting. The larger shapes are made from these, and Place
 * nests a whole picture by copying its text into a scaled group. ToSvg wraps what has been
 * collected so far and changes nothing.
 */
#include "drawing.h"

#include <algorithm>

namespace mirelta::sample {
namespace {

// Four significant digits, not decimals: 20.5714 becomes 20.57. From 10000 on the result has an
// exponent, so 12000 gives 1.2e+04.
QString Text(double number)
{
    return QString::number(number, 'g', 4);
}

} // namespace

Drawing::Drawing(double width, double height) : _size(width, height) {}

QSizeF Drawing::Size() const
{
    return _size;
}

QByteArray Drawing::ToSvg() const
{
    return QString("<svg xmlns='http://www.w3.org/2000/svg' version='1.2' baseProfile='tiny' "
                   "width='%1' height='%2' viewBox='0 0 %1 %2' "
                   "stroke-linecap='round' stroke-linejoin='round'>\n%3</svg>\n")
        .arg(Text(_size.width()), Text(_size.height()), _shapes)
        .toUtf8();
}

Drawing& Drawing::Box(const QRectF& box, Colour colour, double radius)
{
    _shapes += QString("<rect x='%1' y='%2' width='%3' height='%4' rx='%5' fill='%6'/>\n")
                   .arg(Text(box.x()), Text(box.y()), Text(box.width()), Text(box.height()),
                        Text(radius), colour);
    return *this;
}

Drawing& Drawing::Disc(QPointF centre, double radius, Colour colour)
{
    _shapes += QString("<circle cx='%1' cy='%2' r='%3' fill='%4'/>\n")
                   .arg(Text(centre.x()), Text(centre.y()), Text(radius), colour);
    return *this;
}

Drawing& Drawing::Stroke(QPointF origin, const QString& path, Colour colour, double width)
{
    _shapes += QString("<path transform='translate(%1 %2)' d='%3' fill='none' stroke='%4' "
                       "stroke-width='%5'/>\n")
                   .arg(Text(origin.x()), Text(origin.y()), path, colour, Text(width));
    return *this;
}

Drawing& Drawing::Fill(const QPainterPath& outline, Colour colour)
{
    // By `QPainterPath::ElementType`; a curve's further points need no command.
    constexpr const char* COMMANDS[] = {"M", "L", "C", " "};
    QString path;
    for (int index = 0; index < outline.elementCount(); ++index) {
        const QPainterPath::Element element = outline.elementAt(index);
        // A curve arrives as one curve element and two data elements. A move to (0, 0) and a curve
        // with controls (1, 2) and (3, 4) to (5, 6) give M0 0C1 2 3 4 5 6.
        path += COMMANDS[element.type] + Text(element.x) + ' ' + Text(element.y);
    }
    _shapes += QString("<path d='%1' fill='%2'/>\n").arg(path, colour);
    return *this;
}

Drawing& Drawing::Slots(const QRectF& area, int count, Colour colour, double fill)
{
    const double pitch = area.width() / count;
    for (int column = 0; column < count; ++column) {
        // Half of the gap goes on each side of a slot. Area x 4, width 48, count 3 and fill 0.45
        // give a pitch of 16, a first left edge of 8.4 and a width of 7.2.
        const double left = area.x() + pitch * (column + (1 - fill) / 2);
        Box({left, area.y(), pitch * fill, area.height()}, colour, 0.6);
    }
    return *this;
}

// The area's height sets the head size and its width only the spacing, so heads overlap once the
// pitch falls below the height.
Drawing& Drawing::Screws(const QRectF& area, int count, Colour colour)
{
    const double pitch = area.width() / count;
    const double radius = area.height() / 2;
    for (int column = 0; column < count; ++column) {
        const QPointF centre(area.x() + pitch * (column + 0.5), area.center().y());
        Disc(centre, radius, colour);
        Box({centre.x() - radius * 0.7, centre.y() - radius * 0.15, radius * 1.4, radius * 0.3},
            CHARCOAL, 0);
    }
    return *this;
}

Drawing& Drawing::Dial(QPointF centre, double radius)
{
    return Disc(centre, radius, PALE)
        .Disc(centre, radius * 0.55, SILVER)
        .Disc(centre + QPointF(0.52, -0.56) * radius, radius * 0.13, GREEN);
}

Drawing& Drawing::Readout(const QRectF& area)
{
    Drawing digits(28, 16);
    // The decimal point is a stroke of length 0.1, which the round line caps set in ToSvg turn
    // into a dot.
    digits.Stroke({3, 3.5}, "M5 0H0V9H5V4.5H0 M8 0h5v9H8z M15.5 9h.1 M18 0h5v9h-5z", BLACK, 1.4);
    return Box(area, SCREEN, 2).Place(digits, area.adjusted(1, 1, -1, -1));
}

Drawing& Drawing::Chart(const QRectF& area)
{
    Drawing chart(30, 20);
    chart.Stroke({3, 3}, "M0 0V14H24", SLATE, 0.8)
        .Stroke({3, 3}, "M2 12C11 12 8 2 17 2H24", GREEN, 1.8);
    return Box(area, SCREEN, 2).Place(chart, area);
}

Drawing& Drawing::RunStopKeys(const QRectF& area)
{
    const QSizeF key(area.width() * 0.43, area.height());
    const double radius = area.height() / 2.5;
    return Box({area.topLeft(), key}, LEAF, radius)
        .Box({QPointF(area.right() - key.width(), area.y()), key}, RED, radius);
}

Drawing& Drawing::Place(const Drawing& other, const QRectF& area)
{
    const QSizeF size = other.Size();
    // The smaller ratio fits both ways: a 16 by 14 socket in an 18 by 16 area takes 18 / 16 =
    // 1.125, not 1.143, and is 15.75 high. `other` needs a width and height above zero.
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    const QPointF origin = area.center() - QPointF(size.width(), size.height()) * scale / 2;
    _shapes += QString("<g transform='translate(%1 %2) scale(%3)'>\n%4</g>\n")
                   .arg(Text(origin.x()), Text(origin.y()), Text(scale), other._shapes);
    return *this;
}

} // namespace mirelta::sample
