#pragma once

#include "drawing.h"

#include <map>

namespace mirelta::sample {

/// The front view of each model in that frame size, by the model's name. Larger frames are wider.
std::map<QString, Drawing> ModelDrawings(int frame);

/// Stands for a model that is not known yet.
Drawing UnknownDrawing();

} // namespace mirelta::sample
