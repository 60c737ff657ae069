#pragma once

#include "catalogue/app_settings.h"
#include "theme/frames.h"
#include "workspace/configuration_item.h"
#include "workspace/product_holder.h"
#include "workspace/slot_tables.h"

namespace mirelta {

struct clsConfigurationAreaLoadEvent {
    /// A chain of pictures is through; either one.
    static constexpr EventType<clsConfigurationAreaLoadEvent> LOADED{"menuLoaded"};
    /// A chain has stopped at a picture that failed.
    static constexpr EventType<clsConfigurationAreaLoadEvent> FAILED{"menuFailed"};
};

struct clsConfigurationAreaItemOptionsEvent {
    static constexpr EventType<clsConfigurationAreaItemOptionsEvent> ITEM_OPTIONS{"itemOptions"};
};

struct clsConfigurationAreaItemRemoveEvent {
    static constexpr EventType<clsConfigurationAreaItemRemoveEvent> ITEM_REMOVE{"itemRemove"};
    QString _strName;
};

struct mveConfigurationArea : Panel {
    mveConfigurationArea() : Panel({650, 424}, 620) {}
};

/// Pictures the configuration in progress: the product, and a tile for each category of its
/// accessories. A tile is first made, then loaded, and drawn when the shell says so.
class clsConfigurationArea : public EventDispatcher, public ProductHolder {
public:
    /// `containerObject` receives the message boxes.
    clsConfigurationArea(mveConfigurationArea& panel, const AppSettings& settings,
                         View& containerObject);
    void Destroy() override;

    void AddProduct(const ConfiguredProduct& product) override;
    /// Makes or removes the category's tile, by its added flag. True if a new tile now waits for
    /// `LoadAccessory`.
    bool HandleAccessories(const clsAccessoryCategory& category);
    bool HasAccessories() const { return !_aryAccessoryItems.empty(); }

    // Each loads its tiles' pictures anew, and does nothing if there are none.
    void LoadItem() { _primaryChain.Start(_aryConfigurationItems); }
    void LoadAccessory() { _accessoryChain.Start(_aryAccessoryItems); }

    void DrawSelector();
    void DrawAccessory();
    static Owned<Line> CreateAccessoryConnector();

    void ClearPrimary();
    void ClearAccessory(const QString& name);
    void ClearAccessories();
    void Reset();

private:
    using Items = std::vector<Owned<clsConfigurationItem>>;

    void AddTile(Items& items, const QString& name, const QString& image);
    void HandleChainEnded(bool complete);

    mveConfigurationArea& _mveConfigurationArea;
    const AppSettings& _clsController;
    View& _containerObject;
    SlotTable _slots;
    /// The product's tile alone, if there is one.
    Items _aryConfigurationItems;
    Items _aryAccessoryItems;
    PictureChain _primaryChain{[this](bool complete) { HandleChainEnded(complete); }};
    PictureChain _accessoryChain{[this](bool complete) { HandleChainEnded(complete); }};
};

} // namespace mirelta
