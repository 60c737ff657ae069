/*
 * Draws the front view of each model, with the housing width as the only parameter. ModelDrawings
 * turns a frame number into widths, and the function for each model places its parts relative to
 * the edges or the middle. Dials and readouts therefore keep their size while the housing grows,
 * and heights stay fixed. Shapes are painted in the order of the calls, later ones on top, so
 * reordering a chain can hide parts.
 */
#include "product_drawings.h"

namespace mirelta::sample {
namespace {

constexpr double FIN_DEPTH = 12;

/// A housing with its heat sink showing on the right.
Drawing FinnedBody(double width, double height, Colour colour)
{
    // The steel block reaches 4 units under the housing, which is painted last and hides the
    // overlap. The drawing is 12 wider than the width passed in, so callers centre their parts on
    // half that width, the middle of the housing, and not on the middle of the drawing.
    return Drawing(width + FIN_DEPTH, height)
        .Box({width - 4, 4, FIN_DEPTH + 4, height - 8}, STEEL, 2)
        .Slots({width + 1, 6, FIN_DEPTH - 2, height - 12}, 3, SLATE, 0.3)
        .Box({0, 0, width, height}, colour, 4);
}

/// A housing with three busbars standing out at the top and at the bottom.
Drawing BusbarBody(double width, double height, Colour busbars)
{
    // The busbars run the full height. The housing, painted last, covers all but 9 units at each
    // end, where the screws sit.
    return Drawing(width, height)
        .Slots({5, 0, width - 10, height}, 3, busbars, 0.55)
        .Screws({5, 2, width - 10, 5}, 3, PALE)
        .Screws({5, height - 7, width - 10, 5}, 3, PALE)
        .Box({0, 9, width, height - 18}, CHARCOAL, 4);
}

Drawing Pellum05(double width)
{
    const double middle = width / 2;
    // The inner drawing has its own origin, so its parts are measured from the left edge of the
    // housing. Placing it at 10 in a drawing 20 wider leaves 10 units of the bars behind it
    // visible on each side.
    return Drawing(width + 20, 92)
        .Box({0, 36, width + 20, 20}, SILVER)
        .Box({0, 41, width + 20, 10}, STEEL, 0)
        .Place(Drawing(width, 92)
                   .Box({0, 0, width, 92}, SLATE, 3)
                   .Screws({2, 4, width - 4, 7}, 3)
                   .Screws({2, 81, width - 4, 7}, 3)
                   .Box({0, 15, width, 62}, CHARCOAL, 0)
                   .Box({0, 15, width, 5}, GREEN, 0)
                   .Disc({middle - 5, 26}, 2, SCREEN)
                   .Disc({middle + 5, 26}, 2, GOLD)
                   .Dial({middle, 41}, 8.5)
                   .Dial({middle, 63}, 8.5),
               {10, 0, width, 92});
}

Drawing Pellum15(double width)
{
    const double middle = width / 2;
    // The dark panel is 42 wide whatever the frame, which leaves 6 on each side at the smallest
    // width of 54.
    return BusbarBody(width, 100, SILVER)
        .Box({middle - 21, 17, 42, 42}, BLACK, 3)
        .Readout({middle - 17, 21, 34, 17})
        .Slots({middle - 18, 44, 36, 9}, 4, PALE, 0.72)
        .Box({0, 65, width, 4}, GREEN, 0)
        .Slots({6, 75, width - 12, 9}, 9, BLACK);
}

Drawing Pellum25(double width)
{
    // Shifted 5 to the right to make room for the green strip at 5 to 11. At width 60 the chart
    // then spans 15 to 55.
    const double middle = width / 2 + 5;
    return BusbarBody(width, 108, COPPER)
        .Box({5, 15, 6, 78}, GREEN, 2)
        .Chart({middle - 20, 16, 40, 28})
        .Dial({middle, 57}, 8)
        .RunStopKeys({middle - 16, 70, 32, 7})
        .Slots({middle - 20, 84, 40, 9}, 8, BLACK);
}

Drawing Kendro10(double width)
{
    const double middle = width / 2;
    return FinnedBody(width, 76, CHARCOAL)
        .Readout({middle - 16, 7, 32, 16})
        .Dial({middle, 39}, 11.5)
        .Box({0, 55, width, 3}, GREEN, 0)
        .Box({4, 62, width - 8, 10}, BLACK, 2)
        .Screws({5, 64, width - 10, 6}, 5);
}

Drawing Kendro20(double width)
{
    const double middle = width / 2;
    Drawing drawing(width, 100);
    drawing.Box({0, 0, width, 100}, SILVER, 7)
        .Box({1.5, 1.5, width - 3, 97}, PALE, 6)
        .Box({0, 0, width, 45}, CHARCOAL, 7)
        .Box({0, 39, width, 6}, GREEN, 0)
        .Readout({middle - 16, 7, 32, 16})
        .RunStopKeys({middle - 16, 27, 32, 7})
        .Disc({middle, 72}, 19, CHARCOAL);
    // One blade in four quarter turns, each starting at the hub and reaching 12 units, within the
    // disc of radius 19.
    for (const char* blade :
         {"M0 0Q-7-7 0-12z", "M0 0Q7-7 12 0z", "M0 0Q7 7 0 12z", "M0 0Q-7 7-12 0z"})
        drawing.Stroke({middle, 72}, blade, SILVER, 4.5);
    // Comes last so that the hub covers the point where the blades meet.
    return drawing.Disc({middle, 72}, 4, GREEN);
}

Drawing Kendro30(double width)
{
    const double middle = width / 2;
    // The dial sits left of the middle to leave room for the two lamps: at width 50 it spans 7 to
    // 27, and they span 33 to 41. The screws start at 21 and are width - 26 wide, so they end at
    // width - 5, level with the green panel.
    return FinnedBody(width, 84, CHARCOAL)
        .Slots({5, 4, width - 10, 5}, 10, BLACK)
        .Box({5, 13, width - 10, 52}, GREEN, 4)
        .Readout({middle - 17, 18, 34, 16})
        .Dial({middle - 8, 50}, 10)
        .Disc({middle + 12, 44}, 4, SCREEN)
        .Disc({middle + 12, 56}, 4, RED)
        .Box({6, 70, 12, 9}, SILVER)
        .Box({8.5, 72, 7, 5}, BLACK, 0)
        .Screws({21, 72, width - 26, 5}, 4);
}

Drawing Kendro40(double width)
{
    const double middle = width / 2;
    // This is the narrowest model. At width 28 the readout of 22 leaves only 3 on each side. The
    // leaf-coloured plate is 7 units longer than the housing at both ends, which leaves room for
    // the screws.
    return Drawing(width, 112)
        .Box({3, 0, width - 6, 112}, LEAF, 2)
        .Screws({4, 1.5, width - 8, 4}, 3, PALE)
        .Screws({4, 106.5, width - 8, 4}, 3, PALE)
        .Box({0, 7, width, 98}, CHARCOAL, 3)
        .Readout({middle - 11, 12, 22, 13})
        .Dial({middle, 36}, 7)
        .Box({0, 48, width, 3}, GREEN, 0)
        .Box({middle - 6, 56, 12, 10}, SILVER)
        .Box({middle - 3.5, 58.5, 7, 5.5}, BLACK, 0)
        .Box({middle - 10, 71, 20, 8}, GOLD)
        .Slots({middle - 9, 73, 18, 4}, 4, BLACK)
        .Slots({3, 85, width - 6, 15}, 5, BLACK);
}

Drawing Kendro50(double width)
{
    const double middle = width / 2;
    return FinnedBody(width, 104, CHARCOAL)
        .Readout({middle - 16, 8, 32, 16})
        .Dial({middle, 42}, 9)
        .RunStopKeys({middle - 15, 58, 30, 7})
        .Box({0, 72, width, 3}, GREEN, 0)
        .Slots({4, 88, width - 8, 9}, 6, BLACK, 0.7);
}

Drawing Kendro60(double width)
{
    const double middle = width / 2;
    // The black front leaves 7 units of the ribbed plate visible on each side. The four strokes on
    // the screen rise 3, 7, 13 and 9 from a base at 27, so the tallest ends at 14, below the
    // screen's top edge at 10.
    return Drawing(width, 104)
        .Box({0, 6, width, 92}, STEEL, 2)
        .Slots({1, 9, width - 2, 86}, 18, SLATE, 0.3)
        .Box({7, 0, width - 14, 104}, BLACK, 4)
        .Box({middle - 19, 6, 38, 58}, SLATE, 4)
        .Box({middle - 15, 10, 30, 21}, SCREEN, 2)
        .Stroke({middle - 9, 27}, "M0 0v-3M6 0v-7M12 0v-13M18 0v-9", GREEN, 3.4)
        .Dial({middle, 42}, 7.5)
        .RunStopKeys({middle - 14, 53, 28, 6})
        .Slots({12, 71, width - 24, 18}, 4, LEAF, 0.7)
        .Screws({12, 93, width - 24, 5}, 4);
}

Drawing Kendro70(double width)
{
    const double middle = width / 2;
    // The slots at the bottom are painted first, and the housing hides them down to 105, leaving 7
    // units in view. The two charcoal boxes overlap from 84 to 93: the upper one gives a straight
    // edge under the green top, the lower one rounds the bottom corners.
    return Drawing(width, 112)
        .Slots({7, 100, width - 14, 12}, 3, STEEL, 0.55)
        .Box({0, 0, width, 105}, GREEN, 9)
        .Box({0, 11, width, 82}, CHARCOAL, 0)
        .Box({0, 84, width, 21}, CHARCOAL, 5)
        .Box({middle - 8, 4, 16, 3}, SCREEN, 1.5)
        .Box({middle - 20, 17, 40, 58}, PALE, 5)
        .Box({middle - 17, 20, 34, 26}, BLACK, 3)
        .Chart({middle - 15.5, 21.5, 31, 23})
        .Disc({middle, 60}, 9, CHARCOAL)
        .Disc({middle, 60}, 4, PALE)
        .Disc({middle - 14, 68}, 3, LEAF)
        .Disc({middle + 14, 68}, 3, RED)
        .Stroke({middle - 17, 84}, "M0 0h34M0 6h34M0 12h34", BLACK, 2.5);
}

} // namespace

std::map<QString, Drawing> ModelDrawings(int frame)
{
    // Adds 0, 7 or 14 units: Pellum 15 becomes 54, 61 or 68 wide. Kendro 10 and Kendro 30 take
    // half of it, so Kendro 10 becomes 42, 45.5 or 49. The names serve as lookup keys and as the
    // source of picture paths, so they must match those used elsewhere.
    const double extra = 7.0 * (frame - 1);
    return {
        {"Pellum 05", Pellum05(32 + extra)}, {"Pellum 15", Pellum15(54 + extra)},
        {"Pellum 25", Pellum25(60 + extra)}, {"Kendro 10", Kendro10(42 + extra / 2)},
        {"Kendro 20", Kendro20(48 + extra)}, {"Kendro 30", Kendro30(50 + extra / 2)},
        {"Kendro 40", Kendro40(28 + extra)}, {"Kendro 50", Kendro50(40 + extra)},
        {"Kendro 60", Kendro60(58 + extra)}, {"Kendro 70", Kendro70(50 + extra)},
    };
}

Drawing UnknownDrawing()
{
    // The curve ends at 20 + 12 = 32 across and 33 + 20 = 53 down, so the disc at 32, 65 lies
    // straight below it and completes a question mark.
    return Drawing(64, 96)
        .Box({0, 0, 64, 96}, PALE, 7)
        .Stroke({20, 33}, "M0 0C0-15 24-15 24 0C24 9 12 9 12 20", STEEL, 6)
        .Disc({32, 65}, 3.8, STEEL)
        .Slots({8, 80, 48, 9}, 7, SILVER);
}

} // namespace mirelta::sample
