#pragma once

#include "catalogue/app_settings.h"
#include "platform/services/mail_composer.h"
#include "workspace/parts_row.h"

namespace mirelta {

/// The parts list as an e-mail. `rows` holds no detail rows; `familyInfo` is the markup of the
/// documents that go with it, or empty.
Email ConfigurationEmail(const PartsRows& rows, const QString& familyInfo,
                         const AppSettings& settings);

} // namespace mirelta
