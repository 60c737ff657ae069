/*
 * Builds the soft-start category: a help tree that leads from phase, unit and power to a model,
 * then one element for each model with its selection tree, products and accessories. The records
 * from Models drive all of it. StarterElement calls a record's addOptions to grow the tree below
 * each variant, where AddRatings ends each path in a product ID. ProductsOf lists the products
 * that those IDs count, so both must go through the sizes in the same order.
 */
#include "soft_starts.h"

#include "accessories.h"
#include "motors.h"
#include "product.h"

#include <vector>

namespace mirelta::sample {
namespace {

/// A top node of a model's tree. Each has a product of its own in every size, for each supply.
struct Variant {
    QString name;
    // Becomes the middle part of the catalog number.
    QString code;
    QString startStopTime;
};

// Describes one model as data. An empty startsPerHour leaves that entry out of its products.
struct Model {
    QString name;
    QString prefix;
    // The name of the tree level on which the variants are the choices.
    QString variantKind;
    std::vector<Variant> variants;
    // Must ascend, since each size takes over where the one before it ends, and the first and last
    // serve as the smallest and largest.
    std::vector<int> sizes; ///< In amperes; the position of a size gives its ID.
    /// The IDs of the single-phase products follow those of the three-phase ones.
    bool hasSinglePhase = false;
    FrameLimits frameLimits;
    QString startsPerHour;
    /// Adds the levels below a variant.
    void (*addOptions)(Element& variant, const Model& model);
};

/// Below this share of its rated current a soft start cannot protect the motor.
constexpr double MIN_LOAD = 0.55;
// AddRatings divides by it, so a 130 A unit takes motors of up to 100 A in heavy duty.
constexpr double HEAVY_DUTY_FACTOR = 1.3;

// Gives each motor to the smallest size that can carry it. For a Pellum 05 at 460 V on three
// phases, the 6 A size covers 3.3 to 6 A and gets "2 - 3 HP" with ID 1; the 9 A size covers 6 to 9
// A and gets "5 HP" with ID 2.
void AddRatings(Element& parent, const Model& model, Supply supply, Unit unit,
                double dutyFactor = 1)
{
    Element& voltage = parent.Branch("InputVoltage", VoltageText(supply.volts));
    double floor = model.sizes.front() * MIN_LOAD;
    // With the five sizes of Pellum 05, the single-phase IDs run from 6 to 10.
    qsizetype id = supply.phases == 1 ? std::ssize(model.sizes) : 0;
    for (const int amps : model.sizes) {
        // Counts sizes without a motor too, or later IDs would point at the wrong products. At 575
        // V the 860 A size has none, as the largest motor draws 660.8 A.
        ++id;
        const auto motors = MotorsBetween(floor / dutyFactor, amps / dutyFactor, supply);
        if (!motors.empty()) {
            voltage.Branch("PowerRating", PowerText(motors.front(), motors.back(), unit))
                .Add("ID", QString::number(id));
        }
        floor = amps;
    }
}

/// The usual supply of the countries that rate motors in that unit.
Supply MainsFor(Unit unit, int phases)
{
    if (phases == 1)
        return {230, 1};
    return {unit == Unit::Horsepower ? 460 : 400, 3};
}

std::vector<int> IndustrialVoltages(Unit unit)
{
    return unit == Unit::Horsepower ? std::vector{208, 230, 460, 575} : std::vector{230, 400, 500};
}

void AddPellum05Powers(Element& parent, const Model& model, int phases)
{
    for (const Unit unit : UNITS) {
        Element& power = parent.Branch("MotorPower", UnitText(unit));
        // Three phases get 230 V and then 460 V for horsepower or 400 V for kilowatts; a single
        // phase gets 115 V and 230 V for both units.
        AddRatings(power, model, {phases == 1 ? 115 : 230, phases}, unit);
        AddRatings(power, model, MainsFor(unit, phases), unit);
    }
}

void AddPellum05Options(Element& variant, const Model& model)
{
    // "Standalone" is the CompatibleText of Data.xml. A Corvan U-Line is three-phase only.
    for (const auto& [phases, lineSupport] :
         {std::pair{3, "Corvan U-Line"}, {3, "Standalone"}, {1, "Standalone"}}) {
        Element& support = variant.Branch("InputPhase", PhaseText(phases))
                               .Branch("CorvanULineSupport", lineSupport);
        // Neither the line support nor the control voltage changes the ratings, so the same IDs
        // recur below each of these branches.
        for (const char* controlVoltage : {"24 V", "110 - 240 V"})
            AddPellum05Powers(support.Branch("ControlVoltage", controlVoltage), model, phases);
    }
}

Element& ThreePhasePower(Element& variant, Unit unit)
{
    return variant.Branch("InputPhase", PhaseText(3)).Branch("MotorPower", UnitText(unit));
}

void AddPellum15Options(Element& variant, const Model& model)
{
    for (const Unit unit : UNITS)
        for (const int volts : IndustrialVoltages(unit))
            AddRatings(ThreePhasePower(variant, unit), model, {volts, 3}, unit);
}

void AddPellum25Options(Element& variant, const Model& model)
{
    for (const Unit unit : UNITS) {
        Element& power = ThreePhasePower(variant, unit);
        for (const int volts : IndustrialVoltages(unit)) {
            AddRatings(power.Branch("ApplicationType", "Standard duty"), model, {volts, 3}, unit);
            // Same sizes and IDs as for standard duty, but with smaller motors: at 460 V the 24 A
            // size goes from "10 - 15 HP" to "7.5 - 10 HP".
            AddRatings(power.Branch("ApplicationType", "Heavy duty"), model, {volts, 3}, unit,
                       HEAVY_DUTY_FACTOR);
        }
    }
}

/// Smallest first.
std::vector<Model> Models()
{
    // The order matters to AddHelpRanges, which starts each model where the one before it ends.
    // Only the first model may be single-phase, because SoftStartElement offers that help for the
    // first one alone.
    return {
        {.name = "Pellum 05",
         .prefix = "PL05",
         .variantKind = "StartType",
         .variants = {{"Soft Start & Soft Stop", "D", "1 - 10 s / 1 - 10 s"},
                      {"Soft Start Only", "S", "1 - 10 s / coast"}},
         .sizes = {6, 9, 13, 25, 32},
         .hasSinglePhase = true,
         .frameLimits = {9, 25},
         .startsPerHour = "20",
         .addOptions = AddPellum05Options},
        {.name = "Pellum 15",
         .prefix = "PL15",
         .variantKind = "ControlPowerSupply",
         .variants = {{"110 - 240 V AC", "4", "1 - 30 s / 0 - 30 s"},
                      {"24 V DC", "2", "1 - 30 s / 0 - 30 s"}},
         .sizes = {18, 30, 47, 66, 80, 105, 130, 160, 200, 250, 320, 420},
         .frameLimits = {47, 160},
         .startsPerHour = "10",
         .addOptions = AddPellum15Options},
        {.name = "Pellum 25",
         .prefix = "PL25",
         .variantKind = "ControlPowerSupply",
         .variants = {{"110 - 240 V AC", "4", "1 - 60 s / 0 - 60 s"},
                      {"380 - 480 V AC", "8", "1 - 60 s / 0 - 60 s"}},
         .sizes = {24, 36, 54, 72, 100, 135, 185, 245, 310, 380, 490, 600, 720, 860},
         .frameLimits = {100, 380},
         .startsPerHour = {},
         .addOptions = AddPellum25Options},
    };
}

std::vector<Product> ProductsOf(const Model& model, const Variant& variant)
{
    std::vector<Product> products;
    // Three-phase products come first, as AddRatings assumes when it offsets the single-phase IDs.
    for (const int phases : model.hasSinglePhase ? std::vector{3, 1} : std::vector{3}) {
        // PL05-D-006A is three-phase, and PL05-D1-006A single-phase.
        const QString code = phases == 1 ? variant.code + '1' : variant.code;
        for (const int amps : model.sizes) {
            const QString catalog =
                QString("%1-%2-%3A").arg(model.prefix, code).arg(amps, 3, 10, QChar('0'));
            // The largest units have bare busbars in place of terminals.
            products.push_back({catalog, static_cast<double>(amps),
                                FrameFor(amps, model.frameLimits), amps > 160 ? "IP00" : "IP20",
                                phases});
        }
    }
    return products;
}

Element StarterElement(const Model& model)
{
    Element element = ModelElement(model.name);
    std::vector<Product> products;
    for (const Variant& variant : model.variants) {
        Element& node = element.Branch(model.variantKind, variant.name);
        model.addOptions(node, model);
        // IDs restart for each variant, because its options and its products hang below the same
        // node.
        qsizetype id = 0;
        for (const Product& product : ProductsOf(model, variant)) {
            products.push_back(product);
            Element& entry = AddProduct(node, ++id, model.name, product);
            entry.Add("StartStopTime", variant.startStopTime);
            if (!model.startsPerHour.isEmpty())
                entry.Add("StartStopPerHour", model.startsPerHour);
        }
    }
    // Runs after the loop, as it takes the products of all variants together.
    AddAccessories(element, model.name, products);
    return element;
}

/// One range for each model: the motors that it starts and the model before it does not.
void AddHelpRanges(Element& help, std::span<const Model> models, int phases, Unit unit)
{
    const Supply supply = MainsFor(unit, phases);
    Element& power =
        help.Branch("InputPhase", PhaseText(phases)).Branch("MotorPower", UnitText(unit));
    double floor = models.front().sizes.front() * MIN_LOAD;
    for (const Model& model : models) {
        // At 460 V this gives "2 - 20 HP" for Pellum 05, "25 - 350 HP" for Pellum 15 and "400 -
        // 700 HP" for Pellum 25. Each model needs at least one motor in its range, since front()
        // and back() require a span that is not empty.
        const auto motors = MotorsBetween(floor, model.sizes.back(), supply);
        const QString range = PowerText(motors.front(), motors.back(), unit);
        // The ID here is a model name, not a product number as in AddRatings.
        power.Branch("PowerRating", range + " at " + VoltageText(supply.volts))
            .Add("ID", model.name);
        floor = model.sizes.back();
    }
}

} // namespace

Element SoftStartElement()
{
    const std::vector<Model> models = Models();
    Element category = CategoryElement("SoftStart", "Soft Start");
    Element& help = category.Add("ProductSelection");
    for (const Unit unit : UNITS) {
        AddHelpRanges(help, models, 3, unit);
        AddHelpRanges(help, std::span(models).first(1), 1, unit);
    }
    for (const Model& model : models)
        category.Add(StarterElement(model));
    return category;
}

} // namespace mirelta::sample
