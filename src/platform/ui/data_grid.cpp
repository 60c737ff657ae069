/*
 * Shows a long table with just enough row views to fill the body, handing each one on to another
 * row as the table scrolls. Scrolling calls FillRowsInSight, which gives row r the slot r modulo
 * the slot count and fills only slots whose row has changed. Slots hold a row number of -1 while
 * they show nothing, and painting and CellAt both rely on that. Cells are made when a slot is
 * first used, so the columns must be complete by then.
 */
#include "platform/ui/data_grid.h"

#include "platform/ui/drawings.h"

#include <QGuiApplication>
#include <QPalette>

namespace mirelta {

class Grid::Rows : public ScrollArea {
public:
    Rows(Grid& grid, QSizeF size) : ScrollArea(size), _grid(grid) { MakeTouchTarget({0, 0}); }

protected:
    void Scrolled() override
    {
        _grid.FillRowsInSight();
        update();
    }

    void Paint(QPainter& painter) override
    {
        const QPalette palette = QGuiApplication::palette();
        for (const Slot& slot : _grid._slots) {
            if (slot.row < 0)
                continue;
            // The row views lie in the scrolled content but this paints in the fixed body, hence
            // the offset. Cutting with Rect() keeps rows that are partly in sight off the header.
            const QRectF row(0, slot.view->y() - ScrollOffset(), Width(), _grid._rowHeight);
            // Goes by the row's number and not its slot, so the stripes travel with the rows.
            if (slot.row % 2 != 0)
                DrawShape(painter, row & Rect(), {.fill = palette.alternateBase().color()});
            DrawShape(painter, row.adjusted(0, row.height() - 1, 0, 0) & Rect(),
                      {.fill = palette.midlight().color()});
        }
    }

private:
    Grid& _grid;
};

Grid::Grid(QSizeF size, qreal rowHeight)
    : View(size), _rowHeight(rowHeight),
      _body(Part<Rows>("body", {0, HEADER_HEIGHT}, *this, size - QSizeF(0, HEADER_HEIGHT)))
{
    // The extra slot is for rows cut at both ends: a body of 300 with rows of 40 gets 8 + 1 slots,
    // and at offset 30 it does touch the nine rows 0 to 8.
    _slots.resize(qCeil(_body.Height() / rowHeight) + 1);
    _listeners.On(_body, PointerEvent::PRESS,
                  [this](const PointerEvent& event) { _pressedCell = CellUnder(event); });
    _listeners.On(_body, PointerEvent::CLICK, [this](const PointerEvent& event) {
        // The body may have scrolled between press and release, so both must fall in one cell.
        // Testing the cell first keeps two misses from counting as a match.
        if (const auto cell = CellUnder(event); cell && cell == _pressedCell)
            Dispatch(GridEvent::ITEM_CLICK, {cell->first, cell->second});
    });
}

ScrollArea& Grid::Body()
{
    return _body;
}

QRectF Grid::CellRect(int row, int column) const
{
    return {_columns[column].left, row * _rowHeight, _columns[column].width, _rowHeight};
}

View* Grid::CellAt(int row, int column) const
{
    const Slot& slot = _slots[row % _slots.size()];
    return slot.row == row ? slot.cells[column] : nullptr;
}

void Grid::AddHeader(const QString& text, qreal width, qreal indent)
{
    // Columns follow one another without gaps: after widths of 100 and 150 the third starts at
    // 250.
    const qreal left = _columns.empty() ? 0 : _columns.back().left + _columns.back().width;
    _columns.push_back({left, width});
    const TextFormat format{.colour = QGuiApplication::palette().buttonText().color(),
                            .bold = true,
                            .align = Qt::AlignLeft | Qt::AlignVCenter};
    Part<TextField>("header", {left + indent, 0}, QSizeF(width - indent, HEADER_HEIGHT), format)
        .SetText(text);
}

void Grid::Rebind(int rowCount)
{
    _rowCount = rowCount;
    // The same row number may now stand for other data, and FillRowsInSight would skip a slot that
    // still carried it.
    for (Slot& slot : _slots)
        slot.row = -1;
    _body.SetContentHeight(rowCount * _rowHeight);
}

void Grid::FillRowsInSight()
{
    const int first = qFloor(_body.ScrollOffset() / _rowHeight);
    // With nine slots, scrolling from row 0 to row 1 gives row 9 the slot that row 0 has left,
    // while rows 1 to 8 keep theirs.
    for (int row = first; row < first + static_cast<int>(_slots.size()); ++row) {
        // A row keeps its slot while it is in sight, so scrolling fills only the rows that appear.
        Slot& slot = _slots[row % _slots.size()];
        if (slot.view)
            slot.view->setVisible(row < _rowCount);
        // Past the last row the view is hidden and its slot freed, so a shorter table leaves no
        // old cells to be found.
        if (row >= _rowCount)
            slot.row = -1;
        if (row >= _rowCount || slot.row == row)
            continue;

        if (!slot.view) {
            slot.view = &_body.Content().Part<View>("row", {});
            for (int column = 0; column < ColumnCount(); ++column) {
                slot.cells.push_back(&MakeCell(*slot.view, column, CellRect(0, column).size()));
                slot.cells.back()->setX(_columns[column].left);
            }
        }
        // Set before the cells are filled, so CellAt already finds them during FillCell.
        slot.row = row;
        slot.view->setY(row * _rowHeight);
        for (int column = 0; column < ColumnCount(); ++column)
            FillCell(*slot.cells[column], row, column);
    }
}

std::optional<std::pair<int, int>> Grid::CellUnder(const PointerEvent& event)
{
    const QPointF point = _body.Content().mapFromScene(event.position);
    const int row = qFloor(point.y() / _rowHeight);
    if (row < 0 || row >= _rowCount)
        return std::nullopt;
    // The last column takes taps up to the grid's edge.
    int column = ColumnCount() - 1;
    // Searches from the right for the first column that starts at or before the point: with
    // columns at 0, 100 and 250, an x of 120 gives column 1. A point left of them all gives column
    // 0.
    while (column > 0 && point.x() < _columns[column].left)
        --column;
    return std::pair(row, column);
}

void Grid::Paint(QPainter& painter)
{
    DrawShape(painter, {0, 0, Width(), HEADER_HEIGHT},
              {.fill = QGuiApplication::palette().button().color()});
}

} // namespace mirelta
