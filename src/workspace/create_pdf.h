#pragma once

#include "catalogue/app_settings.h"
#include "theme/picture_request.h"
#include "workspace/parts_row.h"

namespace mirelta {

class PdfWriter;
class SaveFileDialog;

/// Writes the parts list as a printable document and offers it for saving.
class clsCreatePDF {
public:
    // In millimetres.
    /// A row's block must end above this.
    static constexpr int MAX_HEIGHT = 245;
    static constexpr int PARENT_ROW_HEIGHT = 30;
    static constexpr int DETAIL_ROW_HEIGHT = 15;

    /// Starts loading the logo. `containerObject` is on a stage and receives the message boxes.
    clsCreatePDF(const AppSettings& clsCtlr, View& containerObject, SaveFileDialog& saveDialog);

    /// The parent rows take the images in turn; a null or absent one means no picture.
    void CreatePDF(const PartsRows& aryGridData, const std::vector<QImage>& aryImages);

private:
    void AddPage(PdfWriter& pdf) const;
    void Offer(PdfWriter& pdf);

    const AppSettings& _clsController;
    View& _containerObject;
    SaveFileDialog& _saveDialog;
    Picture _logo;
    PictureRequest _logoRequest;
};

} // namespace mirelta
