#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>

#include <memory>
#include <optional>

namespace mirelta {

/// Helvetica. A character that it lacks prints as "?".
struct PdfFont {
    /// In points.
    qreal size = 12;
    bool bold = false;
    QColor colour{0, 0, 0};
};

/// Writes a document of upright US Letter pages, which opens at full page width. Drawing goes to
/// the page added last, in millimetres from its top left corner.
class PdfWriter {
public:
    enum class Align { Left, Right };

    PdfWriter();
    ~PdfWriter();

    void AddPage();
    int PageCount() const;

    /// One line, which begins at `start` on its baseline.
    void AddText(const QString& text, const PdfFont& font, QPointF start);
    /// Breaks the text into lines of the size of `firstLine`, and runs on below it.
    void AddCell(const QString& text, const PdfFont& font, QRectF firstLine,
                 Align align = Align::Left);
    /// In black.
    void AddRule(QLineF line, qreal thickness);
    /// On white, in the middle of `box` and as large as its shape allows. A null image adds
    /// nothing.
    void AddImage(const QImage& image, QRectF box);

    /// The finished file; none if any step has failed.
    std::optional<QByteArray> Bytes();

private:
    struct Document;
    std::unique_ptr<Document> _document;
};

} // namespace mirelta
