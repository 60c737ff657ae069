#pragma once

#include "element.h"

#include <array>

namespace mirelta::sample {

inline constexpr int FRAME_COUNT = 3;

/// The largest current, in amperes, of each frame size of a model but the last.
using FrameLimits = std::array<double, FRAME_COUNT - 1>;

struct Product {
    QString catalog;
    double amps;
    int frame; ///< From 1 to `FRAME_COUNT`.
    QString ipRating;
    int phases; ///< Of its supply.
};

int FrameFor(double amps, const FrameLimits& limits);

/// The element of a product category, holding its display text and picture.
Element CategoryElement(const QString& tag, const QString& displayText);

/// Likewise for a model, whose element is named after it.
Element ModelElement(const QString& model);

/// Appends to the product list of `owner` and returns the new entry.
Element& AddProduct(Element& owner, qsizetype id, const QString& model, const Product& product);

} // namespace mirelta::sample
