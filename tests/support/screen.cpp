/*
 * Turns a test's gestures into mouse, touch and key events for the stage's window, and reads back
 * what the stage shows. Taps, drags and picks are all built from `Press`, `Move` and `Release`,
 * which choose between finger and mouse by whether `_finger` is set. The queries rest on `Shown`,
 * which walks the tree of views in drawing order.
 */
#include "support/screen.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/toggles.h"
#include "theme/message_box.h"

#include <QTest>
#include <QWidget>

namespace mirelta::test {

Screen::Screen(QSize size, const QDir& assets, Input input) : stage(size, assets)
{
    if (input == Input::Touch) {
        // One touch device is made at the first need and shared by all later touch screens of the
        // process.
        static QPointingDevice* const touchScreen = QTest::createTouchDevice();
        _finger = touchScreen;
    }
    stage.Window().show();
    stage.Window().activateWindow();
    // Input is sent only once the window is active, as key events depend on the focus.
    EXPECT_TRUE(WaitUntil([this] { return stage.Window().isActiveWindow(); }));
}

void Screen::Press(QPointF position)
{
    _down = true;
    if (_finger)
        QTest::touchEvent(stage.Window().windowHandle(), _finger).press(0, position.toPoint());
    else
        QTest::mousePress(stage.Window().windowHandle(), Qt::LeftButton, {}, position.toPoint());
}

void Screen::Move(QPointF position)
{
    // A finger has no position while it is up, so a move without a press is sent as a mouse move
    // even on a touch screen.
    if (_finger && _down)
        QTest::touchEvent(stage.Window().windowHandle(), _finger).move(0, position.toPoint());
    else
        QTest::mouseMove(stage.Window().windowHandle(), position.toPoint());
}

void Screen::Release(QPointF position)
{
    _down = false;
    if (_finger)
        QTest::touchEvent(stage.Window().windowHandle(), _finger).release(0, position.toPoint());
    else
        QTest::mouseRelease(stage.Window().windowHandle(), Qt::LeftButton, {}, position.toPoint());
}

void Screen::Tap(QPointF position)
{
    Press(position);
    Release(position);
}

void Screen::Tap(View& view)
{
    const QPointF middle = view.Rect().center();
    // The mark of a toggle is near its left edge, and the middle of a wide one could miss it.
    Tap(view.mapToScene(dynamic_cast<Toggle*>(&view) ? QPointF(9, middle.y()) : middle));
}

void Screen::Drag(QPointF from, QPointF to)
{
    constexpr int STEPS = 4;
    Press(from);
    // A drag from x 0 to x 100 moves to 25, 50, 75 and 100, so the view sees a gradual motion and
    // not one jump.
    for (int step = 1; step <= STEPS; ++step)
        Move(from + (to - from) * step / STEPS);
    Release(to);
}

void Screen::Pick(ComboBox& combo, const QString& entry)
{
    const qsizetype index = combo.Items().indexOf(entry);
    // A failed assertion only leaves this method; the test itself goes on.
    ASSERT_GE(index, 0) << qPrintable(entry);
    Tap(combo);
    ASSERT_TRUE(combo.IsOpen());
    // Brings the row into view first, as a tap on a row outside the visible part would miss it.
    // The row is mapped to the scene after that, since scrolling moves the content.
    combo.List().SetScrollOffset(combo.RowRect(index).top());
    Tap(combo.List().Content().mapToScene(combo.RowRect(index).center()));
}

void Screen::Key(Qt::Key key)
{
    QTest::keyClick(stage.Window().windowHandle(), key);
}

void Screen::Type(const QString& text)
{
    for (const QChar character : text) {
        // A line break has to come as the Return key; other characters are carried by the text of
        // the event, without a key code.
        if (character == '\n')
            Key(Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, stage.Window().windowHandle(), Qt::Key_unknown,
                                QString(character), {});
    }
}

QList<View*> Screen::Shown(View& parent)
{
    QList<View*> views;
    for (View* child : parent.Children()) {
        // A hidden view is skipped with all that is in it. A parent comes before its children, so
        // the last match in the list is the topmost.
        if (child->isVisible())
            views << child << Shown(*child);
    }
    return views;
}

QString Screen::Texts(View* within)
{
    QString texts;
    for (const TextField* field : All<TextField>(within))
        texts += field->Text() + '\n';
    return texts;
}

QStringList Screen::Messages()
{
    QStringList messages;
    for (const clsMessageBox* box : All<clsMessageBox>())
        messages << box->_lblMessage.Text();
    return messages;
}

QImage Screen::Grab()
{
    return stage.Window().grab().toImage();
}

void Screen::Shoot(const QString& name)
{
    Settle();
    EXPECT_TRUE(Grab().save(ArtifactPath(name + ".png")));
    for (const TextField* field : All<TextField>()) {
        // One unit of excess is allowed for rounding, and an empty field is not measured.
        const QSizeF excess = field->TextSize() - field->Size();
        EXPECT_TRUE(field->Text().isEmpty() || (excess.width() <= 1 && excess.height() <= 1))
            << qPrintable(name + " cuts off \"" + field->Text() + '"');
    }
    // A pane can scroll, so its text is cut off only in the sense that its content is higher than
    // the pane.
    for (TextPane* pane : All<TextPane>()) {
        EXPECT_LE(pane->Content().Height(), pane->Height() + 1)
            << qPrintable(name + " must be scrolled to read \"" + pane->Text() + '"');
    }
}

} // namespace mirelta::test
