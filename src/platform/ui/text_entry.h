#pragma once

#include "platform/ui/rich_text.h"
#include "platform/ui/view.h"

class QGraphicsProxyWidget;
class QLineEdit;
class QTextEdit;

namespace mirelta {

/// One of Qt's editors in a frame of our own. `Stage::SetFocus` gives it the keyboard.
class TextEntry : public View {
public:
    /// `indent` is added to the left margin.
    void SetFormat(const TextFormat& format, int indent = 0);

    QGraphicsItem* NativeItem() const override;
    Qt::CursorShape CursorShape() const override { return Qt::IBeamCursor; }

protected:
    /// Takes the ownership of `editor`.
    TextEntry(QSizeF size, QWidget* editor, qreal verticalMargin);

    QWidget& Editor() const;
    void Paint(QPainter& painter) override;

private:
    QGraphicsProxyWidget* _proxy;
    qreal _verticalMargin;
};

/// One line. Enter sends `ControlEvent::ENTER`.
class TextInput : public TextEntry {
public:
    explicit TextInput(QSizeF size);

    QString Text() const;
    void SetText(const QString& text);
    /// Shows only mask characters.
    void Mask();
    void SelectAll();
    QString SelectedText() const;

private:
    QLineEdit& Edit() const;
};

/// Any number of wrapped lines.
class TextArea : public TextEntry {
public:
    explicit TextArea(QSizeF size);

    /// Lines are separated by "\n".
    QString Text() const;
    /// The text in a marked-up form that `SetHtml` takes back unchanged.
    QString Html() const;
    void SetHtml(const QString& html);

private:
    QTextEdit& Edit() const;
};

} // namespace mirelta
