/*
 * Adds to a parent element the accessories that fit a model, taken from a table written out in the
 * code. AddAccessories takes the model's number from the end of its name and picks the table
 * entries that list it. For each of these AccessoryElement builds the node, and
 * CompatibleFragments tells by frame and phases which of the given products it goes with. Those
 * products are not compared with the model, so the caller has to pass the ones that belong to it.
 */
#include "accessories.h"

#include "picture_paths.h"

#include <QStringList>

#include <vector>

namespace mirelta::sample {
namespace {

// Zero stands for no restriction, so no real frame or number of phases may be 0.
constexpr int ANY_FRAME = 0;
constexpr int ANY_SUPPLY = 0;

// The table fills these fields by position, so their order matters. An entry that limits the
// phases has to give a frame as well, which is why NA-PC-620 has ANY_FRAME before its 3.
struct Accessory {
    QString catalog;
    QString description;
    QString type;   ///< Names its drawing. The option-card rule counts cards by it.
    QString models; ///< The numbers of the models that take it: "05 70" is Pellum 05, Kendro 70.
    /// Frames count within each model, so a part made for one has the model's number after its own.
    int frame = ANY_FRAME;
    int phases = ANY_SUPPLY;
};

struct Category {
    QString name;
    std::vector<Accessory> accessories;
};

// Mounting kits share a slot of the configuration area with power connectors, and communication
// options share one with option cards: a model takes from at most one category of each pair.
std::vector<Category> Categories()
{
    // The model lists alone keep the rule above: 50 has mounting kits and option cards, while 40
    // has power connectors and communication options. A number added to one category must be
    // absent from the other category of its pair.
    return {
        {"Keypads",
         {{"NA-KP-110", "Remote LED keypad", "LED Keypad", "15 25 10 20 30 40"},
          {"NA-KP-210", "Graphic keypad", "Graphic Keypad", "25 20 30 40 50 60 70"},
          {"NA-KP-310", "Door bezel for keypad, IP65", "Door Bezel", "15 25 20 30 40 50 60 70"},
          {"NA-KP-403", "Keypad cable, 3 m", "Patch Cable", "15 25 10 20 30 40 50 60 70"},
          {"NA-KP-410", "Keypad cable, 10 m", "Patch Cable", "25 50 60 70"}}},
        {"Configuration Tools",
         {{"NA-CT-100", "USB programming cable", "USB Cable", "15 25 10 20 30 40 50 60 70"},
          {"NA-CT-120", "Wireless commissioning adapter", "Wireless Adapter", "25 20 40 50 60 70"},
          {"NA-CT-140", "Parameter copy key", "Copy Key", "15 10 20 30 40 50 60"},
          {"NA-CT-200", "Commissioning software license", "Software", "15 25 30 40 50 60 70"}}},
        {"Mounting Kits",
         {{"NA-MK-501", "Wall mounting kit, frame 1", "Wall Plate", "15 25 20 50 70", 1},
          {"NA-MK-502", "Wall mounting kit, frame 2", "Wall Plate", "15 25 20 50 70", 2},
          {"NA-MK-503", "Wall mounting kit, frame 3", "Wall Plate", "15 25 20 50 70", 3},
          {"NA-MK-521", "Conduit box, frame 1", "Conduit Box", "10 20 30 50", 1},
          {"NA-MK-522", "Conduit box, frame 2", "Conduit Box", "10 20 30 50", 2},
          {"NA-MK-523", "Conduit box, frame 3", "Conduit Box", "10 20 30 50", 3},
          {"NA-MK-541", "DIN rail adapter, frame 1", "DIN Rail", "15 10 30", 1},
          {"NA-MK-542", "DIN rail adapter, frame 2", "DIN Rail", "10 30", 2},
          {"NA-MK-561", "Cable shield clamp plate, frame 1", "Shield Plate", "10 20 30 50 70", 1},
          {"NA-MK-562", "Cable shield clamp plate, frame 2", "Shield Plate", "10 20 30 50 70", 2},
          {"NA-MK-563", "Cable shield clamp plate, frame 3", "Shield Plate", "10 20 30 50 70", 3}}},
        {"Communication Options",
         {{"NA-CM-310", "Dual-port Ethernet module", "Ethernet Module", "25 30 40 70"},
          {"NA-CM-320", "CAN bus module", "Serial Module", "30 40 70"},
          {"NA-CM-330", "Isolated RS-485 module", "Serial Module", "25 20 30 40 70"},
          {"NA-CM-350", "Three-way network tap", "Network Tap", "25 20 30 40"},
          {"NA-CM-363", "Shielded network cable, 3 m", "Patch Cable", "25 20 30 40 70"}}},
        {"Power Connectors",
         {{"NA-PC-601", "Plug-in power connector, frame 1", "Power Plug", "05 40 60", 1},
          {"NA-PC-602", "Plug-in power connector, frame 2", "Power Plug", "05 40 60", 2},
          {"NA-PC-603", "Plug-in power connector, frame 3", "Power Plug", "05 40", 3},
          {"NA-PC-620", "Three-pole comb busbar", "Comb Busbar", "05 40", ANY_FRAME, 3},
          {"NA-PC-641", "DC bus link, frame 1", "Comb Busbar", "40 60", 1},
          {"NA-PC-642", "DC bus link, frame 2", "Comb Busbar", "40 60", 2},
          {"NA-PC-643", "DC bus link, frame 3", "Comb Busbar", "40 60", 3},
          {"NA-PC-663", "Cable lug set, frame 3", "Cable Lugs", "60", 3}}},
        {"I/O Adapters",
         {{"NA-IO-710", "Spring-clamp control terminal block", "Terminal Block", "05 40 50 60 70"},
          {"NA-IO-720", "115 V logic input adapter", "Signal Adapter", "40 50 60 70"},
          {"NA-IO-730", "Relay output adapter", "Relay Adapter", "05 40 50 70"},
          {"NA-IO-740", "Analog signal isolator", "Signal Adapter", "50 60 70"}}},
        {"Option Cards",
         {{"NA-OC-210", "Relay output card", "I/O Extension Card", "50 60"},
          {"NA-OC-220", "Logic and analog I/O card", "I/O Extension Card", "50 60"},
          {"NA-OC-230", "Temperature sensor card", "I/O Extension Card", "50"},
          {"NA-OC-240", "Encoder input card", "I/O Extension Card", "60"},
          {"NA-OC-330", "Ethernet communication card", "Communication Card", "50 60"},
          {"NA-OC-340", "CAN bus communication card", "Communication Card", "50 60"},
          {"NA-OC-350", "Building network communication card", "Communication Card", "50"},
          {"NA-OC-360", "Fiber-optic communication card", "Communication Card", "60"},
          {"NA-OC-410", "Programmable controller card", "Controller Card", "50 60"},
          {"NA-OC-420", "Multi-pump controller card", "Controller Card", "50"},
          {"NA-OC-430", "Hoist controller card", "Controller Card", "60"}}},
    };
}

/// "All", or the catalogue numbers that it fits without their model prefix.
QStringList CompatibleFragments(const Accessory& accessory, std::span<const Product> products)
{
    // A part without limits is not matched against the products at all. A limited part that fits
    // none of them gives an empty list instead, and its element then gets no CompatibleProduct.
    if (accessory.frame == ANY_FRAME && accessory.phases == ANY_SUPPLY)
        return {"All"};
    QStringList fragments;
    // Both limits must hold. The catalogue number is kept from its first hyphen on, hyphen
    // included: KD50-2T-0050 gives -2T-0050. A number with no hyphen stays whole.
    for (const Product& product : products)
        if ((accessory.frame == ANY_FRAME || accessory.frame == product.frame) &&
            (accessory.phases == ANY_SUPPLY || accessory.phases == product.phases))
            fragments.append(product.catalog.mid(product.catalog.indexOf('-')));
    return fragments;
}

Element AccessoryElement(const Accessory& accessory, const QString& modelNumber,
                         std::span<const Product> products)
{
    // A part bound to a frame is numbered per model, so NA-MK-501 for model 50 becomes
    // NA-MK-501-50. NA-PC-620 is limited by phases only and keeps its number.
    const QString catalog =
        accessory.frame == ANY_FRAME ? accessory.catalog : accessory.catalog + '-' + modelNumber;
    Element element("Accessory");
    element.Add("Description", accessory.description);
    element.Add("Catalog", catalog);
    element.Add("Image", AccessoryPicturePath(accessory.type));
    element.Add("Link", "https://www.example.com/norvale/products/" + catalog);
    element.Add("MLink", "https://www.example.com/norvale/m/products/" + catalog);
    // This is the accessory's type, such as LED Keypad; the name of its group, such as Keypads, is
    // on the AccessoryCategory node.
    element.Add("Category", accessory.type);
    for (const QString& fragment : CompatibleFragments(accessory, products))
        element.Branch("CompatibleProduct", fragment);
    return element;
}

} // namespace

void AddAccessories(Element& parent, const QString& model, std::span<const Product> products)
{
    // The last word of the name counts: "Kendro 70" gives 70, and a name without a blank is used
    // whole. The word before the number is not compared, so two families must not share a number.
    const QString modelNumber = model.section(' ', -1);
    for (const Category& category : Categories()) {
        for (const Accessory& accessory : category.accessories) {
            // The list is split first so that whole numbers are compared: 5 would not match 15.
            if (accessory.models.split(' ').contains(modelNumber)) {
                // The node is asked for only once an accessory fits, so a category with none
                // leaves no trace in the parent.
                Element& node = parent.Branch("AccessoryCategory", category.name);
                node.Child("Image", AccessoryCategoryPicturePath(category.name));
                node.Child("Accessories").Add(AccessoryElement(accessory, modelNumber, products));
            }
        }
    }
}

} // namespace mirelta::sample
