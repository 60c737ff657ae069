/*
 * Lays text out in a QTextDocument and draws it into the view's box. Changes of text, format or
 * flow end in Fit, which sizes the box to the text where the flow asks for it. Resized works the
 * other way and lays the text out to the box's width.
 */
#include "platform/ui/text_field.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>

namespace mirelta {

TextField::TextField(QSizeF box, const TextFormat& format, Flow flow) : View(box), _format(format)
{
    _document.setUndoRedoEnabled(false);
    _document.setDocumentMargin(0);
    _document.setIndentWidth(20);
    SetFlow(flow);
}

void TextField::SetFlow(Flow flow)
{
    _flow = flow;
    // A width of -1 means no limit, so the text itself sets the width.
    _document.setTextWidth(flow == Flow::FitWidth ? -1 : Width());
    // Applied again because the wrap mode depends on the flow.
    SetFormat(_format);
}

void TextField::SetHtml(const QString& html)
{
    _document.setHtml(ToQtMarkup(html));
    Fit();
}

void TextField::SetText(const QString& text)
{
    _document.setPlainText(text);
    Fit();
}

void TextField::SetFormat(const TextFormat& format)
{
    _format = format;
    QTextOption option(format.align & Qt::AlignHorizontal_Mask);
    const bool wraps = _flow == Flow::Wrap || _flow == Flow::FitHeight;
    // A word longer than a line is broken inside rather than cut off.
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    _document.setDefaultTextOption(option);
    _document.setDefaultFont(format.Font());
    Fit();
}

void TextField::Fit()
{
    if (_flow == Flow::FitWidth)
        SetWidth(TextSize().width());
    else if (_flow == Flow::FitHeight)
        SetSize({Width(), TextSize().height()});
    update();
}

void TextField::Resized()
{
    // With FitWidth the box follows the text, so the document must keep its unlimited width.
    if (_flow != Flow::FitWidth && _document.textWidth() != Width())
        _document.setTextWidth(Width());
}

void TextField::Paint(QPainter& painter)
{
    // Overflow of up to one pixel is left unclipped.
    const QSizeF needed = _document.size();
    if (needed.width() > Width() + 1 || needed.height() > Height() + 1)
        painter.setClipRect(boundingRect(), Qt::IntersectClip);
    // Text 40 high in a box of 100 moves down by 30. Text higher than the box starts at the top,
    // so its beginning stays visible.
    if (_format.align.testFlag(Qt::AlignVCenter))
        painter.translate(0, std::max<qreal>(0, (Height() - needed.height()) / 2));

    // Qt puts all of a line's leading below it, which makes the text look too high.
    if (const QTextLayout* first = _document.firstBlock().layout(); first->lineCount() > 0)
        painter.translate(0, first->lineAt(0).leading() / 2);

    QAbstractTextDocumentLayout::PaintContext context;
    // Applies where the markup names no colour of its own.
    context.palette.setColor(QPalette::Text, _format.colour);
    _document.documentLayout()->draw(&painter, context);
}

} // namespace mirelta
