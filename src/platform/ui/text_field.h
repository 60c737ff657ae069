#pragma once

#include "platform/ui/rich_text.h"
#include "platform/ui/view.h"

#include <QTextDocument>

namespace mirelta {

/// Read-only text, plain or rich. What does not fit the box is cut off.
class TextField : public View {
public:
    enum class Flow {
        OneLine,
        Wrap,
        FitWidth,  ///< One line; the box is as wide as the text.
        FitHeight, ///< Wraps; the box is as high as the text.
    };

    TextField(QSizeF box, const TextFormat& format, Flow flow = Flow::OneLine);

    void SetHtml(const QString& html);
    /// Markup characters are shown as they are.
    void SetText(const QString& text);
    void SetFormat(const TextFormat& format);
    void SetFlow(Flow flow);

    /// What the reader sees, without markup.
    QString Text() const { return _document.toPlainText(); }
    /// The room that the text takes as laid out.
    QSizeF TextSize() const { return {_document.idealWidth(), _document.size().height()}; }
    const QTextDocument& Document() const { return _document; }

protected:
    void Paint(QPainter& painter) override;
    void Resized() override;

private:
    void Fit();

    Flow _flow = Flow::OneLine;
    TextFormat _format;
    QTextDocument _document;
};

} // namespace mirelta
