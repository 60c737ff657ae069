#pragma once

#include "theme/buttons.h"
#include "theme/frames.h"

namespace mirelta {

/// A green card with a message above a centred row of buttons.
class MessageView : public Card {
public:
    TextField& lblHeaderText;

protected:
    MessageView(QSizeF messageBox, int textSize);

    /// Appends a button to the row.
    btnLarge& AddButton(const QString& name, qreal width = 140);

private:
    std::vector<View*> _buttons;
};

/// A white card with a titled header and a close button.
class PageView : public Panel {
public:
    static constexpr qreal HEADER = 56;
    static constexpr qreal MARGIN = 28;
    /// Where a page's content begins.
    static constexpr QPointF CONTENT{MARGIN, HEADER + 22};

    btnCloseButton& _btnCloseButton;

protected:
    /// The card is `content` with its margins around it.
    explicit PageView(QSizeF content, int titleSize = 24);
};

} // namespace mirelta
