/*
 * Places a Qt editor widget in the view tree through a graphics proxy and paints a frame around
 * it. The text lives in the editor alone, and the subclasses read and write it there. Each
 * subclass creates its editor, hands it to the base constructor and gets it back from Editor().
 */
#include "platform/ui/text_entry.h"

#include "platform/ui/drawings.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace mirelta {

namespace {

constexpr qreal MARGIN = 6;

constexpr const char* EDITOR_STYLE = R"(
    QLineEdit, QTextEdit { background: white; border: none; color: %1; }
    QScrollBar:vertical { background: white; width: 6px; }
    QScrollBar::handle:vertical { background: rgba(0, 0, 0, 70); border-radius: 3px; min-height: 24px; }
    QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page {
        background: none; height: 0;
    })";

} // namespace

TextEntry::TextEntry(QSizeF size, QWidget* editor, qreal verticalMargin)
    : View(size), _proxy(new QGraphicsProxyWidget(this)), _verticalMargin(verticalMargin)
{
    MakeSolid();
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    // The proxy owns the editor from here on and is itself a child item of this view, so all three
    // go together.
    _proxy->setWidget(editor);
    // Overrides the editor's own minimum size, which could otherwise make it stick out of a small
    // box.
    _proxy->setMinimumSize(1, 1);
    // Has to follow setWidget, since Editor() asks the proxy for its widget.
    SetFormat({.size = 16});
}

void TextEntry::SetFormat(const TextFormat& format, int indent)
{
    Editor().setStyleSheet(QString(EDITOR_STYLE).arg(format.colour.name()));
    Editor().setFont(format.Font());
    // An input of 200 by 30 with indent 10 and vertical margin 2 gives its editor 178 by 26 pixels
    // at (16, 2).
    _proxy->setGeometry(
        Rect().adjusted(MARGIN + indent, _verticalMargin, -MARGIN, -_verticalMargin));
}

QGraphicsItem* TextEntry::NativeItem() const
{
    return _proxy;
}

QWidget& TextEntry::Editor() const
{
    return *_proxy->widget();
}

void TextEntry::Paint(QPainter& painter)
{
    DrawShape(
        painter, Rect(),
        {.fill = Qt::white, .line = QGuiApplication::palette().dark().color(), .radius = MARGIN});
}

TextInput::TextInput(QSizeF size) : TextEntry(size, new QLineEdit, 2)
{
    connect(&Edit(), &QLineEdit::returnPressed, this, [this] { Dispatch(ControlEvent::ENTER); });
}

QLineEdit& TextInput::Edit() const
{
    // The cast holds because the constructor passes in a QLineEdit.
    return static_cast<QLineEdit&>(Editor());
}

QString TextInput::Text() const
{
    return Edit().text();
}

void TextInput::SetText(const QString& text)
{
    Edit().setText(text);
}

void TextInput::Mask()
{
    Edit().setEchoMode(QLineEdit::Password);
}

void TextInput::SelectAll()
{
    Edit().selectAll();
}

QString TextInput::SelectedText() const
{
    return Edit().selectedText();
}

TextArea::TextArea(QSizeF size) : TextEntry(size, new QTextEdit, MARGIN)
{
    // Pasted text loses its formatting, so Text() leaves out nothing that the user sees.
    Edit().setAcceptRichText(false);
}

QTextEdit& TextArea::Edit() const
{
    return static_cast<QTextEdit&>(Editor());
}

QString TextArea::Text() const
{
    return Edit().toPlainText();
}

QString TextArea::Html() const
{
    // Escaping comes first, or the inserted line breaks would be escaped as well. The pre-wrap
    // style keeps runs of spaces, which HTML would otherwise collapse.
    return "<p style='white-space:pre-wrap'>" + Text().toHtmlEscaped().replace('\n', "<br />") +
           "</p>";
}

void TextArea::SetHtml(const QString& html)
{
    // Formatting is dropped, but breaks and paragraphs become new lines.
    Edit().setPlainText(QTextDocumentFragment::fromHtml(html).toPlainText());
    Edit().moveCursor(QTextCursor::End);
}

} // namespace mirelta
