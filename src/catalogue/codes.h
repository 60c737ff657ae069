#pragma once

namespace mirelta {

// The numbers of States, Categories and Products are part of the saved-state file's format.

struct Profiles {
    static constexpr int PROFILE_NONE = 0;
    static constexpr int PROFILE_WEB = 1;
    static constexpr int PROFILE_IOS = 2;
    static constexpr int PROFILE_ANDROID = 3;
    static constexpr int PROFILE_VEXMOOR = 4; ///< An edition without process drives.
};

/// The main screen's workflow.
struct States {
    static constexpr int SELECTOR_STATE = 1;  ///< Choosing or editing a product.
    static constexpr int ACCESSORY_STATE = 2; ///< A product is placed.
    static constexpr int COMPLETE_STATE = 3;  ///< Its accessories have been entered.
    static constexpr int RESELECT_STATE = 4;  ///< Reserved.
    static constexpr int RESTORE_STATE = 5;   ///< The saved configuration is being replayed.
};

struct OptionStates {
    static constexpr int OPTION_STATE_NONE = 0;
    static constexpr int OPTION_STATE_CATEGORY = 1; ///< The first of a soft starter's two dialogs.
    static constexpr int OPTION_STATE_PRODUCT = 2;  ///< A dialog whose OK places a product.
};

struct Categories {
    static constexpr int CATEGORY_NONE = 0;
    static constexpr int CATEGORY_SOFT_START = 1;
    static constexpr int CATEGORY_VARIABLE_TORQUE_DRIVES = 2;
    static constexpr int CATEGORY_CONSTANT_TORQUE_DRIVES = 3;
    static constexpr int CATEGORY_PROCESS_DRIVES = 4;

    static constexpr int CATEGORY_USER_INTERFACE_OPTIONS = 5;
    static constexpr int CATEGORY_CONFIGURATION_TOOLS = 6;
    static constexpr int CATEGORY_CONDUIT_KITS = 7;
    static constexpr int CATEGORY_COMMUNICATION_OPTIONS = 8;
    static constexpr int CATEGORY_CONFORMITY_KITS = 9;
    static constexpr int CATEGORY_MOUNTING_KITS = 10;
    static constexpr int CATEGORY_DIN_RAIL_MOUNT_KITS = 11;
    static constexpr int CATEGORY_POWER_CONNECTORS = 12;
    static constexpr int CATEGORY_IO_ADAPTERS = 13;
    static constexpr int CATEGORY_OPTION_CARDS = 14;
};

/// Apart from 0 these share no number with `Categories`, so one field can hold either.
struct Products {
    static constexpr int PRODUCT_NONE = 0;
    static constexpr int PRODUCT_PELLUM_05 = 20;
    static constexpr int PRODUCT_PELLUM_15 = 21;
    static constexpr int PRODUCT_PELLUM_25 = 22;
    static constexpr int PRODUCT_KENDRO_10 = 23;
    static constexpr int PRODUCT_KENDRO_30 = 24;
    static constexpr int PRODUCT_KENDRO_40 = 25;
    static constexpr int PRODUCT_KENDRO_20 = 26;
    static constexpr int PRODUCT_KENDRO_50 = 27;
    static constexpr int PRODUCT_KENDRO_60 = 28;
    static constexpr int PRODUCT_KENDRO_70 = 29;
};

} // namespace mirelta
