/*
 * Declares the cell renderers for the columns of the parts list, each of which is built for a size
 * and text format and then fed a row and its column text through SetData.
 */
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/drawings.h"
#include "platform/ui/toggles.h"
#include "workspace/parts_row.h"

namespace mirelta {

// The cells of the parts list only show. Taps are the list's business.

using PartsCell = CellRenderer<PartsRow>;

class clsDescriptionCell : public PartsCell {
public:
    clsDescriptionCell(QSizeF size, const TextFormat& format);
    void SetData(const PartsRow& row, const QString& text) override;

private:
    // Its own copy, since the alignment changes from row to row.
    TextFormat _format;
    Icon& _mveExpand;
};

class clsCatalogCell : public PartsCell {
public:
    clsCatalogCell(QSizeF size, const TextFormat& format);
    void SetData(const PartsRow& row, const QString& text) override;

private:
    // Its own copy, since the colour tells parent rows from detail rows.
    TextFormat _format;
};

class clsQuantityCell : public PartsCell {
public:
    clsQuantityCell(QSizeF size, const TextFormat& format);
    void SetData(const PartsRow& row, const QString& text) override;

private:
    // Visible just on rows that have a quantity.
    View& _mveInfo;
};

class clsAddToQuote : public PartsCell {
public:
    clsAddToQuote(QSizeF size, const TextFormat& format);
    void SetData(const PartsRow& row, const QString& text) override;

private:
    // Mirrors the row's mark and hides on rows without a quantity.
    CheckBox& _chkAddToQuote;
};

} // namespace mirelta
