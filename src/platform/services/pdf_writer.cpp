#include "platform/services/pdf_writer.h"

#include <QPainter>

#include <hpdf.h>

#include <algorithm>
#include <map>

namespace mirelta {

namespace {

constexpr qreal POINTS_PER_MM = 72 / 25.4;
constexpr qreal PAGE_HEIGHT = 279.4;
/// How far the baseline lies below the middle of a line, as a share of the font's size.
constexpr qreal BASELINE_DROP = 0.3;

HPDF_REAL Points(qreal millimetres)
{
    return static_cast<HPDF_REAL>(millimetres * POINTS_PER_MM);
}

/// PDF measures upwards from the foot of the page.
HPDF_REAL FromFoot(qreal y)
{
    return Points(PAGE_HEIGHT - y);
}

/// The encoding of the core fonts: Latin-1, with more letters and signs from 0x80 to 0x9F.
QByteArray ToWinAnsi(const QString& text)
{
    constexpr std::u32string_view EXTRA = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
    QByteArray bytes;
    for (const char32_t code : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (code <= 0xFF && QChar::category(code) != QChar::Other_Control)
            bytes += static_cast<char>(code);
        else if (const size_t index = EXTRA.find(code); index != EXTRA.npos)
            bytes += static_cast<char>(0x80 + index);
        else
            bytes += QChar::isSpace(code) ? ' ' : '?';
    }
    return bytes;
}

/// Three bytes to a pixel, without padding between the lines.
QByteArray RgbOnWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(flat.rect(), image);
    QByteArray bytes;
    for (int y = 0; y < flat.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(flat.constScanLine(y)),
                     qsizetype{3} * flat.width());
    return bytes;
}

} // namespace

/// libharu keeps the error of a failed call and bears null handles, so only `Bytes` checks.
struct PdfWriter::Document {
    HPDF_Doc handle = HPDF_New(nullptr, nullptr);
    HPDF_Page page = nullptr;
    int pageCount = 0;
    /// By cache key, so that a picture is stored once however often it is drawn.
    std::map<qint64, HPDF_Image> images;

    ~Document() { HPDF_Free(handle); }

    void Use(const PdfFont& font)
    {
        const char* name = font.bold ? "Helvetica-Bold" : "Helvetica";
        HPDF_Page_SetFontAndSize(page, HPDF_GetFont(handle, name, "WinAnsiEncoding"),
                                 static_cast<HPDF_REAL>(font.size));
        HPDF_Page_SetRGBFill(page, font.colour.redF(), font.colour.greenF(), font.colour.blueF());
    }

    void Show(const QByteArray& line, QPointF start)
    {
        HPDF_Page_BeginText(page);
        HPDF_Page_TextOut(page, Points(start.x()), FromFoot(start.y()), line.constData());
        HPDF_Page_EndText(page);
    }

    /// Cuts off the words that fit `width`, or else as much of the first word as does.
    QByteArray TakeLine(QByteArray& text, qreal width)
    {
        const auto fitting = [&](bool wholeWords) {
            return HPDF_Page_MeasureText(page, text.constData(), Points(width), wholeWords,
                                         nullptr);
        };
        HPDF_UINT length = fitting(true);
        if (length == 0)
            length = std::max(fitting(false), 1U);
        QByteArray line = text.left(length).trimmed();
        text = text.mid(length).trimmed();
        return line;
    }
};

PdfWriter::PdfWriter() : _document(std::make_unique<Document>())
{
    HPDF_SetCompressionMode(_document->handle, HPDF_COMP_ALL);
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::AddPage()
{
    _document->page = HPDF_AddPage(_document->handle);
    HPDF_Page_SetSize(_document->page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
    if (++_document->pageCount == 1) {
        const HPDF_Destination top = HPDF_Page_CreateDestination(_document->page);
        HPDF_Destination_SetFitH(top, FromFoot(0));
        HPDF_SetOpenAction(_document->handle, top);
    }
}

int PdfWriter::PageCount() const
{
    return _document->pageCount;
}

void PdfWriter::AddText(const QString& text, const PdfFont& font, QPointF start)
{
    _document->Use(font);
    _document->Show(ToWinAnsi(text), start);
}

void PdfWriter::AddCell(const QString& text, const PdfFont& font, QRectF firstLine, Align align)
{
    _document->Use(font);
    qreal y = firstLine.center().y() + BASELINE_DROP * font.size / POINTS_PER_MM;
    for (const QString& paragraph : text.split('\n')) {
        QByteArray rest = ToWinAnsi(paragraph);
        do {
            const QByteArray line = _document->TakeLine(rest, firstLine.width());
            const qreal width = HPDF_Page_TextWidth(_document->page, line) / POINTS_PER_MM;
            const qreal x = align == Align::Left ? firstLine.left() : firstLine.right() - width;
            _document->Show(line, {x, y});
            y += firstLine.height();
        } while (!rest.isEmpty());
    }
}

void PdfWriter::AddRule(QLineF line, qreal thickness)
{
    const HPDF_Page page = _document->page;
    HPDF_Page_SetLineWidth(page, Points(thickness));
    // Square ends close the corners where two rules meet.
    HPDF_Page_SetLineCap(page, HPDF_PROJECTING_SCUARE_END);
    HPDF_Page_MoveTo(page, Points(line.x1()), FromFoot(line.y1()));
    HPDF_Page_LineTo(page, Points(line.x2()), FromFoot(line.y2()));
    HPDF_Page_Stroke(page);
}

void PdfWriter::AddImage(const QImage& image, QRectF box)
{
    if (image.isNull())
        return;
    HPDF_Image& stored = _document->images[image.cacheKey()];
    if (!stored) {
        const QByteArray pixels = RgbOnWhite(image);
        stored = HPDF_LoadRawImageFromMem(
            _document->handle, reinterpret_cast<const HPDF_BYTE*>(pixels.constData()),
            static_cast<HPDF_UINT>(image.width()), static_cast<HPDF_UINT>(image.height()),
            HPDF_CS_DEVICE_RGB, 8);
    }
    QRectF place({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
    place.moveCenter(box.center());
    HPDF_Page_DrawImage(_document->page, stored, Points(place.left()), FromFoot(place.bottom()),
                        Points(place.width()), Points(place.height()));
}

std::optional<QByteArray> PdfWriter::Bytes()
{
    if (HPDF_SaveToStream(_document->handle) != HPDF_OK)
        return std::nullopt;
    HPDF_UINT32 size = HPDF_GetStreamSize(_document->handle);
    QByteArray bytes(size, Qt::Uninitialized);
    HPDF_ReadFromStream(_document->handle, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (size != bytes.size())
        return std::nullopt;
    return bytes;
}

} // namespace mirelta
