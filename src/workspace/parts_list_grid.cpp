/*
 * Builds the grid for the profile and handles the taps on it. The handlers change the row data
 * first and call BindData afterwards, which is what brings the change to the grid. Marks for the
 * quote are also written to the saved rows, because the live rows are rebuilt from those whenever
 * a product is added.
 */
#include "workspace/parts_list.h"

#include "platform/services/system_browser.h"
#include "workspace/parts_cells.h"

#include <algorithm>

namespace mirelta {

namespace {

struct GridLayout {
    QSizeF size;
    qreal description;
    qreal catalog;
    qreal quantity;
    qreal quote;
};

// A quantity of four digits needs a column of 61 to stand on one line beside the info icon.
constexpr GridLayout GRID_ANDROID{{540, 315}, 280, 125, 85, 25};
constexpr GridLayout GRID_IOS{{450, 326}, 250, 125, 75, 30};
constexpr GridLayout GRID_DISTY{{356, 292}, 165, 130, 61, 0};
constexpr GridLayout GRID_WEB{{345, 274}, 165, 119, 61, 0};

constexpr qreal FIRST_HEADER_INDENT = 10;

} // namespace

mvePartList::mvePartList()
    : Panel({540, 348}, 324.5),
      _chkSelectAll(Part<CheckBox>("_chkSelectAll", {438, 0}, QSizeF(96, HEADER_HEIGHT)))
{
    _chkSelectAll.SetLabelFormat({.size = 12, .colour = Palette::WHITE, .bold = true});
    _chkSelectAll.MakeTouchTarget();
}

clsPartsList::clsPartsList(mvePartList& mvePL, const AppSettings& clsCtlr,
                           const clsDistributorData* clsDistributor, View& containerObject,
                           SystemBrowser& browser, SaveFileDialog& saveDialog, bool enableCpq)
    : _mvePartList(mvePL), _clsController(clsCtlr), _clsDistributorData(clsDistributor),
      _containerObject(containerObject), _browser(browser),
      _blnDistributorMode(clsCtlr.GetData("DistributorVersion") == "true")
{
    // Quoting and the PDF writer exclude each other. While quoting, _clsCreatePDF stays empty and
    // ExportToPDF returns at once.
    const bool quoting = enableCpq && clsCtlr.IsMobile();
    AddColumns(quoting);
    _grid->setY(_blnDistributorMode ? GRID_Y_DISTY : GRID_Y);
    mvePL.AddChild(*_grid);

    _listeners.On(*_grid, GridEvent::ITEM_CLICK,
                  [this](const GridEvent& event) { HandleGridItemClickEvent(event); });
    if (clsCtlr.IsMobile())
        _scroller.emplace(_grid->Body());
    if (quoting)
        _listeners.On(mvePL._chkSelectAll, ControlEvent::CHANGE,
                      [this] { HandleSelectAllCheckboxChangeEvent(); });
    else
        _clsCreatePDF.emplace(clsCtlr, containerObject, saveDialog);
}

// With the quote column, GRID_IOS has 450 - 125 - 75 - 30 = 220 left, so its description shrinks
// from 250 to 220. GRID_ANDROID has 305 left and keeps its 280.
void clsPartsList::AddColumns(bool quoteColumn)
{
    const GridLayout layout = _clsController.ByProfile(GRID_ANDROID, GRID_IOS,
                                                       _blnDistributorMode ? GRID_DISTY : GRID_WEB);
    // The description gives way where the quote column would otherwise lie outside the grid.
    const qreal room =
        layout.size.width() - layout.catalog - layout.quantity - (quoteColumn ? layout.quote : 0);
    _grid = MakeOwned<DataGrid<PartsRow>>(layout.size, DEFAULT_ROW_HEIGHT,
                                          TextFormat{.size = 13, .colour = Palette::TEXT});
    // The columns must be added in the order of the COL_ID constants, by which the click handler
    // tells them apart.
    _grid->AddColumn<clsDescriptionCell>(_clsController.Text("DescriptionGridColumn"),
                                         std::min(layout.description, room), &PartsRow::Description,
                                         FIRST_HEADER_INDENT);
    _grid->AddColumn<clsCatalogCell>(_clsController.Text("CatalogNumberGridColumn"), layout.catalog,
                                     &PartsRow::Catalog);
    _grid->AddColumn<clsQuantityCell>(_clsController.Text("QuantityGridColumn"), layout.quantity,
                                      &PartsRow::QuantityText);
    if (quoteColumn)
        _grid->AddColumn<clsAddToQuote>("", layout.quote,
                                        [](const PartsRow&) { return QString(); });
}

void clsPartsList::HandleGridItemClickEvent(const GridEvent& event)
{
    // Detail rows take no taps, and a tap below the last row is dropped before the row is looked
    // up.
    if (event.row >= std::ssize(_aryData) || !_aryData[event.row].IsParent())
        return;
    const auto row = _aryData.begin() + event.row;
    // The number and the quantity with its info icon both lead to the product page. No row
    // changes, so the grid is not bound again.
    if (event.column == CATALOG_COL_ID || event.column == QTY_COL_ID) {
        _browser.Open(row->Address());
        return;
    }
    if (event.column == DESCRIP_COL_ID)
        ToggleDetails(row);
    else
        ToggleQuoteMark(row);
    BindData();
}

void clsPartsList::ToggleDetails(PartsRows::iterator row)
{
    // The flag and the detail rows must change together, since the flag says that the details
    // stand right below.
    row->Expand = !row->Expand;
    const auto below = row + 1;
    if (!row->Expand) {
        // Rows also come from a file, so only what really stands there is removed.
        _aryData.erase(below,
                       std::find_if_not(below, _aryData.end(), std::mem_fn(&PartsRow::IsDetail)));
        return;
    }

    // The details are gathered apart from the list, because inserting may move the rows, and with
    // them the parent that is being read. After the insert the iterator must not be used again.
    PartsRows details;
    for (const PartsRow::Detail& detail : row->Details) {
        details.push_back({.Description = detail.label,
                           .Catalog = detail.data,
                           .Complete = row->Complete,
                           .CompleteCatalog = row->CompleteCatalog,
                           .rowColor = row->rowColor,
                           .dataType = PartsRow::DATA_TYPE_DETAIL});
    }
    _aryData.insert(below, details.begin(), details.end());
}

// Rows are matched by their place among the parents, not by index, since a row may be expanded in
// one list and collapsed in the other. For the third parent the count is 2, which reaches 0 at the
// third saved parent and is negative from then on. A row of the current configuration has a count
// past the last saved parent and changes nothing there.
void clsPartsList::ToggleQuoteMark(PartsRows::iterator row)
{
    row->AddToQuote = !row->AddToQuote;
    // The live parent rows begin with the saved ones, from which they are rebuilt.
    std::ptrdiff_t before = ParentsBefore(row);
    for (PartsRow& saved : _arySavedData) {
        if (saved.IsParent() && before-- == 0)
            saved.AddToQuote = row->AddToQuote;
    }
}

void clsPartsList::HandleSelectAllCheckboxChangeEvent()
{
    // Kept as well as applied, because AddUnit gives this state to the rows that it appends later.
    _blnAddToQuote = _mvePartList._chkSelectAll.IsSelected();
    for (PartsRows* rows : {&_aryData, &_arySavedData}) {
        // Detail rows have no quantity and so stay unmarked, which ItemsSelectedForCart relies on
        // when it looks at the marks alone.
        for (PartsRow& row : *rows)
            row.AddToQuote = _blnAddToQuote && row.Quantity;
    }
    BindData();
}

} // namespace mirelta
