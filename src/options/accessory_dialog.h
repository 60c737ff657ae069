#pragma once

#include "catalogue/accessories.h"
#include "options/group_dialog.h"

namespace mirelta {

/// A check list of the accessories of one category that fit the product. It serves one opening.
class clsAccessoryOptionsDialog : public GroupDialog {
public:
    static constexpr int MIN_HEIGHT = 400;

    clsAccessoryOptionsDialog(mveAccessoryOptionsDialog& view, const AppSettings& settings,
                              View& containerObject)
        : GroupDialog("clsAccessoryOptionsDialog", view, settings, containerObject)
    {
    }

    /// Fills the dialog, once. `type` is a `Categories` code, and `category` the catalogue's own.
    void AddAccessories(int type, clsAccessoryCategory& category);

    // The same, type by type.
    void AddUserInterfaceOptions(clsAccessoryCategory& c)
    {
        AddAccessories(Categories::CATEGORY_USER_INTERFACE_OPTIONS, c);
    }
    void AddConfigurationTools(clsAccessoryCategory& c)
    {
        AddAccessories(Categories::CATEGORY_CONFIGURATION_TOOLS, c);
    }
    void AddConduitKits(clsAccessoryCategory& c)
    {
        AddAccessories(Categories::CATEGORY_CONDUIT_KITS, c);
    }
    void AddCommunicationOptions(clsAccessoryCategory& c)
    {
        AddAccessories(Categories::CATEGORY_COMMUNICATION_OPTIONS, c);
    }
    void AddPowerConnectors(clsAccessoryCategory& c)
    {
        AddAccessories(Categories::CATEGORY_POWER_CONNECTORS, c);
    }
    void AddIOAdapters(clsAccessoryCategory& c)
    {
        AddAccessories(Categories::CATEGORY_IO_ADAPTERS, c);
    }
    void AddOptionCards(clsAccessoryCategory& c)
    {
        AddAccessories(Categories::CATEGORY_OPTION_CARDS, c);
    }

    /// A copy of the category whose flags are the ticks. The catalogue stays as it is.
    clsAccessoryCategory ProposedAccessories() const;
    /// Writes the ticks into the flags of the catalogue's category, and returns that.
    clsAccessoryCategory& GetSelectedAccessories();

private:
    void HandleGroupBoxControlEvent(const clsGroupBoxControlEvent& event) override;

    clsAccessoryCategory* _category = nullptr;
    /// One for each check box.
    QStringList _pictures;
};

} // namespace mirelta
