#pragma once

#include "element.h"

namespace mirelta::sample {

/// The three drive categories, each with its models and its help-me-choose tree.
Element DrivesElement();

} // namespace mirelta::sample
