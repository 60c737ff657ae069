/*
 * Lays out a parts list on fixed pages and hands the bytes to the save dialog. The constructor
 * requests the logo, which arrives later through a callback; CreatePDF then walks the rows with a
 * running height y, starting a page whenever a block would not fit. AddPage draws what is the same
 * on each page, and Offer saves the result or reports a failure. Positions are in millimetres,
 * while the logo's size is converted from pixels.
 */
#include "workspace/create_pdf.h"

#include "platform/services/pdf_writer.h"
#include "platform/services/save_file_dialog.h"
#include "theme/message_box.h"
#include "workspace/date_functions.h"

#include <QPointer>

namespace mirelta {

namespace {

constexpr const char* SENDER = "clsCreatePDF";

constexpr QColor GREEN{0, 149, 47};
constexpr PdfFont TITLE_FONT{.size = 26, .bold = true, .colour = GREEN};
constexpr PdfFont SUBTITLE_FONT{.size = 20};
constexpr PdfFont HEADER_FONT{.size = 12, .bold = true, .colour = GREEN};
constexpr PdfFont ROW_FONT{.size = 14, .bold = true};
constexpr PdfFont DETAIL_FONT{.size = 12};
constexpr PdfFont SMALL_FONT{.size = 8};

// Ten below the header band, which ends at 53; it also marks an untouched page in CreatePDF.
constexpr qreal FIRST_ROW_Y = 63;
constexpr qreal LINE_HEIGHT = 4;
constexpr qreal RULE_THICKNESS = 0.5;
// A logo 200 pixels wide thus prints 50 mm wide.
constexpr qreal LOGO_PIXELS_PER_MM = 4;
/// Pictures are placed from the page's margins, texts and rules from its edges.
constexpr QPointF MARGINS{10, 10};

struct Heading {
    const char* key;
    PdfFont font;
    QPointF start;
};

constexpr Heading HEADINGS[] = {
    {"PDFTitle", TITLE_FONT, {15, 20}},
    {"PDFImageHeaderText", HEADER_FONT, {17, 50}},
    {"PDFDescriptionHeaderText", HEADER_FONT, {50, 50}},
    {"PDFCatalogNumberHeaderText", HEADER_FONT, {121, 50}},
    {"PDFQuantityHeaderText", HEADER_FONT, {175, 50}},
    {"PDFSubTitle", SUBTITLE_FONT, {15, 30}},
};

constexpr QLineF RULES[] = {
    {15, 44, 203, 44},   {15, 53, 203, 53},                        // header band
    {48, 44, 48, 53},    {119, 44, 119, 53},  {173, 44, 173, 53},  // its dividers
    {15, 44, 15, 230},   {203, 44, 203, 230}, {15, 230, 203, 230}, // frame
    {15, 255, 203, 255},                                           // footer
};

/// Whether a line may start at `y`.
bool Fits(qreal y)
{
    // With 30 and 245, a line at 214 fits and one at 215 does not.
    return y + clsCreatePDF::PARENT_ROW_HEIGHT < clsCreatePDF::MAX_HEIGHT;
}

void AddRowLine(PdfWriter& pdf, const PartsRow& row, qreal y)
{
    // On the same first baseline as its neighbours, but higher lines: wrapped ones would touch.
    pdf.AddCell(row.Description, ROW_FONT, {48, y - 0.5, 70, LINE_HEIGHT + 1});
    pdf.AddCell(ExtractCatalogNumber(row.Catalog), ROW_FONT, {121, y, 70, LINE_HEIGHT});
    pdf.AddCell(row.QuantityText(), ROW_FONT, {175, y, 30, LINE_HEIGHT});
}

void AddDetailLine(PdfWriter& pdf, const PartsRow::Detail& detail, qreal y)
{
    pdf.AddCell(detail.label, DETAIL_FONT, {48, y, 70, LINE_HEIGHT}, PdfWriter::Align::Right);
    pdf.AddCell(detail.data, DETAIL_FONT, {121, y, 70, LINE_HEIGHT});
}

} // namespace

clsCreatePDF::clsCreatePDF(const AppSettings& clsCtlr, View& containerObject,
                           SaveFileDialog& saveDialog)
    : _clsController(clsCtlr), _containerObject(containerObject), _saveDialog(saveDialog),
      _logoRequest(SENDER, containerObject)
{
    // A document made before the logo arrives, or after it failed, is drawn with the empty
    // Picture. The callback may use this object because the request is its member.
    _logoRequest.Load(clsCtlr.Text("PDFNorvaleLogoURL"),
                      [this](Picture logo) { _logo = std::move(logo); });
}

void clsCreatePDF::CreatePDF(const PartsRows& aryGridData, const std::vector<QImage>& aryImages)
{
    PdfWriter pdf;
    AddPage(pdf);
    qreal y = FIRST_ROW_Y;
    // A block too long for any page starts at the top of one and goes on over the next.
    const auto makeRoom = [&](size_t details) {
        // Details add 15 each: from 63, a row with 10 gives 213 + 30 = 243 and fits, while 11 give
        // 258 and do not. The first condition keeps an overlong block from leaving an empty page
        // behind it.
        if (y > FIRST_ROW_Y && !Fits(y + DETAIL_ROW_HEIGHT * static_cast<qreal>(details))) {
            AddPage(pdf);
            y = FIRST_ROW_Y;
        }
    };

    auto image = aryImages.begin();
    for (const PartsRow& row : aryGridData) {
        // Details of a row that is not a parent are not printed.
        const size_t details = row.IsParent() ? row.Details.size() : 0;
        makeRoom(details);
        AddRowLine(pdf, row, y);
        // The image advances on parent rows alone, and a null one uses up its turn. With the
        // margins added, the picture spans y - 8 to y + 12, left of the divider at 48.
        if (row.IsParent() && image != aryImages.end())
            pdf.AddImage(*image++, QRectF(13, y - 18, 20, 20).translated(MARGINS));
        // A row with details takes 15 for its own line and 15 for each detail, so two details make
        // 45; a row without takes 30.
        y += details > 0 ? DETAIL_ROW_HEIGHT : PARENT_ROW_HEIGHT;
        for (size_t index = 0; index < details; ++index) {
            // Breaks the page only inside an overlong block. With 11 details from 63, the last
            // would start at 228, so it moves to the next page.
            makeRoom(0);
            AddDetailLine(pdf, row.Details[index], y);
            y += DETAIL_ROW_HEIGHT;
        }
    }
    Offer(pdf);
}

void clsCreatePDF::AddPage(PdfWriter& pdf) const
{
    // Must come first, as everything below is drawn on the page it opens.
    pdf.AddPage();
    for (const Heading& heading : HEADINGS)
        pdf.AddText(_clsController.Text(heading.key), heading.font, heading.start);
    pdf.AddText(DateFunctions::DateString(_clsController), SMALL_FONT, {175, 15});
    pdf.AddCell(_clsController.Text("PDFDisclaimerText"), SMALL_FONT, {15, 235, 185, 3});
    pdf.AddText(_clsController.Text("PDFCopyrightTextLine1"), SMALL_FONT, {17, 262});
    pdf.AddText(_clsController.Text("PDFCopyrightTextLine2"), SMALL_FONT, {17, 265});
    for (const QLineF& rule : RULES)
        pdf.AddRule(rule, RULE_THICKNESS);
    // The margins bring the logo's top to 257, just below the footer rule at 255.
    pdf.AddImage(_logo.image, {QPointF(85, 247) + MARGINS, _logo.size / LOGO_PIXELS_PER_MM});
    // The page has just been added, so the count is its own number.
    pdf.AddText(QString::number(pdf.PageCount()), SMALL_FONT, {200, 262});
}

void clsCreatePDF::Offer(PdfWriter& pdf)
{
    // The dialog may outlast both this object and the container.
    const auto report = [container = QPointer(&_containerObject)](const QString& error) {
        // The pointer turns null when the container is destroyed, and the error is then dropped.
        if (container)
            clsMessageBox::Show(QString(SENDER) + " - " + error, *container);
    };
    if (const auto bytes = pdf.Bytes())
        _saveDialog.Save(_clsController.Text("PDFDefaultFilename"), *bytes, report);
    else
        report("Cannot make the document");
}

} // namespace mirelta
