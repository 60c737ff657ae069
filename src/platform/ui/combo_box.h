#pragma once

#include "platform/ui/rich_text.h"
#include "platform/ui/scroll_area.h"

namespace mirelta {

/// A choice of one text. Its list opens on the stage's top layer at the control's scale, upwards
/// where there is no room below. Picking another entry sends `ControlEvent::CHANGE`.
class ComboBox : public View {
public:
    struct Rows {
        qreal height = 30;
        int maxVisible = 10;
    };

    ComboBox(QSizeF size, const TextFormat& format, Rows rows);
    void Destroy() override;

    /// Selects the first entry.
    void SetItems(const QStringList& items);
    const QStringList& Items() const { return _items; }
    qreal WidestItem() const;

    /// -1 if there is no such entry.
    qsizetype SelectedIndex() const { return _selected; }
    void SetSelectedIndex(qsizetype index);
    QString SelectedLabel() const { return _items.value(_selected); }

    bool IsOpen() const;
    void Close();
    ScrollArea& List();
    /// Where an entry lies in the list's content.
    QRectF RowRect(qsizetype index) const;

protected:
    void Paint(QPainter& painter) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    class DropDown;

    void Open();
    void Pick(qsizetype index);
    void DrawItem(QPainter& painter, const QRectF& rect, qsizetype index) const;

    TextFormat _format;
    Rows _rows;
    QStringList _items;
    qsizetype _selected = -1;
    Owned<View> _popup;
    DropDown& _list;
};

} // namespace mirelta
