#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace mirelta::sample {

/// File contents by their path relative to the assets folder.
using Files = std::map<QString, QByteArray>;

/// Every picture that the data files name. Needs a `QGuiApplication` and the Lato typeface.
Files Pictures();

} // namespace mirelta::sample
