/*
 * Hands an e-mail to the composer and shows a failure in a message box, unless the container is
 * gone by then.
 */
#include "sharing/compose_email.h"

#include "theme/message_box.h"

#include <QPointer>

namespace mirelta {

void ComposeEmail(MailComposer& composer, const Email& email, View& container)
{
    composer.Compose(email, [place = QPointer(&container)](const QString& reason) {
        if (place)
            clsMessageBox::Show(reason, *place);
    });
}

} // namespace mirelta
