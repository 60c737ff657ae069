/*
 * Lays out and fills the cells of the parts list. The constructors place the icons and text once,
 * from the cell's size, and SetData then sets what varies with the row. It sets both states of
 * each such part, so nothing of an earlier row stays behind when a cell is given another one.
 */
#include "workspace/parts_cells.h"

#include "theme/buttons.h"

namespace mirelta {

namespace {

constexpr qreal SPACING = 5;
constexpr qreal EXPAND_ICON = 22;
constexpr qreal INFO_ICON = 20;
constexpr qreal QUOTE_BOX = 22;

// Only the height is centred: 22 high in a cell of 46 gives y = 12.
QPointF Centred(qreal x, QSizeF cell, qreal height)
{
    return {x, (cell.height() - height) / 2};
}

} // namespace

clsDescriptionCell::clsDescriptionCell(QSizeF size, const TextFormat& format)
    : PartsCell(size, format), _format(format),
      _mveExpand(Part<Icon>("mveExpand", Centred(SPACING, size, EXPAND_ICON),
                            QSizeF(EXPAND_ICON, EXPAND_ICON),
                            QStringList{IconResource("expand"), IconResource("contract")}))
{
    // The copy is made bold here but reaches the text only in SetData, which still has to choose
    // the alignment.
    _format.bold = true;
    _text.setX(EXPAND_ICON + 2 * SPACING);
    // The text starts at 32 and stops 10 short of the right edge: in a cell 165 wide it gets 123.
    _text.SetWidth(Width() - (EXPAND_ICON + 4 * SPACING));
}

void clsDescriptionCell::SetData(const PartsRow& row, const QString& text)
{
    _mveExpand.setVisible(row.Expandable);
    // Frames count from 1, in the order of the icon list above: 1 offers to expand, 2 to contract.
    _mveExpand.GotoFrame(row.Expand ? 2 : 1);
    _format.align = Qt::AlignVCenter | (row.IsDetail() ? Qt::AlignRight : Qt::AlignLeft);
    _text.SetFormat(_format);
    _text.SetText(text);
}

clsCatalogCell::clsCatalogCell(QSizeF size, const TextFormat& format)
    : PartsCell(size, format), _format(format)
{
    _text.SetWidth(Width() - _text.x());
}

void clsCatalogCell::SetData(const PartsRow& row, const QString& text)
{
    _format.colour = row.IsDetail() ? Qt::black : Qt::blue;
    _text.SetFormat(_format);
    // A parent's number is link markup. A detail's is plain data, in which a "<" must not be read
    // as markup.
    if (row.IsDetail())
        _text.SetText(text);
    else
        _text.SetHtml(text);
}

clsQuantityCell::clsQuantityCell(QSizeF size, const TextFormat& format)
    : PartsCell(size, format),
      _mveInfo(Part<RoundButton>(
          "mveInfo", Centred(Width() - (INFO_ICON + SPACING), size, INFO_ICON), INFO_ICON, "info"))
{
    // In a column 61 wide the icon spans 36 to 56, which leaves 31 for the text.
    _text.SetWidth(Width() - (INFO_ICON + 2 * SPACING));
}

void clsQuantityCell::SetData(const PartsRow& row, const QString& text)
{
    _mveInfo.setVisible(row.Quantity.has_value());
    _text.SetText(text);
}

clsAddToQuote::clsAddToQuote(QSizeF size, const TextFormat& format)
    : PartsCell(size, format),
      _chkAddToQuote(Part<CheckBox>("_chkAddToQuote",
                                    Centred((Width() - QUOTE_BOX) / 2, size, QUOTE_BOX),
                                    QSizeF(QUOTE_BOX, QUOTE_BOX)))
{
}

void clsAddToQuote::SetData(const PartsRow& row, const QString&)
{
    _chkAddToQuote.setVisible(row.Quantity.has_value());
    _chkAddToQuote.SetSelected(row.AddToQuote);
}

} // namespace mirelta
