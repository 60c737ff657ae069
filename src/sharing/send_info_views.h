#pragma once

#include "platform/ui/combo_box.h"
#include "platform/ui/drawings.h"
#include "platform/ui/text_entry.h"
#include "theme/buttons.h"
#include "theme/frames.h"

namespace mirelta {

/// A dark card under a green header. Its buttons stand at the bottom right.
class SendInfoView : public Card {
public:
    btnLarge& _btnCancel;

protected:
    /// The row of buttons lies below `contentBottom`.
    explicit SendInfoView(qreal contentBottom);

    TextField& AddTitle(const QString& name);
    /// `place` counts from the right, where Cancel has place 0.
    btnLarge& AddButton(const QString& name, int place, Button::Look look = Button::Look::Light);
};

struct mveEmailBody : SendInfoView {
    mveEmailBody();

    TextField& lblHeaderText;
    TextArea& txtEmailBody;
    btnLarge& _btnNext;
};

struct mveSendImage : PictureView {};

struct mveSelectLinks : SendInfoView {
    /// Leaves room for check boxes down to `linksBottom`.
    explicit mveSelectLinks(qreal linksBottom);

    TextField& lblSelectFamily;
    ComboBox& cboFamilies;
    mveSendImage& _mveImage;
    TextPane& lbDescriptionText;
    TextField& lblSelectLinks;
    TextField& lbNoteText;
    btnLarge& _btnPrevious;
    btnLarge& _btnCreate;
};

} // namespace mirelta
