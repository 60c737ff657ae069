/*
 * Turns the table of drives into the tree of answers for the dialogs. For each rating that a model
 * covers it lays paths that start with the supply and end in an ID: a product's position inside a
 * model, a model's name inside the help tree. Paths with equal answers share branches. Within a
 * model the paths must come first, because Link collects the products that are written out after
 * them.
 */
#include "drive_trees.h"

#include "accessories.h"
#include "drive_models.h"

#include <algorithm>

namespace mirelta::sample {
namespace {

/// The answers that every drive dialog asks for.
struct Rating {
    Supply supply;
    Unit unit;
    // A pointer, not a copy, because AddModelPaths finds the motor's position by subtracting the
    // start of `Motors()`.
    const Motor* motor; ///< Points into `Motors()`.
};

/// Every combination, in the order in which the dialogs list them.
std::vector<Rating> AllRatings()
{
    std::vector<Rating> ratings;
    for (const Supply supply : DRIVE_SUPPLIES) {
        for (const Unit unit : UNITS)
            for (const Motor& motor : Motors())
                ratings.push_back({supply, unit, &motor});
    }
    return ratings;
}

Element& SupplyBranch(Element& root, const Rating& rating)
{
    return root.Branch("InputVoltage", VoltageText(rating.supply.volts))
        .Branch("InputPhase", PhaseText(rating.supply.phases));
}

Element& PowerBranch(Element& parent, const Rating& rating)
{
    return parent.Branch("MotorPower", UnitText(rating.unit))
        .Branch("PowerRating", PowerText(*rating.motor, *rating.motor, rating.unit));
}

/// Makes `leaf` name the product, which joins `products` unless another leaf has named it.
void Link(Element& leaf, const Product& product, std::vector<Product>& products)
{
    // If nothing is found, the index equals the size, which is where push_back then puts the
    // product: with two products listed, a new one gets index 2 and ID 3.
    const auto index =
        std::ranges::find(products, product.catalog, &Product::catalog) - products.begin();
    if (index == std::ssize(products))
        products.push_back(product);
    leaf.Add("ID", QString::number(index + 1));
}

void AddModelPaths(Element& root, const DriveModel& model, const Rating& rating,
                   std::vector<Product>& products)
{
    Element& phase = SupplyBranch(root, rating);
    const Product standard = model.ProductFor(rating.supply, *rating.motor);
    if (model.applications.empty() && model.heatSinks.empty())
        Link(PowerBranch(phase, rating), standard, products);
    for (const HeatSink& heatSink : model.heatSinks) {
        // A 3 HP Kendro 10 gets the heat sinks limited to 5 and 3 HP, but not the base plate,
        // which ends at 2.
        if (rating.motor->horsepower <= heatSink.maxHorsepower) {
            Product variant = standard;
            variant.catalog += heatSink.suffix;
            Link(PowerBranch(phase, rating).Branch("HeatSink", heatSink.name), variant, products);
        }
    }
    for (const Application& application : model.applications) {
        // Position of the larger motor in `Motors()`. Past the end there is none, and the check
        // below drops the path.
        const auto size =
            static_cast<size_t>(rating.motor - Motors().data() + application.oversize);
        if (size < Motors().size() && model.Covers(rating.supply, Motors()[size])) {
            // The path shows the motor asked for, while the product is the one for the larger
            // motor. Heavy duty can therefore share a product with the next motor's normal duty.
            Link(PowerBranch(phase.Branch("Application", application.name), rating),
                 model.ProductFor(rating.supply, Motors()[size]), products);
        }
    }
}

Element DriveElement(const DriveModel& model)
{
    Element element = ModelElement(model.name);
    std::vector<Product> products;
    for (const Rating& rating : AllRatings())
        if (model.Covers(rating.supply, *rating.motor))
            AddModelPaths(element, model, rating, products);
    // Counts in step with the IDs that Link wrote, so `products` must keep its order.
    qsizetype id = 0;
    for (const Product& product : products)
        AddProduct(element, ++id, model.name, product);
    AddAccessories(element, model.name, products);
    return element;
}

// A model without a functionality adds no answer, though the branches made by the caller remain.
// Two models with the same functionality and option would put two IDs into one leaf.
void AddHelpAnswer(Element& parent, const DriveModel& model)
{
    if (model.functionality.isEmpty())
        return;
    Element& functionality = parent.Branch("Functionality", model.functionality);
    Element& leaf =
        model.option.isEmpty() ? functionality : functionality.Branch("Option", model.option);
    leaf.Add("ID", model.name);
}

bool OffersHeatSink(const DriveModel& model, const QString& name, const Motor& motor)
{
    const auto heatSink = std::ranges::find(model.heatSinks, name, &HeatSink::name);
    return heatSink != model.heatSinks.end() && motor.horsepower <= heatSink->maxHorsepower;
}

void AddHelpPaths(Element& root, const DriveCategory& category, const DriveModel& model,
                  const Rating& rating)
{
    Element& power = PowerBranch(SupplyBranch(root, rating), rating);
    if (category.helpHeatSinks.empty())
        AddHelpAnswer(power, model);
    // The first heat sink is taken without a lookup, because models that offer no choice, such as
    // Kendro 30, have an empty list and would otherwise be left out.
    for (const QString& heatSink : category.helpHeatSinks)
        if (heatSink == category.helpHeatSinks.front() ||
            OffersHeatSink(model, heatSink, *rating.motor))
            AddHelpAnswer(power.Branch("HeatSink", heatSink), model);
}

Element HelpElement(const DriveCategory& category)
{
    Element help("HelpMeChoose");
    for (const Rating& rating : AllRatings()) {
        for (const DriveModel& model : category.models)
            if (model.Covers(rating.supply, *rating.motor))
                AddHelpPaths(help, category, model, rating);
    }
    return help;
}

} // namespace

Element DrivesElement()
{
    Element drives("Drives");
    for (const DriveCategory& category : DriveCategories()) {
        // Add returns the element stored in the tree, so what follows is added there and not to a
        // temporary.
        Element& element = drives.Add(CategoryElement(category.tag, category.displayText));
        element.Add(HelpElement(category));
        for (const DriveModel& model : category.models)
            element.Add(DriveElement(model));
    }
    return drives;
}

} // namespace mirelta::sample
