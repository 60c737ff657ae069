/*
 * Draws the pictures as vector shapes and encodes them as SVG, JPEG or PNG, each stored under the
 * path that picture_paths.h derives from its name. Pictures starts the map with the logo and hands
 * it to the three Add functions in turn. These place a drawing on a canvas sized for its use
 * before encoding it.
 */
#include "pictures.h"

#include "accessory_drawings.h"
#include "picture_paths.h"
#include "product.h"
#include "product_drawings.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace mirelta::sample {
namespace {

constexpr int JPEG_QUALITY = 92;
// Has to lie between 1 and FRAME_COUNT; 2 is the middle size.
constexpr int SHOWCASE_FRAME = 2;

QImage Render(const Drawing& drawing, Qt::GlobalColor background)
{
    QImage image(drawing.Size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the drawing need not cover them all.
    image.fill(background);
    QPainter painter(&image);
    QSvgRenderer(drawing.ToSvg()).render(&painter);
    painter.end();
    return image;
}

QByteArray Encode(const QImage& image, const char* format, int quality = -1)
{
    QBuffer buffer;
    // A failure ends the program, since it means that Qt has no writer for the format. A quality
    // of -1 selects the format's default.
    if (!image.save(&buffer, format, quality))
        qFatal("Qt cannot write %s pictures", format);
    return buffer.data();
}

QByteArray Jpeg(const Drawing& drawing)
{
    // JPEG has no transparency, so the area around the subject is filled with white.
    return Encode(Render(drawing, Qt::white), "JPEG", JPEG_QUALITY);
}

QByteArray Png(const Drawing& drawing)
{
    return Encode(Render(drawing, Qt::transparent), "PNG");
}

QByteArray SquareJpeg(const Drawing& subject)
{
    return Jpeg(Drawing(450, 450).Place(subject, {25, 25, 400, 400}));
}

/// The named models side by side on one floor, each at its own size.
Drawing LineUp(const std::vector<QString>& names)
{
    constexpr double GAP = 7;
    const auto models = ModelDrawings(1);
    // Starting at minus one gap cancels the gap added before the first model. Kendro 60 and Kendro
    // 30 are 58 and 62 wide, which gives -7 + 7 + 58 + 7 + 62 = 127. The list must not be empty,
    // or the width would stay negative.
    QSizeF size(-GAP, 0);
    for (const QString& name : names) {
        const QSizeF own = models.at(name).Size();
        size = {size.width() + GAP + own.width(), std::max(size.height(), own.height())};
    }
    Drawing row(size.width(), size.height());
    double left = 0;
    for (const QString& name : names) {
        const QSizeF own = models.at(name).Size();
        // The row is as high as its tallest model, and shorter ones move down by the difference:
        // beside a Kendro 60 of 104, a Kendro 30 of 84 starts at 20.
        row.Place(models.at(name), {QPointF(left, size.height() - own.height()), own});
        left += own.width() + GAP;
    }
    return row;
}

void AddModelPictures(Files& files)
{
    for (int frame = 1; frame <= FRAME_COUNT; ++frame) {
        // Gives margins of 13, 9 and 5, hence areas 92, 100 and 108 high, so that larger frames
        // look larger on the same canvas.
        const double margin = 5.0 + 4 * (FRAME_COUNT - frame);
        for (const auto& [name, drawing] : ModelDrawings(frame)) {
            const QRectF area(20, margin, 78, 118 - 2 * margin);
            files[ProductPicturePath(name, frame)] = Drawing(118, 118).Place(drawing, area).ToSvg();
        }
    }
    for (const auto& [name, drawing] : ModelDrawings(SHOWCASE_FRAME))
        files[BasePicturePath(name)] = files[FamilyPicturePath(name)] = SquareJpeg(drawing);
    files[BasePicturePath("Unknown")] = SquareJpeg(UnknownDrawing());
    // The two rows fill the square: 100 for the first, a gap of 8, and 92 for the second.
    files[FamilyPicturePath("All")] =
        SquareJpeg(Drawing(200, 200)
                       .Place(LineUp({"Kendro 30", "Kendro 70", "Kendro 50"}), {0, 0, 200, 100})
                       .Place(LineUp({"Pellum 05", "Pellum 25", "Pellum 15"}), {0, 108, 200, 92}));
}

void AddCategoryPictures(Files& files)
{
    // A key must equal the display text passed to CategoryElement, because both sides derive the
    // path from it. The models on the right must be keys of ModelDrawings, or at() throws.
    const std::map<QString, std::vector<QString>> lineUps{
        {"Soft Start", {"Pellum 25", "Pellum 15"}},
        {"Variable Torque Drives", {"Kendro 20", "Kendro 50"}},
        {"Constant Torque Drives", {"Kendro 60", "Kendro 30"}},
        {"Process Drives", {"Kendro 70"}},
    };
    for (const auto& [category, names] : lineUps) {
        // The tile's plus button covers the bottom-right corner.
        files[BasePicturePath(category)] =
            Jpeg(Drawing(333, 231).Place(LineUp(names), {54, 16, 212, 199}));
    }
}

void AddAccessoryPictures(Files& files)
{
    const auto drawings = AccessoryDrawings();
    for (const auto& [type, drawing] : drawings) {
        files[AccessoryPicturePath(type)] =
            Png(Drawing(225, 225).Place(drawing, {20, 20, 185, 185}));
    }
    // Each category borrows the drawing of one accessory type, which has to be a key of
    // AccessoryDrawings.
    const std::map<QString, QString> typicalTypes{
        {"Keypads", "Graphic Keypad"},          {"Configuration Tools", "USB Cable"},
        {"Mounting Kits", "Wall Plate"},        {"Communication Options", "Ethernet Module"},
        {"Power Connectors", "Power Plug"},     {"I/O Adapters", "Terminal Block"},
        {"Option Cards", "Communication Card"},
    };
    for (const auto& [category, type] : typicalTypes) {
        // Off centre, because both tiles that show it anchor it at their top-left corner.
        files[AccessoryCategoryPicturePath(category)] =
            Png(Drawing(385, 308).Place(drawings.at(type), {80, 49, 240, 240}));
    }
}

/// The PDF prints four units to the millimetre, so only a vector picture comes out sharp.
QByteArray Logo()
{
    QFont font("Lato");
    font.setWeight(QFont::Black);
    font.setPixelSize(35);
    QPainterPath name;
    // Turns the letters into outlines, so a viewer of the SVG does not need the font.
    name.addText(51, 36.5, font, "Norvale");
    Drawing logo(184, 48);
    logo.Box({2, 4, 40, 40}, GREEN, 10)
        .Stroke({14, 34}, "M0 0V-20L16 0V-20", WHITE, 4)
        .Fill(name, "#2B2E33");
    return Drawing(122, 32).Place(logo, {0, 0, 122, 32}).ToSvg();
}

} // namespace

Files Pictures()
{
    Files files{{"images/norvale_logo.svg", Logo()}};
    AddModelPictures(files);
    AddCategoryPictures(files);
    AddAccessoryPictures(files);
    return files;
}

} // namespace mirelta::sample
