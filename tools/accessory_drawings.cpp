/*
 * Builds a fixed set of small pictures, looked up by accessory name. Each group function returns a
 * map of its own, and AccessoryDrawings merges them into one. A picture is a chain of Drawing
 * calls in that picture's own units, with the parts at the back drawn first because later shapes
 * cover them. Recurring parts come from helpers, which are extended by further calls or scaled
 * into a larger picture with Place.
 */
#include "accessory_drawings.h"

namespace mirelta::sample {
namespace {

using Drawings = std::map<QString, Drawing>;

// Callers scale the socket with Place, which keeps the 16:14 ratio. In a 21 by 18 area the height
// decides, 18 / 14 = 1.286, and the socket comes out 20.57 wide.
Drawing NetworkSocket()
{
    return Drawing(16, 14)
        .Box({0, 0, 16, 14}, SILVER)
        .Box({3, 3, 10, 6}, BLACK, 0)
        .Box({5.5, 8, 5, 3.5}, BLACK, 0);
}

// The holes sit 5 units in from each edge with a radius of 2, so a side shorter than 14 makes them
// overlap. Plate(64, 36) has them at x 5 and 59, y 5 and 31.
Drawing Plate(double width, double height)
{
    Drawing plate(width, height);
    plate.Box({0, 0, width, height}, SILVER, 4);
    for (const double y : {5.0, height - 5})
        plate.Disc({5, y}, 2, SLATE).Disc({width - 5, y}, 2, SLATE);
    return plate;
}

Drawing Module()
{
    return Drawing(60, 48)
        .Box({0, 0, 60, 48}, CHARCOAL, 4)
        .Box({0, 13, 60, 3}, GREEN, 0)
        .Disc({8, 7}, 2, SCREEN)
        .Disc({15, 7}, 2, GOLD);
}

// The picture is 66 wide but the board only 60. The spare 6 units let a part stick out on the
// right, as the socket of the Communication Card does at 45 + 21 = 66.
Drawing Card(Colour colour)
{
    return Drawing(66, 46).Box({0, 0, 60, 46}, colour, 3).Slots({4, 39, 46, 7}, 9, GOLD);
}

Drawings Keypads()
{
    return {
        {"LED Keypad", Drawing(60, 50)
                           .Box({0, 0, 60, 50}, CHARCOAL, 5)
                           .Readout({7, 6, 46, 19})
                           .Slots({6, 29, 48, 6}, 4, PALE, 0.75)
                           .RunStopKeys({14, 39, 32, 6})},
        {"Graphic Keypad", Drawing(42, 66)
                               .Box({0, 0, 42, 66}, CHARCOAL, 5)
                               .Chart({5, 6, 32, 21})
                               .Dial({21, 40}, 8.5)
                               .RunStopKeys({5, 54, 32, 6})},
        {"Door Bezel", Drawing(50, 66)
                           .Stroke({5, 5}, "M0 0h40v56H0z", CHARCOAL, 10)
                           .Stroke({10, 10}, "M0 0h30v46H0z", GREEN, 2)
                           .Screws({0, 2.5, 50, 4}, 2)
                           .Screws({0, 59.5, 50, 4}, 2)},
        {"Patch Cable",
         Drawing(64, 58)
             .Stroke({12, 46}, "M0 0H20C50 0 48-42 20-42C-8-42-10-10 20-10H40", LEAF, 3.5)
             .Box({0, 41, 15, 10}, SLATE, 2)
             .Slots({1, 43, 6, 6}, 2, GOLD)
             .Box({49, 31, 15, 10}, SLATE, 2)
             .Slots({57, 33, 6, 6}, 2, GOLD)},
    };
}

// In Copy Key the socket starts at x 52 and the body, drawn after it, ends at 54. The overlap of 2
// keeps a gap from showing at the joint.
Drawings Tools()
{
    return {
        {"USB Cable", Drawing(72, 48)
                          .Stroke({18, 7}, "M0 0C28-5 14 16 16 26C17 36 28 35 38 34", CHARCOAL, 3.6)
                          .Box({0, 3, 8, 8}, SILVER)
                          .Box({6, 1, 15, 12}, STEEL, 2)
                          .Box({11, 1, 3, 12}, GREEN, 0)
                          .Box({64, 37, 8, 8}, SILVER)
                          .Box({52, 35, 14, 12}, STEEL, 2)},
        {"Wireless Adapter", Drawing(44, 68)
                                 .Box({14, 56, 16, 12}, SILVER)
                                 .Box({9, 20, 26, 39}, CHARCOAL, 5)
                                 .Disc({22, 30}, 3, SCREEN)
                                 .Box({9, 47, 26, 3}, GREEN, 0)
                                 .Stroke({22, 15}, "M-7 0Q0-6 7 0M-14-6Q0-18 14-6", GREEN, 3)},
        {"Copy Key", Drawing(68, 32)
                         .Place(NetworkSocket(), {52, 9, 16, 14})
                         .Box({0, 0, 54, 32}, CHARCOAL, 7)
                         .Disc({9, 16}, 3.5, PALE)
                         .Stroke({20, 10}, "M0 0h24l-5-4M24 12H0l5 4", SCREEN, 2.6)},
        {"Software", Drawing(72, 50)
                         .Box({6, 0, 60, 44}, CHARCOAL, 3)
                         .Chart({10, 4, 52, 35})
                         .Box({0, 43, 72, 6}, SILVER, 3)
                         .Box({28, 43, 16, 2.5}, STEEL)},
    };
}

// Parts that stick out from behind a plate come before it. In Shield Plate the strips run from y 0
// to 54 and the plate from 9 to 45, so 9 units show at each end.
Drawings MountingKits()
{
    return {
        {"Wall Plate",
         Plate(50, 64).Box({8, 9, 34, 46}, PALE, 2).Slots({11, 16, 28, 32}, 4, SILVER, 0.4)},
        {"Conduit Box", Drawing(64, 50)
                            .Slots({4, 34, 56, 16}, 3, SLATE, 0.55)
                            .Slots({4, 38, 56, 5}, 3, CHARCOAL, 0.8)
                            .Place(Plate(64, 36), {0, 0, 64, 36})
                            .Slots({12, 10, 40, 16}, 7, STEEL, 0.45)},
        {"DIN Rail", Drawing(72, 48)
                         .Box({0, 12, 72, 24}, SILVER)
                         .Box({0, 17, 72, 14}, STEEL, 0)
                         .Slots({0, 22, 72, 4}, 5, PALE)
                         .Box({23, 0, 26, 48}, CHARCOAL, 3)
                         .Screws({23, 6, 26, 6}, 2)
                         .Box({29, 37, 14, 7}, GREEN, 2)},
        {"Shield Plate", Drawing(66, 54)
                             .Place(Plate(66, 36), {0, 9, 66, 36})
                             .Slots({9, 0, 48, 54}, 3, CHARCOAL, 0.4)
                             .Slots({9, 22, 48, 10}, 3, COPPER, 0.8)},
    };
}

// Both pin rows of the Serial Module share one pitch, 26 / 5 = 20.8 / 4 = 5.2, and the lower
// starts 2.6 further right, so its pins fall midway between the upper ones. Change areas and
// counts together.
Drawings CommunicationOptions()
{
    return {
        {"Ethernet Module",
         Module().Place(NetworkSocket(), {7, 23, 21, 18}).Place(NetworkSocket(), {32, 23, 21, 18})},
        {"Serial Module", Module()
                              .Box({6, 23, 48, 18}, SILVER, 4)
                              .Box({15, 26, 30, 12}, BLACK, 4)
                              .Slots({17, 28.5, 26, 2.5}, 5, GOLD, 0.5)
                              .Slots({19.6, 33, 20.8, 2.5}, 4, GOLD, 0.5)
                              .Disc({10.5, 32}, 2, SLATE)
                              .Disc({49.5, 32}, 2, SLATE)},
        {"Network Tap", Drawing(70, 52)
                            .Stroke({2, 16}, "M0 0h66M33 0v33", LEAF, 4)
                            .Box({12, 0, 46, 34}, CHARCOAL, 5)
                            .Place(NetworkSocket(), {26, 9, 18, 16})},
    };
}

Drawings PowerConnectors()
{
    // Built ahead of the map because it needs a loop. Rings of radius 9 around x 9, 30 and 51 span
    // 0 to 60 with gaps of 3.
    Drawing lugs(60, 60);
    for (const double x : {9.0, 30.0, 51.0}) {
        // The order hides each joint under the next part. The hole is a white disc painted on, not
        // a cut-out.
        lugs.Box({x - 4, 30, 8, 30}, CHARCOAL)
            .Box({x - 5, 14, 10, 22}, COPPER, 2)
            .Box({x - 5.5, 32, 11, 8}, GREEN)
            .Disc({x, 9}, 9, COPPER)
            .Disc({x, 9}, 4, WHITE);
    }
    // In Power Plug each row spans x 4 to 52 with 3 columns, so pins, screws and wires line up at
    // x 12, 28 and 44 whatever their fill.
    return {
        {"Power Plug", Drawing(56, 58)
                           .Slots({4, 36, 48, 22}, 3, CHARCOAL, 0.45)
                           .Slots({4, 0, 48, 14}, 3, COPPER, 0.4)
                           .Box({0, 11, 56, 30}, LEAF, 3)
                           .Screws({4, 17, 48, 10}, 3, PALE)
                           .Slots({4, 32, 48, 5}, 3, BOARD)},
        {"Comb Busbar", Drawing(72, 34)
                            .Slots({2, 12, 68, 22}, 6, COPPER, 0.45)
                            .Box({0, 0, 72, 17}, CHARCOAL, 3)
                            .Box({6, 7, 60, 3}, GREEN)},
        {"Cable Lugs", lugs},
    };
}

Drawings IoAdapters()
{
    return {
        {"Terminal Block", Drawing(62, 40)
                               .Box({0, 0, 62, 40}, CHARCOAL, 4)
                               .Slots({4, 7, 54, 13}, 6, LEAF, 0.8)
                               .Screws({4, 27, 54, 5.5}, 6, PALE)},
        {"Signal Adapter", Drawing(40, 62)
                               .Box({3, 0, 34, 62}, LEAF, 2)
                               .Screws({4, 2.5, 32, 5}, 4, PALE)
                               .Screws({4, 54.5, 32, 5}, 4, PALE)
                               .Box({0, 10, 40, 42}, CHARCOAL, 3)
                               .Stroke({7, 31}, "M0 0C5-16 8-16 13 0S21 16 26 0", SCREEN, 2.4)},
        {"Relay Adapter", Drawing(62, 48)
                              .Box({0, 20, 62, 28}, CHARCOAL, 3)
                              .Slots({3, 0, 56, 30}, 3, GOLD, 0.8)
                              .Slots({3, 6, 56, 14}, 3, COPPER, 0.4)
                              .Screws({4, 36, 54, 6}, 6)},
    };
}

// The pins of the Controller Card run from y 5 to 34 behind a chip from 8 to 31, so 3 units show
// above and below it.
Drawings OptionCards()
{
    return {
        {"I/O Extension Card", Card(BOARD)
                                   .Box({4, 4, 52, 13}, LEAF)
                                   .Screws({5, 7.5, 50, 6}, 6, PALE)
                                   .Slots({4, 22, 52, 12}, 4, BLACK, 0.75)},
        {"Communication Card", Card(BOARD)
                                   .Box({8, 8, 17, 17}, BLACK)
                                   .Box({31, 8, 10, 8}, BLACK)
                                   .Stroke({16, 26}, "M0 0v6h20v-15", LEAF, 1.2)
                                   .Place(NetworkSocket(), {45, 10, 21, 19})},
        {"Controller Card", Card(CHARCOAL)
                                .Slots({9, 5, 22, 29}, 5, SILVER, 0.4)
                                .Box({8, 8, 24, 23}, BLACK, 2)
                                .Box({14, 14, 12, 11}, GREEN)
                                .Disc({46, 14}, 8, SILVER)
                                .Disc({46, 14}, 5.5, PALE)
                                .Slots({38, 28, 16, 4}, 3, SCREEN)},
    };
}

} // namespace

Drawings AccessoryDrawings()
{
    Drawings all;
    // A new group has to join this list and needs the same signature, since one element type is
    // deduced for all of them. Entries are moved over, and a name already present is skipped, so
    // the earlier group wins.
    for (const auto draw : {Keypads, Tools, MountingKits, CommunicationOptions, PowerConnectors,
                            IoAdapters, OptionCards})
        all.merge(draw());
    return all;
}

} // namespace mirelta::sample
