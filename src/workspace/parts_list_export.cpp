/*
 * Turns the rows into a PDF or an enquiry for the distributor, and loads the pictures that the PDF
 * needs. Rows and pictures are matched by position: the nth picture belongs to the nth parent row,
 * so whatever adds or removes a parent row off the mobile profiles must do the same to the
 * pictures.
 */
#include "workspace/parts_list.h"

#include "platform/ui/stage.h"

#include <algorithm>

namespace mirelta {

namespace {

QString XmlEscaped(QString text)
{
    // The ampersand goes first, because the other two replacements bring in ampersands of their
    // own.
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QStringList EnquiryLine(const PartsRow& row, int position)
{
    const QString info = "enquiry-info" + QString::number(position);
    return {"<enquiry-line>",
            '<' + info + '>',
            "<rs-article-id>" + XmlEscaped(ExtractCatalogNumber(row.Catalog)) + "</rs-article-id>",
            "<qty>" + row.QuantityText() + "</qty>",
            "</" + info + '>',
            "<other-info>",
            "</other-info>",
            "</enquiry-line>"};
}

} // namespace

/// Nothing waits for it, and one that fails stays empty.
struct clsPartsList::RowPicture {
    PictureLoader loader;
    Listeners listeners;
    QImage image;
};

std::shared_ptr<clsPartsList::RowPicture> clsPartsList::LoadPicture(const QString& path) const
{
    auto picture = std::make_shared<RowPicture>();
    // The listener is in place before the load starts. Its reference into the record stays good
    // because the record owns both the listeners and the image.
    picture->listeners.On(
        picture->loader, PictureLoadEvent::COMPLETE,
        [&image = picture->image](const PictureLoadEvent& event) { image = event.picture.image; });
    picture->loader.Load(_containerObject.GetStage()->Assets(), path);
    return picture;
}

void clsPartsList::AddSavedImages()
{
    // Saved rows that were read from a file have no pictures yet.
    if (_arySavedImages.empty() && !_clsController.IsMobile()) {
        for (const PartsRow& row : _arySavedData) {
            if (row.IsParent())
                _arySavedImages.push_back(LoadPicture(row.ImagePath));
        }
    }
    // The pointers are shared, so a picture that is still loading fills in for the saved and the
    // live rows at once.
    _aryImages.insert(_aryImages.end(), _arySavedImages.begin(), _arySavedImages.end());
}

void clsPartsList::ExportToPDF()
{
    if (_aryData.empty() || !_clsCreatePDF)
        return;
    std::vector<QImage> images;
    images.reserve(_aryImages.size());
    // An image that has not arrived goes in empty, which keeps the later ones beside their rows.
    for (const auto& picture : _aryImages)
        images.push_back(picture->image);
    _clsCreatePDF->CreatePDF(CollapsedData(), images);
}

PartsRows clsPartsList::CollapsedData() const
{
    PartsRows rows = _aryData;
    std::erase_if(rows, std::mem_fn(&PartsRow::IsDetail));
    return rows;
}

bool clsPartsList::ItemsSelectedForCart() const
{
    return std::ranges::any_of(_aryData, &PartsRow::AddToQuote);
}

int clsPartsList::CartCount() const
{
    // Counts rows, not units, and whether they are marked for the quote plays no part.
    return static_cast<int>(std::ranges::count_if(
        _aryData, [](const PartsRow& row) { return row.Quantity.has_value(); }));
}

QString clsPartsList::BuildAddToCartXML(bool blnNew)
{
    if (blnNew)
        _intCartIndex = 0;
    const int batchSize = _clsController.Text("MaxItemsInURL").toInt();

    QStringList lines{"<?xml version='1.0' encoding='UTF-8' ?>",
                      "<bom-enquiry xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>",
                      "<enquiry-lines>"};
    // The index moves over detail rows too, but only rows with a quantity use up the batch. With a
    // batch of 2 and the rows parent, detail, parent, parent, the first call stops at index 3 and
    // the next one sends the last row.
    for (int taken = 0; taken < batchSize && _intCartIndex < _aryData.size(); ++_intCartIndex) {
        if (const PartsRow& row = _aryData[_intCartIndex]; row.Quantity)
            lines << EnquiryLine(row, ++taken);
    }
    lines << "</enquiry-lines>"
          << "</bom-enquiry>";
    return lines.join("\r\n");
}

} // namespace mirelta
