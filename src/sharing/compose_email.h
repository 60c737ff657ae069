#pragma once

#include "platform/services/mail_composer.h"
#include "platform/ui/view.h"

namespace mirelta {

/// Opens the composer on an HTML e-mail. If that fails, a message box in `container` says why.
void ComposeEmail(MailComposer& composer, const Email& email, View& container);

} // namespace mirelta
