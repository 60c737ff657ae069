#pragma once

#include "element.h"

namespace mirelta::sample {

/// The soft-start category with its three models and its help-me-choose tree.
Element SoftStartElement();

} // namespace mirelta::sample
