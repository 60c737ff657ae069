/*
 * Keeps the order list in step with the configuration. The live rows are rebuilt from the saved
 * rows plus the current product, and accessories are then added on top. AddUnit is where units
 * enter: it raises a row that shows the number already, or else appends one. What each category
 * added is remembered, so that HandleAccessories can take it back before adding the present
 * choice. SaveConfiguration turns the live rows into the saved ones.
 */
#include "workspace/parts_list.h"

#include "platform/core/text.h"

#include <algorithm>

namespace mirelta {

namespace {

/// The product's options but for the power unit, then its ratings.
std::vector<PartsRow::Detail> DetailsOf(const ConfiguredProduct& product,
                                        const AppSettings& settings)
{
    std::vector<PartsRow::Detail> details;
    for (const Group group : product.groups) {
        const Choice& choice = product.choices[group];
        if (group != Group::MotorPower)
            details.push_back(
                {group == Group::StartType ? settings.Text("StartTypeText") : choice.caption,
                 choice.value});
    }
    for (const auto& [key, rating] : {std::pair{"IPRatingText", product.ipRating},
                                      {"AmpereRatingText", product.ampereRating},
                                      {"StartStopTimeText", product.startStopTime},
                                      {"StartStopTimePerHourText", product.startStopPerHour}}) {
        // A rating that the product lacks gets no line.
        if (rating)
            details.push_back({settings.Text(key), *rating});
    }
    return details;
}

/// The link alone does not tell two parts apart that the distributor lacks.
auto SamePartAs(const PartsRow& part)
{
    // The part is held by reference and must outlive the search. Quantity and quote mark are left
    // out, as they may have changed since the part was recorded.
    return [&part](const PartsRow& row) {
        return row.IsParent() && row.Catalog == part.Catalog &&
               row.Description == part.Description && row.Category == part.Category;
    };
}

} // namespace

// On mobile and web the number itself is shown; in distributor mode it is the SKU from the
// distributor's record. Without a record the markup is "*" and the shown text empty, which keeps
// such a part from matching a listed row.
clsPartsList::Link clsPartsList::LinkFor(const QString& number) const
{
    const auto fill = [this](const char* templateKey, const QString& page, const QString& shown) {
        // Even without a template, a row must say what is to be ordered.
        const QString form = _clsController.Text(templateKey);
        return Link{form.isEmpty()
                        ? shown
                        : FillTemplate(form, {{"@CATALOG", page}, {"@CATALOG_TEXT", shown}}),
                    shown};
    };
    if (_clsController.IsMobile())
        return fill("MobileBaseProductURLs", number, number);
    if (!_blnDistributorMode)
        return fill("WebBaseProductURLs", number, number);
    if (const auto record =
            _clsDistributorData ? _clsDistributorData->FindDistributorData(number) : std::nullopt)
        return fill("DistributorBaseProductURLs", record->_strECatalog, record->_strSKU);
    return {"*", {}};
}

// Compares what the rows show, not the number passed in, so in distributor mode the SKU decides.
// Two parts that the distributor lacks both show "*" yet never share a row.
PartsRow* clsPartsList::RaiseQuantity(const QString& number)
{
    const QString shown = LinkFor(number).shown;
    for (PartsRow& row : _aryData) {
        if (row.IsParent() && !shown.isEmpty() && ExtractCatalogNumber(row.Catalog) == shown) {
            row.Quantity = row.Quantity.value_or(0) + 1;
            return &row;
        }
    }
    return nullptr;
}

// Catalog, quantity and quote mark of the new row are set here, whatever the caller put in them.
// The reference returned holds only until rows are next added or removed.
PartsRow& clsPartsList::AddUnit(const QString& number, PartsRow ifNew)
{
    if (PartsRow* listed = RaiseQuantity(number))
        return *listed;
    ifNew.Catalog = LinkFor(number).markup;
    ifNew.Quantity = 1;
    ifNew.AddToQuote = _blnAddToQuote;
    // Goes with the row appended below: one picture for each new parent, and none when a listed
    // row is raised.
    if (!_clsController.IsMobile())
        _aryImages.push_back(LoadPicture(ifNew.ImagePath));
    return _aryData.emplace_back(std::move(ifNew));
}

void clsPartsList::TakeBackUnit(const PartsRow& unit, PartsRows& removed)
{
    // From the end: of rows that look alike, the current configuration's is the last.
    const auto found = std::find_if(_aryData.rbegin(), _aryData.rend(), SamePartAs(unit));
    if (found == _aryData.rend())
        return;
    // A row with 3 units drops to 2 and stays. One with 1 unit reaches 0 and goes, as a parent row
    // must have at least 1.
    found->Quantity = found->Quantity.value_or(1) - 1;
    if (found->Quantity > 0)
        return;

    // The base of a reverse iterator lies one past its element, hence the step back. The picture's
    // place is worked out before the row is erased; on mobile there are no pictures and the check
    // skips this.
    const auto row = std::prev(found.base());
    if (const std::ptrdiff_t picture = ParentsBefore(row); picture < std::ssize(_aryImages))
        _aryImages.erase(_aryImages.begin() + picture);
    // Keeps the quote mark for AddAccessories, should the part be added again.
    removed.push_back(*row);
    _aryData.erase(row);
}

std::ptrdiff_t clsPartsList::ParentsBefore(PartsRows::const_iterator row) const
{
    return std::count_if(_aryData.begin(), row, std::mem_fn(&PartsRow::IsParent));
}

void clsPartsList::AddProduct(const ConfiguredProduct& product)
{
    // Starting again from the saved rows drops the previous choice of product. With 2 saved units
    // of a product, adding it gives 3, and adding it once more before saving gives 3 again. Its
    // accessories go too, and come back only through HandleAccessories.
    ResetGrid();
    AddSavedConfiguration();
    const QString kind =
        _clsController.Text(product.model->IsSoftStarter() ? "SoftStartText" : "DriveText");
    AddUnit(product.catalogNumber, {.Description = kind + " - " + product.model->_strDisplayText,
                                    .ImagePath = product.image,
                                    .Expandable = true,
                                    .Details = DetailsOf(product, _clsController)});
    BindData();
}

void clsPartsList::HandleAccessories(const clsAccessoryCategory& clsAC)
{
    PartsRows removed;
    // The record is emptied as it is read, so a unit is taken back once only. If A and B were
    // ticked and now A and C are, A and B are taken back, then A and C added.
    for (const PartsRow& unit : std::exchange(_unitsByCategory[clsAC._strCategory], {}))
        TakeBackUnit(unit, removed);
    if (clsAC._blnAdded)
        AddAccessories(clsAC, removed);
    BindData();
}

void clsPartsList::AddAccessories(const clsAccessoryCategory& clsAC, const PartsRows& removed)
{
    for (const clsAccessory& accessory : clsAC._aryAccessories) {
        if (!accessory._blnAdded)
            continue;
        PartsRow& row = AddUnit(accessory._strCatalog, {.Description = accessory._strDescription,
                                                        .ImagePath = accessory._strImage,
                                                        .Category = clsAC._strCategory});
        // A part that only stayed ticked keeps its quote mark.
        if (const auto before = std::ranges::find_if(removed, SamePartAs(row));
            before != removed.end())
            row.AddToQuote = before->AddToQuote;
        // Stores the row that took the unit, which may be one of another category or a product.
        // Its text and category are what lead TakeBackUnit to it again.
        _unitsByCategory[clsAC._strCategory].push_back(row);
    }
}

void clsPartsList::SaveConfiguration()
{
    if (_aryData.empty())
        return;
    _arySavedData = _aryData;
    _arySavedImages = _aryImages;
    // The units now belong to the finished configuration. Left on record, they would be taken back
    // the next time their category is handled.
    _unitsByCategory.clear();
}

// Appends without clearing, so where the live rows are to be replaced, ResetGrid comes first. Rows
// and pictures are added together to keep their places matched.
void clsPartsList::AddSavedConfiguration()
{
    _aryData.insert(_aryData.end(), _arySavedData.begin(), _arySavedData.end());
    AddSavedImages();
}

void clsPartsList::DisplaySavedConfiguration()
{
    AddSavedConfiguration();
    BindData();
}

void clsPartsList::ResetSavedConfiguration()
{
    _arySavedData.clear();
    _arySavedImages.clear();
}

void clsPartsList::ResetGrid()
{
    _aryData.clear();
    _aryImages.clear();
    // The recorded units stood in the rows just cleared. Kept, they could be taken from saved rows
    // that are added afterwards.
    _unitsByCategory.clear();
    BindData();
}

} // namespace mirelta
