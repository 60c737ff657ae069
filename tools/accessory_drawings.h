#pragma once

#include "drawing.h"

#include <map>

namespace mirelta::sample {

/// By the name of the accessory type.
std::map<QString, Drawing> AccessoryDrawings();

} // namespace mirelta::sample
