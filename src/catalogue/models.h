#pragma once

#include "catalogue/model.h"

namespace mirelta {

// A model is its root, its record, and the levels of its tree from the top down.

struct clsPellum05 {
    std::vector<clsStartType> _aryStartTypes;
};

struct clsPellum15 {
    std::vector<clsControlPowerSupply> _aryControlPowerSupplies;
};
using clsPellum25 = clsPellum15;

struct clsKendro10 {
    std::vector<clsInputVoltage> _aryInputVoltages;
};
using clsKendro20 = clsKendro10;
using clsKendro30 = clsKendro10;
using clsKendro40 = clsKendro10;
using clsKendro50 = clsKendro10;
using clsKendro60 = clsKendro10;
using clsKendro70 = clsKendro10;

template <class Root, class Record, class... Below>
using DriveModel =
    Model<Root, Record, clsInputVoltage, clsInputPhase, clsMotorPower, clsPowerRating, Below...>;

struct clsPellum05s
    : Model<clsPellum05, clsPellum05Selections, clsStartType, clsInputPhase, clsCorvanULineSupport,
            clsControlVoltage, clsMotorPower, clsInputVoltage, clsPowerRating> {
    explicit clsPellum05s(const XmlList& category) : Model("Pellum05", category) {}
    const Roots& _aryPellum05s = _aryRoots;
};

struct clsPellum15s : Model<clsPellum15, clsPellum15Selections, clsControlPowerSupply,
                            clsInputPhase, clsMotorPower, clsInputVoltage, clsPowerRating> {
    explicit clsPellum15s(const XmlList& category) : Model("Pellum15", category) {}
    const Roots& _aryPellum15s = _aryRoots;
};

struct clsPellum25s
    : Model<clsPellum25, clsPellum25Selections, clsControlPowerSupply, clsInputPhase, clsMotorPower,
            clsApplicationType, clsInputVoltage, clsPowerRating> {
    explicit clsPellum25s(const XmlList& category) : Model("Pellum25", category) {}
    const Roots& _aryPellum25s = _aryRoots;
};

struct clsKendro10s : DriveModel<clsKendro10, clsKendro10Selections, clsHeatSink> {
    explicit clsKendro10s(const XmlList& category) : Model("Kendro10", category) {}
    const Roots& _aryKendro10s = _aryRoots;
};

struct clsKendro20s : DriveModel<clsKendro20, clsKendro20Selections> {
    explicit clsKendro20s(const XmlList& category) : Model("Kendro20", category) {}
    const Roots& _aryKendro20s = _aryRoots;
};

struct clsKendro30s : DriveModel<clsKendro30, clsKendro30Selections> {
    explicit clsKendro30s(const XmlList& category) : Model("Kendro30", category) {}
    const Roots& _aryKendro30s = _aryRoots;
};

struct clsKendro40s : DriveModel<clsKendro40, clsKendro40Selections> {
    explicit clsKendro40s(const XmlList& category) : Model("Kendro40", category) {}
    const Roots& _aryKendro40s = _aryRoots;
};

struct clsKendro50s : DriveModel<clsKendro50, clsKendro50Selections> {
    explicit clsKendro50s(const XmlList& category) : Model("Kendro50", category) {}
    const Roots& _aryKendro50s = _aryRoots;
};

struct clsKendro60s : DriveModel<clsKendro60, clsKendro60Selections> {
    explicit clsKendro60s(const XmlList& category) : Model("Kendro60", category) {}
    const Roots& _aryKendro60s = _aryRoots;
};

struct clsKendro70s : Model<clsKendro70, clsKendro70Selections, clsInputVoltage, clsInputPhase,
                            clsApplication, clsMotorPower, clsPowerRating> {
    explicit clsKendro70s(const XmlList& category) : Model("Kendro70", category) {}
    const Roots& _aryKendro70s = _aryRoots;
};

} // namespace mirelta
