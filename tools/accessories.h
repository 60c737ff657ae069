#pragma once

#include "product.h"

#include <span>

namespace mirelta::sample {

/// Adds the accessory catalogue of a model. A kit made for one frame size fits the `products` of
/// that frame.
void AddAccessories(Element& parent, const QString& model, std::span<const Product> products);

} // namespace mirelta::sample
