#pragma once

#include "platform/ui/text_field.h"
#include "theme/palette.h"

namespace mirelta {

/// A rounded sheet with a soft shadow, which does not count towards its size. It stops the pointer.
class Card : public View {
public:
    static constexpr qreal RADIUS = 6;

    explicit Card(QSizeF size, QColor fill = Palette::WHITE);

protected:
    void Paint(QPainter& painter) override;

private:
    QColor _fill;
};

/// The flat green bar across the top of a `Card`.
class HeaderBar : public View {
public:
    using View::View;

protected:
    void Paint(QPainter& painter) override;
};

/// A card with a titled header, as the main screen's three are.
class Panel : public Card {
public:
    static constexpr qreal HEADER_HEIGHT = 33;

    Panel(QSizeF size, qreal titleWidth, qreal headerHeight = HEADER_HEIGHT, int titleSize = 18);

    HeaderBar& _mveHeader;
    TextField& lblHeaderText;
};

/// Darkens what lies beneath it and takes every touch.
class mveOverlay : public View {
public:
    explicit mveOverlay(QSizeF size);

protected:
    void Paint(QPainter& painter) override;
};

} // namespace mirelta
