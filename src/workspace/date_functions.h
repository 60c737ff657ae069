#pragma once

#include "catalogue/app_settings.h"

#include <QDate>

namespace mirelta {

struct DateFunctions {
    /// In the configured format. A name that the configured lists lack is left out.
    static QString DateString(const AppSettings& clsCtlr, QDate date = QDate::currentDate());
};

} // namespace mirelta
