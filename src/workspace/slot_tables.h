#pragma once

#include <QPointF>

namespace mirelta {

/// The top left corner of each tile in the configuration area's panel.
struct SlotTable {
    QPointF PRIMARY;
    QPointF UPPER_LEFT;
    QPointF MIDDLE_LEFT; ///< No category goes here so far.
    QPointF BOTTOM_LEFT;
    QPointF UPPER_RIGHT;
    QPointF MIDDLE_RIGHT;
    QPointF BOTTOM_RIGHT;
};

// clang-format off
inline constexpr SlotTable ConfigrationAreaAndroidLocations{
    {265, 148},
    {87.5, 45.5},   {87.5, 170.5},   {87.5, 282},
    {487.5, 45.5},  {487.5, 170.5},  {487.5, 282}};

inline constexpr SlotTable ConfigrationAreaIOSLocations{
    {197.5, 148},
    {53.75, 45.5},  {53.75, 170.5},  {53.75, 282},
    {386.25, 45.5}, {386.25, 170.5}, {386.25, 282}};

inline constexpr SlotTable ConfigrationAreaWebLocations{
    {190, 123.85},
    {50, 47.7},     {50, 146.35},    {50, 245},
    {375, 47.7},    {375, 146.35},   {375, 245}};
// clang-format on

} // namespace mirelta
