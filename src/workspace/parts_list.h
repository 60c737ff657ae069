#pragma once

#include "catalogue/distributor_data.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/toggles.h"
#include "theme/frames.h"
#include "workspace/create_pdf.h"
#include "workspace/product_holder.h"

#include <map>

namespace mirelta {

class SystemBrowser;

struct mvePartList : Panel {
    mvePartList();

    CheckBox& _chkSelectAll;
};

/// The order list: the rows of the finished configurations, followed by those of the current one.
///
/// A number stands in one row, whose quantity is at all times the units of the finished
/// configurations plus the units of the current one.
class clsPartsList : public ProductHolder {
public:
    static constexpr int GRID_Y = 33;
    static constexpr int GRID_Y_DISTY = 26;
    static constexpr int DEFAULT_ROW_HEIGHT = 46;
    static constexpr int DESCRIP_COL_ID = 0;
    static constexpr int CATALOG_COL_ID = 1;
    static constexpr int QTY_COL_ID = 2;
    static constexpr int ADD_TO_QUOTE_COL_ID = 3;

    /// `clsDistributor` may be null. With `enableCpq`, a mobile profile has the quote column and
    /// the select-all box in place of the PDF export.
    clsPartsList(mvePartList& mvePL, const AppSettings& clsCtlr,
                 const clsDistributorData* clsDistributor, View& containerObject,
                 SystemBrowser& browser, SaveFileDialog& saveDialog, bool enableCpq);

    mvePartList& _mvePartList;
    /// The live rows, as shown.
    PartsRows _aryData;
    /// The rows as they stood when the last configuration was finished.
    PartsRows _arySavedData;
    /// The select-all state, which new rows take.
    bool _blnAddToQuote = false;

    // The grid: parts_list_grid.cpp

    void BindData() { _grid->SetRows(_aryData); }
    Grid& GetGrid() { return *_grid; }

    // The rows: parts_list_rows.cpp

    void AddProduct(const ConfiguredProduct& product) override;
    /// Replaces the units that the category has added by those of its ticked accessories.
    void HandleAccessories(const clsAccessoryCategory& clsAC);
    /// Raises the quantity of the row that shows this number, if there is one.
    bool FindPart(const QString& strCatalog) { return RaiseQuantity(strCatalog) != nullptr; }

    /// Finishes the current configuration. The grid goes on showing the same rows.
    void SaveConfiguration();
    /// Appends copies of the saved rows to the live rows.
    void AddSavedConfiguration();
    void DisplaySavedConfiguration();
    void ResetSavedConfiguration();
    /// Empties the live rows. The saved rows stay.
    void ResetGrid();
    /// The list keeps no product records that it could let go of, and stays in use as it is.
    void Destroy() {}

    // Reading it out: parts_list_export.cpp

    /// The rows without the detail rows.
    PartsRows CollapsedData() const;
    bool ItemsSelectedForCart() const;
    int CartCount() const;
    /// The next batch of the distributor's enquiry; with `blnNew`, the first.
    QString BuildAddToCartXML(bool blnNew);
    /// Does nothing without rows, or without a PDF writer.
    void ExportToPDF();
    /// Appends the saved rows' pictures to those of the live rows.
    void AddSavedImages();

private:
    struct Link {
        QString markup;
        /// The number or the SKU that it shows; empty if it shows neither.
        QString shown;
    };
    struct RowPicture;
    using RowPictures = std::vector<std::shared_ptr<RowPicture>>;

    void AddColumns(bool quoteColumn);
    void HandleGridItemClickEvent(const GridEvent& event);
    void HandleSelectAllCheckboxChangeEvent();
    void ToggleDetails(PartsRows::iterator row);
    void ToggleQuoteMark(PartsRows::iterator row);

    Link LinkFor(const QString& number) const;
    PartsRow* RaiseQuantity(const QString& number);
    PartsRow& AddUnit(const QString& number, PartsRow ifNew);
    void TakeBackUnit(const PartsRow& unit, PartsRows& removed);
    void AddAccessories(const clsAccessoryCategory& clsAC, const PartsRows& removed);
    /// How many parent rows stand before a live row.
    std::ptrdiff_t ParentsBefore(PartsRows::const_iterator row) const;
    std::shared_ptr<RowPicture> LoadPicture(const QString& path) const;

    const AppSettings& _clsController;
    const clsDistributorData* _clsDistributorData;
    View& _containerObject;
    SystemBrowser& _browser;
    bool _blnDistributorMode;

    Owned<DataGrid<PartsRow>> _grid;
    std::optional<FingerScroller> _scroller;
    Listeners _listeners;

    /// For each unit that an accessory category has added, the row that took it.
    std::map<QString, PartsRows> _unitsByCategory;
    /// One for each parent row, off the mobile profiles.
    RowPictures _aryImages;
    RowPictures _arySavedImages;
    std::size_t _intCartIndex = 0;
    std::optional<clsCreatePDF> _clsCreatePDF;
};

} // namespace mirelta
