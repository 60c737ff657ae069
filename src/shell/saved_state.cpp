/*
 * Writes and reads the blocks of the saved state: the saved rows, the current product's selection
 * and its accessories. Shared Transfer functions state the order of the fields once for both
 * directions. A failure is kept in the stream: steps call `Fail`, later ones test `Ok`, and the
 * public operations end in `Outcome`, which turns the stream's state into a result and a message.
 * When loading, the selection must come before the accessories, which are looked up in the
 * selected model's catalogue.
 */
#include "shell/saved_state.h"

#include "controller/controller.h"
#include "workspace/configuration_area.h"
#include "workspace/parts_list.h"

#include <QRegularExpression>

#include <algorithm>

namespace mirelta {

namespace {

constexpr const char* END_MARKER = "END";

// Each Transfer serves the writer and the reader alike.

/// Up to the number of its details.
void TransferRow(auto& stream, auto& row, QString& quantity, qint32& detailCount)
{
    // This order is the file format, so moving, adding or dropping a field makes existing files
    // unreadable. The detail count comes last because the details follow directly after it.
    stream(row.Description, row.ImagePath, row.Category, row.Catalog, quantity, row.Complete,
           row.CompleteCatalog, row.rowColor, row.rowType, row.dataType, row.Expandable, row.Expand,
           row.AddToQuote, detailCount);
}

/// What is to be read is made first; what is to be written must be there.
template <class T>
bool Provide(ByteReader&, std::optional<T>& field)
{
    field.emplace();
    return true;
}

template <class T>
bool Provide(ByteWriter& stream, const std::optional<T>& field)
{
    return field || stream.Fail("a record is missing");
}

/// A record's texts, its options and, within a drive category's, the record of `product`.
template <class Record>
void TransferRecord(auto& stream, std::optional<Record>& record, int product)
{
    // Both the record and its options must be present before either is dereferenced below. A
    // writer that lacks one fails here instead.
    if (!Provide(stream, record) || !Provide(stream, Record::Options(*record)))
        return;
    std::apply(stream, Record::Fields(*record));
    std::apply(stream, OptionsOf<Record>::Fields(*Record::Options(*record)));
    // A category's record holds a model's record, chosen by `product`, which the reader must
    // therefore know already. The recursion ends at a record type that is not a drive category's.
    if constexpr (DriveCategoryRecord<Record>)
        WithModelRecord(*record, product,
                        [&](auto& model) { TransferRecord(stream, model, product); });
}

std::optional<qint64> ParseQuantity(const QString& text)
{
    // Allows leading zeros and up to 15 digits after them, which a qint64 holds without overflow.
    // "007" gives 7; "0", "-1", "1.5" and an empty text give nothing. Unlike `$`, `\z` also
    // refuses a trailing line break.
    static const QRegularExpression wholeNumber(R"(\A0*[1-9][0-9]{0,14}\z)");
    return wholeNumber.match(text).hasMatch() ? std::optional(text.toLongLong()) : std::nullopt;
}

/// Of the accessories with this description, the first that fits the product, or else the first.
clsAccessory* FindAccessory(clsAccessoryCategory& category, const QString& description,
                            const QString& catalogNumber)
{
    clsAccessory* first = nullptr;
    for (clsAccessory& accessory : category._aryAccessories) {
        // Skipping those already added lets a description that was saved twice find a second
        // accessory of that name.
        if (accessory._blnAdded || accessory._strDescription != description)
            continue;
        if (accessory.Fits(catalogNumber))
            return &accessory;
        if (!first)
            first = &accessory;
    }
    return first;
}

// Counts categories, not accessories: two accessories with this description in one category count
// once.
bool IsInSeveral(const std::vector<clsAccessoryCategory>& categories, const QString& description)
{
    const auto holdsIt = [&](const clsAccessoryCategory& category) {
        return std::ranges::count(category._aryAccessories, description,
                                  &clsAccessory::_strDescription) > 0;
    };
    return std::ranges::count_if(categories, holdsIt) > 1;
}

} // namespace

bool clsSave::Outcome(const ByteStream& stream)
{
    if (!stream.Ok())
        _strErrorMessage = "Error: couldn't save data: " + stream.Error();
    return stream.Ok();
}

bool clsSave::SavePartsList(ByteWriter& stream, const PartsRows& rows)
{
    stream(static_cast<qint32>(rows.size()));
    for (const PartsRow& row : rows) {
        // `TransferRow` takes its quantity and count by reference because the reader fills them
        // in, so the writer passes local copies.
        QString quantity = row.QuantityText();
        auto detailCount = static_cast<qint32>(row.Details.size());
        TransferRow(stream, row, quantity, detailCount);
        for (const PartsRow::Detail& detail : row.Details)
            stream(detail.label, detail.data);
    }
    return Outcome(stream);
}

bool clsSave::SaveSelections(ByteWriter& stream)
{
    // These two go first, since the reader needs them to find the model whose records follow.
    stream(_clsController._intSelectedCategory, _clsController._intSelectedProduct);
    if (!_clsController.SelectedModel())
        stream.Fail("no model is selected");
    _clsController.WithSelection([&](const auto&, auto& record) {
        TransferRecord(stream, record, _clsController._intSelectedProduct);
    });
    return Outcome(stream);
}

bool clsSave::SaveAccessories(ByteWriter& stream)
{
    const ModelCatalogue* model = _clsController.SelectedModel();
    if (!model)
        return Outcome(stream);

    const bool anyAdded =
        std::ranges::any_of(model->_aryAccessoryCategories, &clsAccessoryCategory::_blnAdded);
    // With two accessories added in one category, the block is true, the category, the first
    // description, the second and "END". With none it is a lone false, without the marker.
    stream(anyAdded);
    for (const clsAccessoryCategory& category : model->_aryAccessoryCategories) {
        if (!category._blnAdded)
            continue;
        stream(category._strCategory);
        for (const clsAccessory& accessory : category._aryAccessories) {
            if (accessory._blnAdded)
                stream(accessory._strDescription);
        }
    }
    if (anyAdded)
        stream(QString(END_MARKER));
    return Outcome(stream);
}

bool clsLoad::Outcome(const ByteStream& stream)
{
    if (!stream.Ok())
        _strErrorMessage = "Error: couldn't load data: " + stream.Error();
    return stream.Ok();
}

bool clsLoad::LoadPartsList(ByteReader& stream, PartsRows& rows, int count)
{
    // Counts come from the file, so they only bound the loops and reserve nothing.
    for (int index = 0; index < count && stream.Ok(); ++index) {
        PartsRow row;
        QString quantity;
        qint32 detailCount = 0;
        TransferRow(stream, row, quantity, detailCount);
        // A count of zero or less reads no details, and one that is too large ends when the stream
        // fails.
        for (PartsRow::Detail detail; detailCount > 0 && stream(detail.label, detail.data);
             --detailCount)
            row.Details.push_back(detail);

        // A parent row needs a valid quantity. For other rows the text is read, to keep the place
        // in the stream, and then ignored.
        if (row.IsParent() && !(row.Quantity = ParseQuantity(quantity)))
            stream.Fail("a quantity is not a whole number of at least 1");
        if (stream.Ok())
            rows.push_back(std::move(row));
    }
    return Outcome(stream);
}

bool clsLoad::LoadSelections(ByteReader& stream, clsConfigurationArea& area, clsPartsList& list)
{
    clsController& controller = _clsController;
    if (!stream(controller._intSelectedCategory, controller._intSelectedProduct) ||
        !controller.SelectedModel())
        stream.Fail("the category and the product name no model");

    controller.WithSelection([&](const auto& catalogue, auto& record) {
        TransferRecord(stream, record, controller._intSelectedProduct);
        // A record that could not be read whole places nothing and leaves the dialog alone.
        if (!stream.Ok())
            return;
        // The dialog must exist and hold the catalogue's options before the record's choices can
        // be restored in it.
        controller.CreateOptions();
        controller._clsOptionsDialog->AddOptions(catalogue);
        controller._clsOptionsDialog->Restore(*record);
        const ConfiguredProduct product = catalogue.Describe(*record).value();
        area.AddProduct(product);
        list.AddProduct(product);
    });
    return Outcome(stream);
}

bool clsLoad::LoadAccessories(ByteReader& stream, clsConfigurationArea& area, clsPartsList& list)
{
    // Depends on `LoadSelections` having set the product; without one, nothing is read.
    const std::optional<ConfiguredProduct> product = _clsController.SelectedProduct();
    if (!product)
        return Outcome(stream);
    std::vector<clsAccessoryCategory>& categories =
        _clsController.SelectedModel()->_aryAccessoryCategories;

    // Nothing marks a text as a category or an accessory; only the catalogue tells them apart.
    // A skipped text may have named a category, so what follows it need not be the current one's.
    clsAccessoryCategory* current = nullptr;
    bool skipped = false;
    for (QString text; stream(text) && text != END_MARKER;) {
        // Suppose category A is current and an unknown text was just skipped. A description found
        // in both A and B may belong to the lost category, so it is not given to A; one found in A
        // alone still is.
        const bool inCurrent = current && !(skipped && IsInSeveral(categories, text));
        if (clsAccessory* accessory =
                inCurrent ? FindAccessory(*current, text, product->catalogNumber) : nullptr) {
            // `FindAccessory` may fall back on one that does not fit, so it is marked compatible
            // because it had been added, not because it was checked.
            accessory->_blnAdded = accessory->_blnCompatible = true;
        } else if (const auto named =
                       std::ranges::find(categories, text, &clsAccessoryCategory::_strCategory);
                   named != categories.end()) {
            current = &*named;
            current->_blnAdded = true;
            skipped = false;
        } else {
            skipped = true;
        }
    }

    // Runs after all texts are read, so that a category is handed over with its accessories
    // complete, and a broken stream places none.
    for (const clsAccessoryCategory& category : categories) {
        if (category._blnAdded && stream.Ok()) {
            area.HandleAccessories(category);
            list.HandleAccessories(category);
        }
    }
    return Outcome(stream);
}

} // namespace mirelta
