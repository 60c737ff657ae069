/*
 * Fixes for each model the element it is read from, the record it yields and the order in which
 * its tree is walked; the base does the work at construction. The order must follow the node
 * types: each level is found by type among the fields of the level above, so a level that is no
 * child of its predecessor does not compile. It must also match the file's nesting, since a level
 * that is absent there reads as empty.
 */
#pragma once

#include "catalogue/model.h"

namespace mirelta {

// A model is its root, its record, and the levels of its tree from the top down. It is built
// from its own element of the product file, which is called `NAME`.

struct clsPellum05 {
    // The root's list must be of the model's `Top` kind, here clsStartType, because the
    // constructor fills it with `ReadList<Top>`.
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

// No level of the drives holds products, so the walk offers the ends of their paths with a null
// product list, unlike below a start type or a control power supply.
template <class Root, class Record, class... Below>
using DriveModel =
    Model<Root, Record, clsInputVoltage, clsInputPhase, clsMotorPower, clsPowerRating, Below...>;

struct clsPellum05s
    : Model<clsPellum05, clsPellum05Selections, clsStartType, clsInputPhase, clsCorvanULineSupport,
            clsControlVoltage, clsMotorPower, clsInputVoltage, clsPowerRating> {
    static constexpr const char* NAME = "Pellum05";
    explicit clsPellum05s(const XmlList& element) : Model(NAME, element) {}
    // Another name for the base's one-element array, bound when the model is built; the tree is
    // not copied.
    const Roots& _aryPellum05s = _aryRoots;
};

struct clsPellum15s : Model<clsPellum15, clsPellum15Selections, clsControlPowerSupply,
                            clsInputPhase, clsMotorPower, clsInputVoltage, clsPowerRating> {
    static constexpr const char* NAME = "Pellum15";
    explicit clsPellum15s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryPellum15s = _aryRoots;
};

// Motor power leads to the application type here, but straight to the input voltage in
// clsPellum15s.
struct clsPellum25s
    : Model<clsPellum25, clsPellum25Selections, clsControlPowerSupply, clsInputPhase, clsMotorPower,
            clsApplicationType, clsInputVoltage, clsPowerRating> {
    static constexpr const char* NAME = "Pellum25";
    explicit clsPellum25s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryPellum25s = _aryRoots;
};

// The heat sink ends the path here: the functionalities that clsHeatSink can hold are read but not
// walked.
struct clsKendro10s : DriveModel<clsKendro10, clsKendro10Selections, clsHeatSink> {
    static constexpr const char* NAME = "Kendro10";
    explicit clsKendro10s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryKendro10s = _aryRoots;
};

struct clsKendro20s : DriveModel<clsKendro20, clsKendro20Selections> {
    static constexpr const char* NAME = "Kendro20";
    explicit clsKendro20s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryKendro20s = _aryRoots;
};

struct clsKendro30s : DriveModel<clsKendro30, clsKendro30Selections> {
    static constexpr const char* NAME = "Kendro30";
    explicit clsKendro30s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryKendro30s = _aryRoots;
};

struct clsKendro40s : DriveModel<clsKendro40, clsKendro40Selections> {
    static constexpr const char* NAME = "Kendro40";
    explicit clsKendro40s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryKendro40s = _aryRoots;
};

struct clsKendro50s : DriveModel<clsKendro50, clsKendro50Selections> {
    static constexpr const char* NAME = "Kendro50";
    explicit clsKendro50s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryKendro50s = _aryRoots;
};

struct clsKendro60s : DriveModel<clsKendro60, clsKendro60Selections> {
    static constexpr const char* NAME = "Kendro60";
    explicit clsKendro60s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryKendro60s = _aryRoots;
};

// Not a `DriveModel`, because the application comes between phase and motor power.
struct clsKendro70s : Model<clsKendro70, clsKendro70Selections, clsInputVoltage, clsInputPhase,
                            clsApplication, clsMotorPower, clsPowerRating> {
    static constexpr const char* NAME = "Kendro70";
    explicit clsKendro70s(const XmlList& element) : Model(NAME, element) {}
    const Roots& _aryKendro70s = _aryRoots;
};

} // namespace mirelta
