#pragma once

#include "platform/ui/scroll_area.h"

#include <optional>

namespace mirelta {

struct GridEvent {
    /// A press and a release in one cell.
    static constexpr EventType<GridEvent> ITEM_CLICK{"itemClick"};
    int row = 0;
    int column = 0;
};

/// What a grid does whatever its rows are: a header over rows of one height. Only the rows in
/// sight have cells, which are used again as the rows scroll. Columns neither resize nor sort.
class Grid : public View {
public:
    static constexpr qreal HEADER_HEIGHT = 28;
    static constexpr qreal CELL_PADDING = 5;

    /// The area below the header.
    ScrollArea& Body();
    int RowCount() const { return _rowCount; }
    int ColumnCount() const { return static_cast<int>(_columns.size()); }
    /// In the coordinates of the body's content.
    QRectF CellRect(int row, int column) const;
    /// Null for a row that is out of sight.
    View* CellAt(int row, int column) const;

protected:
    Grid(QSizeF size, qreal rowHeight);

    /// Columns are added before any rows.
    void AddHeader(const QString& text, qreal width, qreal indent);
    /// Shows this many rows anew, at the present scroll position as far as they allow.
    void Rebind(int rowCount);

    virtual View& MakeCell(View& parent, int column, QSizeF size) = 0;
    virtual void FillCell(View& cell, int row, int column) = 0;

    void Paint(QPainter& painter) override;

private:
    class Rows;
    struct Span {
        qreal left = 0;
        qreal width = 0;
    };
    struct Slot {
        View* view = nullptr;
        std::vector<View*> cells;
        int row = -1;
    };

    void FillRowsInSight();
    std::optional<std::pair<int, int>> CellUnder(const PointerEvent& event);

    qreal _rowHeight;
    int _rowCount = 0;
    std::vector<Span> _columns;
    std::vector<Slot> _slots;
    std::optional<std::pair<int, int>> _pressedCell;
    Rows& _body;
};

/// The standard cell: one text. A column's own renderer derives from it.
template <class Row>
class CellRenderer : public View {
public:
    CellRenderer(QSizeF size, const TextFormat& format)
        : View(size), _text(Part<TextField>("text", {Grid::CELL_PADDING, 0},
                                            size - QSizeF(2 * Grid::CELL_PADDING, 0), format,
                                            TextField::Flow::Wrap))
    {
    }

    /// Shows `row`, whose text in this column is `text`.
    virtual void SetData(const Row& /*row*/, const QString& text) { _text.SetText(text); }

protected:
    TextField& _text;
};

template <class Row>
class DataGrid : public Grid {
public:
    DataGrid(QSizeF size, qreal rowHeight, const TextFormat& format)
        : Grid(size, rowHeight), _format(format)
    {
        _format.align = Qt::AlignLeft | Qt::AlignVCenter;
    }

    template <class Renderer = CellRenderer<Row>>
    void AddColumn(const QString& header, qreal width, std::function<QString(const Row&)> text,
                   qreal headerIndent = CELL_PADDING)
    {
        AddHeader(header, width, headerIndent);
        _columns.push_back(
            {std::move(text), [](View& parent, QSizeF size, const TextFormat& format) -> View& {
                 return parent.Part<Renderer>("cell", {}, size, format);
             }});
    }

    const std::vector<Row>& Data() const { return _rows; }

    void SetRows(std::vector<Row> rows)
    {
        _rows = std::move(rows);
        Rebind(static_cast<int>(_rows.size()));
    }

private:
    struct Column {
        std::function<QString(const Row&)> text;
        View& (*make)(View& parent, QSizeF size, const TextFormat& format);
    };

    View& MakeCell(View& parent, int column, QSizeF size) override
    {
        return _columns[column].make(parent, size, _format);
    }

    void FillCell(View& cell, int row, int column) override
    {
        static_cast<CellRenderer<Row>&>(cell).SetData(_rows[row],
                                                      _columns[column].text(_rows[row]));
    }

    TextFormat _format;
    std::vector<Column> _columns;
    std::vector<Row> _rows;
};

} // namespace mirelta
