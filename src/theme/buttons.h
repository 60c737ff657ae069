#pragma once

#include "platform/ui/text_field.h"
#include "theme/palette.h"

namespace mirelta {

/// A labelled pill with a normal and a hover frame.
class Button : public View {
public:
    enum class Look {
        Filled,   ///< Green, for the action that a dialog is about.
        Outlined, ///< White, beside a filled one.
        Light,    ///< White, on the page or on a coloured sheet.
        Quiet,    ///< In the page's colour, on white.
        Bare,     ///< The label alone.
    };

    /// A pill lower than a finger still takes presses over a finger's height.
    Button(QSizeF size, Look look, int textSize);

    TextField& lblButtonText;

protected:
    void Paint(QPainter& painter) override;

    /// How far the pill stays from the view's top and bottom.
    qreal _inset = 0;

private:
    Look _look;
};

struct btnSmall : Button {
    static constexpr QSizeF SIZE{80, 28};

    explicit btnSmall(Look look = Look::Outlined) : Button(SIZE, look, 12) {}
};

struct btnLarge : Button {
    explicit btnLarge(qreal width = 140, Look look = Look::Light)
        : Button({width, FINGER_SIZE}, look, 20)
    {
    }
};

/// A disc with a glyph from `theme/icons`, darker in its hover frame.
class RoundButton : public View {
public:
    RoundButton(qreal diameter, const QString& glyph, QColor fill = Palette::GREEN,
                QColor line = Qt::transparent);

protected:
    void Paint(QPainter& painter) override;

private:
    QString _glyph;
    QColor _fill;
    QColor _line;
};

struct btnCloseButton : RoundButton {
    static constexpr qreal SIZE = 32;

    btnCloseButton() : RoundButton(SIZE, "close", Palette::WHITE, Palette::LINE) {}
};

/// The resource of a drawing in `theme/icons`.
QString IconResource(const QString& name);

} // namespace mirelta
