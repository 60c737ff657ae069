#pragma once

#include "platform/ui/text_field.h"

#include <QPointer>

namespace mirelta {

/// A mark with a label to its right. A tap on either sends `ControlEvent::CHANGE`, once the
/// control holds its new state.
class Toggle : public View {
public:
    /// From the control's left edge to its label.
    static constexpr qreal LABEL_INDENT = 26;

    void SetLabel(const QString& text);
    const QString& Label() const { return _text; }
    qreal LabelWidth() const { return _label.TextSize().width(); }
    /// The label is always left-aligned and centred in the control's height.
    void SetLabelFormat(TextFormat format);
    /// Wraps the label at `width`. Otherwise it is one line of any length.
    void SetLabelWidth(qreal width);

    bool IsSelected() const { return _selected; }
    virtual void SetSelected(bool selected);

protected:
    explicit Toggle(QSizeF size);

    virtual bool StateAfterTap() const = 0;
    QRectF MarkRect() const;
    QRectF TouchRect() const override;

private:
    TextField& _label;
    QString _text; ///< Exactly as given, which the label's own text is not.
    bool _selected = false;
};

class CheckBox : public Toggle {
public:
    explicit CheckBox(QSizeF size) : Toggle(size) {}

protected:
    bool StateAfterTap() const override { return !IsSelected(); }
    void Paint(QPainter& painter) override;
};

class RadioButton;

/// Radio buttons that share one of these exclude each other.
struct RadioGroup {
    QPointer<RadioButton> selected;
};

class RadioButton : public Toggle {
public:
    RadioButton(QSizeF size, std::shared_ptr<RadioGroup> group);

    void SetSelected(bool selected) override;

protected:
    bool StateAfterTap() const override { return true; }
    void Paint(QPainter& painter) override;

private:
    std::shared_ptr<RadioGroup> _group;
};

} // namespace mirelta
