/*
 * Shows the selected entry in a field and opens a scrolling list of all entries in a pop-up that
 * covers the stage. A click on the field sizes, scrolls and places the list, then puts the pop-up
 * on the top layer; a click on a row goes through Pick, which closes it, stores the index and
 * sends the change. The list keeps no entries of its own but reads the combo box's items, row
 * height and selection while painting. Whether it is open is told by the pop-up being in a scene,
 * not by a flag.
 */
#include "platform/ui/combo_box.h"

#include "platform/ui/drawings.h"
#include "platform/ui/stage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>

namespace mirelta {

namespace {
constexpr qreal PADDING = 9;
constexpr qreal ARROW_ROOM = 28;
constexpr qreal RADIUS = 4;
} // namespace

// Draws its rows directly instead of making a view for each, so pointer positions are turned into
// row numbers by arithmetic.
class ComboBox::DropDown : public ScrollArea {
public:
    explicit DropDown(ComboBox& combo) : ScrollArea({0, 0}), _combo(combo)
    {
        MakeTouchTarget({0, 0});
        _listeners.On(*this, PointerEvent::MOVE,
                      [this](const PointerEvent& event) { Light(RowAt(event)); });
        _listeners.On(*this, PointerEvent::OUT, [this] { Light(-1); });
        _listeners.On(*this, PointerEvent::CLICK,
                      [this](const PointerEvent& event) { _combo.Pick(RowAt(event)); });
    }

protected:
    void Scrolled() override { update(); }

    void Paint(QPainter& painter) override
    {
        const QPalette palette = QGuiApplication::palette();
        DrawShape(painter, Rect(), {.fill = palette.base().color(), .radius = RADIUS});
        painter.save();
        painter.setClipRect(Rect().adjusted(1, 1, -1, -1), Qt::IntersectClip);
        // Starts at the topmost row in sight: an offset of 45 with rows of 30 gives index 1, drawn
        // at -15 and cut by the clip.
        for (auto index = static_cast<qsizetype>(ScrollOffset() / _combo._rows.height);
             index < _combo._items.size(); ++index) {
            const QRectF row = _combo.RowRect(index).translated(0, -ScrollOffset());
            if (row.top() > Height())
                break;
            if (index == _combo._selected || index == _lit)
                painter.fillRect(row, index == _combo._selected ? palette.button()
                                                                : palette.alternateBase());
            _combo.DrawItem(painter, row, index);
        }
        painter.restore();
        // Drawn after the clip is lifted and over the rows, so that no row's fill covers the
        // border.
        DrawShape(painter, Rect(), {.line = palette.highlight().color(), .radius = RADIUS});
    }

private:
    qsizetype RowAt(const PointerEvent& event)
    {
        // The border counts to the entry inside it, not to the one that is out of sight beyond.
        const qreal y = std::clamp<qreal>(mapFromScene(event.position).y(), 1, Height() - 2);
        // In a list 300 high with rows of 30, a pointer on the bottom edge is taken as 298, which
        // is row 9 and not row 10.
        return qFloor((y + ScrollOffset()) / _combo._rows.height);
    }

    void Light(qsizetype row)
    {
        // Moves arrive far more often than the row changes, so only a new row causes a repaint.
        if (std::exchange(_lit, row) != row)
            update();
    }

