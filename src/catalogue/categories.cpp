/*
 * Builds the product categories and decides which model a set of choices means. A model that the
 * selection type names wins; otherwise the category's own Recommend() answers, either by a fixed
 * rule or by following the help tree to an end whose id is a model's display text. Each
 * constructor first reads its models and the top level of its tree, and only then fills `_models`
 * and `_tree`, which refer to those members.
 */
#include "catalogue/categories.h"

namespace mirelta {

ModelCatalogue* CategoryCatalogue::DetermineModel(const Choices& choices) const
{
    ModelCatalogue* named = FindModel(choices[Group::SelectionType].value);
    return named ? named : Recommend(choices);
}

ModelCatalogue* CategoryCatalogue::AskHelpTree(const Choices& choices) const
{
    ModelCatalogue* recommended = nullptr;
    _tree.FindEnd(choices, [&](const OptionTree::Node& end) {
        // Returning true settles for the end at hand, even if its id names no model and the result
        // stays null.
        recommended = FindModel(end.id);
        return true;
    });
    return recommended;
}

void CategoryCatalogue::ResetAccessories()
{
    for (ModelCatalogue* model : _models)
        model->ResetAccessories();
}

clsSoftStarts::clsSoftStarts(const XmlList& element, const AppSettings& clsController)
    : Category(Categories::CATEGORY_SOFT_START, element),
      _clsPellum05s(All(element, clsPellum05s::NAME)),
      _clsPellum15s(All(element, clsPellum15s::NAME)),
      _clsPellum25s(All(element, clsPellum25s::NAME)),
      _aryPowerSupplyPhases(ReadList<clsInputPhase>(All(element, "ProductSelection"))),
      _clsController(clsController)
{
    // These point at the object's own members, which works because a catalogue cannot be copied.
    // Their order is the order in which the models are offered.
    _models = {&_clsPellum05s, &_clsPellum15s, &_clsPellum25s};
    _tree = OptionTree::Over<clsInputPhase, clsMotorPower, clsPowerRating>(_aryPowerSupplyPhases);
}

ModelCatalogue* clsSoftStarts::Recommend(const Choices& choices) const
{
    // DetermineModel() comes here only when the selection type names no model. If it is empty,
    // nothing is recommended yet; any other text asks for a recommendation.
    if (choices[Group::SelectionType].value.isEmpty())
        return nullptr;
    // The configured one-phase text settles the model without the tree.
    if (_clsController.IsKeyword(choices[Group::InputPhase].value, "OnePhaseText"))
        return FindModel(Products::PRODUCT_PELLUM_05);
    return AskHelpTree(choices);
}

std::optional<clsSoftStartSelections> clsSoftStarts::Resolve(const Choices& choices) const
{
    if (!DetermineModel(choices))
        return std::nullopt;
    clsSoftStartSelections record;
    record._clsSoftStartOptions = OptionsFor(choices);
    return record;
}

std::optional<QString> clsSoftStarts::FindPicture(const Choices& choices) const
{
    const ModelCatalogue* model = DetermineModel(choices);
    // The model's base picture is used, not a product's, since these choices determine no more
    // than the model.
    return model ? std::optional(model->_strBaseImage) : std::nullopt;
}

QString clsSoftStarts::FindImage(const clsSoftStartOptions& options) const
{
    return FindPicture(options.ToChoices()).value_or(_clsController.Text("UnknownImagePath"));
}

clsVariableTorqueDrives::clsVariableTorqueDrives(const XmlList& element)
    : DriveCategory(Categories::CATEGORY_VARIABLE_TORQUE_DRIVES, element),
      _clsKendro20s(All(element, clsKendro20s::NAME)),
      _clsKendro50s(All(element, clsKendro50s::NAME))
{
    _models = {&_clsKendro20s, &_clsKendro50s};
    // The tree has five levels: the four that all drives share, then this one.
    _tree = HelpTree<clsFunctionality>();
}

clsConstantTorqueDrives::clsConstantTorqueDrives(const XmlList& element)
    : DriveCategory(Categories::CATEGORY_CONSTANT_TORQUE_DRIVES, element),
      _clsKendro10s(All(element, clsKendro10s::NAME)),
      _clsKendro30s(All(element, clsKendro30s::NAME)),
      _clsKendro40s(All(element, clsKendro40s::NAME)),
      _clsKendro60s(All(element, clsKendro60s::NAME))
{
    _models = {&_clsKendro10s, &_clsKendro30s, &_clsKendro40s, &_clsKendro60s};
    _tree = HelpTree<clsHeatSink, clsFunctionality, clsOption>();
}

ModelCatalogue* clsConstantTorqueDrives::Recommend(const Choices& choices) const
{
    // Unlike the variable torque drives, which ask the tree in any case, these wait until a
    // selection type is chosen.
    return choices[Group::SelectionType].value.isEmpty() ? nullptr : AskHelpTree(choices);
}

clsProcessDrives::clsProcessDrives(const XmlList& element)
    : DriveCategory(Categories::CATEGORY_PROCESS_DRIVES, element),
      _clsKendro70s(All(element, clsKendro70s::NAME))
{
    _models = {&_clsKendro70s};
    // Nothing is added below the shared levels. Recommend() returns null for this category, so its
    // model is determined only by name.
    _tree = HelpTree<>();
}

} // namespace mirelta
