/*
 * Keeps the tiles of a configuration in two lists, one for the product and one for accessories,
 * each with its own picture chain. Tiles are added first, their pictures loaded through the chain,
 * and then DrawSelector and DrawAccessory place them on the panel with connecting lines. Clicks on
 * a tile and the end of either chain leave as events of the area. Whatever empties a whole list
 * stops its chain first.
 */
#include "workspace/configuration_area.h"

#include <algorithm>

namespace mirelta {

namespace {

constexpr qreal RIGHT = clsConfigurationItem::PRIMARY_ITEM_WIDTH;
constexpr qreal BOTTOM = clsConfigurationItem::PRIMARY_ITEM_HEIGHT;

struct SlotRule {
    const char* keywordKey;
    // A pointer to member, so that one set of rules serves whichever slot table the profile
    // selects; it is applied to _slots when drawing.
    QPointF SlotTable::*slot;
    /// Where on the product's tile the line ends.
    QPointF anchor;
};

/// A tile takes the slot of the first keyword that its name contains.
constexpr SlotRule SLOT_RULES[] = {
    {"KeypadText", &SlotTable::BOTTOM_RIGHT, {RIGHT, BOTTOM}},
    {"ConfigurationToolText", &SlotTable::MIDDLE_RIGHT, {RIGHT, BOTTOM / 2}},
    {"CommunicationOptionText", &SlotTable::UPPER_RIGHT, {RIGHT, 0}},
    {"OptionCardText", &SlotTable::UPPER_RIGHT, {RIGHT, 0}},
    {"MountingText", &SlotTable::UPPER_LEFT, {0, 0}},
    {"PowerConnectorText", &SlotTable::UPPER_LEFT, {0, 0}},
    {"IOAdapterText", &SlotTable::BOTTOM_LEFT, {0, BOTTOM}},
};

} // namespace

clsConfigurationArea::clsConfigurationArea(mveConfigurationArea& panel, const AppSettings& settings,
                                           View& containerObject)
    : _mveConfigurationArea(panel), _clsController(settings), _containerObject(containerObject),
      _slots(settings.ByProfile(ConfigrationAreaAndroidLocations, ConfigrationAreaIOSLocations,
                                ConfigrationAreaWebLocations))
{
}

void clsConfigurationArea::Destroy()
{
    // Stops both chains and frees the tiles while the dispatcher they report to is still whole.
    Reset();
    EventDispatcher::Destroy();
}

void clsConfigurationArea::AddTile(Items& items, const QString& name, const QString& image)
{
    // The list's own address decides the look: a tile put in _aryAccessoryItems is an accessory,
    // any other the product.
    auto& tile = *items.emplace_back(MakeOwned<clsConfigurationItem>(
        name, image, _containerObject, &items == &_aryAccessoryItems));
    _listeners.On(tile, clsConfigurationItemOptionsEvent::ITEM_OPTIONS,
                  [this] { Dispatch(clsConfigurationAreaItemOptionsEvent::ITEM_OPTIONS); });
    // The name is captured by value, so the event does not depend on the caller's string.
    _listeners.On(tile, clsConfigurationItemRemoveEvent::REMOVE_ITEM, [this, name] {
        Dispatch(clsConfigurationAreaItemRemoveEvent::ITEM_REMOVE, {name});
    });
}

void clsConfigurationArea::AddProduct(const ConfiguredProduct& product)
{
    // A new product also discards the accessories of the former one.
    Reset();
    AddTile(_aryConfigurationItems, product.model->Name(), product.image);
}

// Clearing the flag removes the tile and gives false. Setting it gives true the first time and
// false on a repeat, because a tile of that name is already there; the caller then has nothing to
// load.
bool clsConfigurationArea::HandleAccessories(const clsAccessoryCategory& category)
{
    const QString name = category.TileName();
    if (!category._blnAdded)
        ClearAccessory(name);
    if (!category._blnAdded ||
        std::ranges::count(_aryAccessoryItems, name, &PictureTile::_strName) > 0)
        return false;
    AddTile(_aryAccessoryItems, name, category._strImage);
    return true;
}

void clsConfigurationArea::HandleChainEnded(bool complete)
{
    Dispatch(complete ? clsConfigurationAreaLoadEvent::LOADED
                      : clsConfigurationAreaLoadEvent::FAILED);
}

void clsConfigurationArea::DrawSelector()
{
    for (const auto& tile : _aryConfigurationItems) {
        tile->_mveConfigurationItem->setPos(_slots.PRIMARY);
        _mveConfigurationArea.AddChild(*tile->_mveConfigurationItem);
    }
}

void clsConfigurationArea::DrawAccessory()
{
    for (const auto& tile : _aryAccessoryItems) {
        View& view = *tile->_mveConfigurationItem;
        // Each drawing makes a new line, which replaces the tile's earlier one.
        tile->_connector = CreateAccessoryConnector();
        // The order of the rules matters: a name that matches two keywords takes the earlier
        // rule's slot.
        const SlotRule* rule = std::ranges::find_if(SLOT_RULES, [&](const SlotRule& each) {
            return _clsController.NameHasKeyword(tile->_strName, each.keywordKey);
        });
        // A tile that matches no rule is still added, but keeps its position and its line gets no
        // segment.
        if (rule != std::end(SLOT_RULES)) {
            view.setPos(_slots.*rule->slot);
            // Runs from the tile's centre to the product's edge; for the first rule that end is
            // PRIMARY plus (120, 120). The position must be set before this, as the start is read
            // from it.
            tile->_connector->SetSegment(
                {view.pos() + view.Rect().center(), _slots.PRIMARY + rule->anchor});
        }
        // The line is added before the tile, so that the tile covers the part that runs to its
        // centre.
        _mveConfigurationArea.AddChild(*tile->_connector);
        _mveConfigurationArea.AddChild(view);
    }
}

Owned<Line> clsConfigurationArea::CreateAccessoryConnector()
{
    QPen pen(QColor(0x59, 0xAA, 0x47), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return MakeOwned<Line>(pen);
}

void clsConfigurationArea::ClearPrimary()
{
    // The chain was started on this list, so it must stop before the tiles go.
    _primaryChain.Stop();
    _aryConfigurationItems.clear();
}

void clsConfigurationArea::ClearAccessory(const QString& name)
{
    const auto removed =
        std::erase_if(_aryAccessoryItems, [&](const auto& tile) { return tile->_strName == name; });
    // A running chain was started on the list as it was before the removal, so it begins again
    // with the tiles that remain. If nothing was removed it runs on undisturbed.
    if (removed > 0 && _accessoryChain.IsRunning())
        LoadAccessory();
}

void clsConfigurationArea::ClearAccessories()
{
    _accessoryChain.Stop();
    _aryAccessoryItems.clear();
}

void clsConfigurationArea::Reset()
{
    ClearAccessories();
    ClearPrimary();
}

} // namespace mirelta