    ComboBox& _combo;
    qsizetype _lit = -1;
};

ComboBox::ComboBox(QSizeF size, const TextFormat& format, Rows rows)
    : View(size), _format(format), _rows(rows), _popup(MakeOwned<View>()),
      _list(_popup->Part<DropDown>("dropDown", {}, *this))
{
    MakeTouchTarget();
    ShowHoverFrames();
    _listeners.On(*this, PointerEvent::CLICK, [this] { Open(); });

    // The pop-up covers the stage, so that a press beside the list only closes it.
    _popup->MakeSolid();
    _listeners.On(*_popup, PointerEvent::PRESS, [this](const PointerEvent& event) {
        // Events also pass from a view to its ancestors, so presses inside the list arrive here
        // too and must be told apart by position.
        if (!_list.StageRect().contains(event.position))
            Close();
    });
    _listeners.On(*_popup, StageEvent::BACK_KEY, [this] { Close(); });
}

void ComboBox::Destroy()
{
    // The pop-up is never a child of this view, so it has to be destroyed separately.
    _popup->Destroy();
    View::Destroy();
}

void ComboBox::SetItems(const QStringList& items)
{
    // An open list was sized and scrolled for the old entries.
    Close();
    _items = items;
    SetSelectedIndex(0);
}

qreal ComboBox::WidestItem() const
{
    const QFontMetricsF metrics(_format.Font());
    qreal widest = 0;
    for (const QString& item : _items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    return widest;
}

void ComboBox::SetSelectedIndex(qsizetype index)
{
    // An index out of range becomes -1, for which QStringList::value gives an empty text. An empty
    // list thus ends up with no selection, even after SetItems asks for entry 0.
    _selected = index >= 0 && index < _items.size() ? index : -1;
    update();
}

ScrollArea& ComboBox::List()
{
    return _list;
}

QRectF ComboBox::RowRect(qsizetype index) const
{
    return {0, qreal(index) * _rows.height, Width(), _rows.height};
}

bool ComboBox::IsOpen() const
{
    return _popup->scene() != nullptr;
}

void ComboBox::Open()
{
    Stage* stage = GetStage();
    if (!stage || _items.isEmpty())
        return;
    const QRectF field = StageRect();
    const qreal stageHeight = stage->Size().height();
    // The list is not below this view in the scene, so it doesn't inherit its scale. Comparing the
    // field's size on the stage with its own size recovers it.
    _list.SetScale(field.width() / Width(), field.height() / Height());
    // The top of row n equals the height of n rows: 25 entries with at most 10 visible give a list
    // of 300 and a content of 750. The size must be set before the scroll offset, which reads the
    // list's height to centre the selected row.
    _list.SetSize({Width(), RowRect(std::min<qsizetype>(_items.size(), _rows.maxVisible)).top()});
    _list.SetContentHeight(RowRect(_items.size()).top());
    _list.SetScrollOffset(RowRect(_selected).center().y() - _list.Height() / 2);

    // On a stage 600 high, a field from 500 to 530 with a list of 300 would reach 830, so the list
    // opens upwards from 200. If there is too little room above as well, it starts at the stage's
    // top edge.
    const qreal height = _list.ScaledSize().height();
    const qreal top =
        field.bottom() + height <= stageHeight ? field.bottom() : field.top() - height;
    _list.setPos(field.left(), std::max<qreal>(0, top));

    _popup->SetSize(stage->Size());
    stage->TopLayer().AddChild(*_popup);
    update();
}

void ComboBox::Close()
{
    _popup->RemoveFromParent();
    update();
}

void ComboBox::Pick(qsizetype index)
{
    // Closes even when the selected entry is picked again, which sends no change. Listeners find
    // the list already closed and the new index in place.
    Close();
    if (index == _selected || index >= _items.size())
        return;
    SetSelectedIndex(index);
    Dispatch(ControlEvent::CHANGE);
}

QVariant ComboBox::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The pop-up lives on the top layer and would stay behind if this view left the scene while
    // open.
    if (change == ItemSceneHasChanged && IsOpen())
        Close();
    return View::itemChange(change, value);
}

void ComboBox::DrawItem(QPainter& painter, const QRectF& rect, qsizetype index) const
{
    // The rows leave room for the arrow too, so a text is cut at the same place in the list as in
    // the field.
    const QRectF room = rect.adjusted(PADDING, 0, -ARROW_ROOM, 0);
    painter.setFont(_format.Font());
    painter.setPen(_format.colour);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(painter.font())
                         .elidedText(_items.value(index), Qt::ElideRight, room.width()));
}

void ComboBox::Paint(QPainter& painter)
{
    const QPalette palette = QGuiApplication::palette();
    const bool lit = IsOpen() || CurrentFrame() == HOVER_FRAME;
    DrawShape(painter, Rect(),
              {.fill = palette.base().color(),
               .line = (lit ? palette.highlight() : palette.dark()).color(),
               .radius = RADIUS});
    DrawItem(painter, Rect(), _selected);

    static constexpr std::array<QPointF, 3> ARROW{{{-5, -2.5}, {0, 2.5}, {5, -2.5}}};
    // Moves the origin to the arrow's centre. This comes last because the shapes and text above
    // rely on the view's own coordinates.
    painter.translate(Width() - ARROW_ROOM / 2, Height() / 2);
    painter.setPen(QPen(palette.highlight(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(ARROW.data(), ARROW.size());
}

} // namespace mirelta
