#pragma once

#include "product.h"

#include <span>

namespace mirelta::sample {

/// Adds the accessory catalogue of a model. A kit made for one frame size or one supply fits
/// those of the `products` that have it.
void AddAccessories(Element& parent, const QString& model, std::span<const Product> products);

} // namespace mirelta::sample
