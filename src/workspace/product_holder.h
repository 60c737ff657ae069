#pragma once

#include "catalogue/models.h"

namespace mirelta {

/// Somewhere that a configured product is placed: the configuration area and the parts list.
class ProductHolder {
public:
    virtual ~ProductHolder() = default;

    /// Takes the place of the current configuration's product, and drops its accessories.
    virtual void AddProduct(const ConfiguredProduct& product) = 0;

    // The same, model by model.
    void AddPellum05(const clsPellum05s& m, const clsPellum05Selections& s) { AddProduct({m, s}); }
    void AddPellum15(const clsPellum15s& m, const clsPellum15Selections& s) { AddProduct({m, s}); }
    void AddPellum25(const clsPellum25s& m, const clsPellum25Selections& s) { AddProduct({m, s}); }
    void AddKendro10(const clsKendro10s& m, const clsKendro10Selections& s) { AddProduct({m, s}); }
    void AddKendro20(const clsKendro20s& m, const clsKendro20Selections& s) { AddProduct({m, s}); }
    void AddKendro30(const clsKendro30s& m, const clsKendro30Selections& s) { AddProduct({m, s}); }
    void AddKendro40(const clsKendro40s& m, const clsKendro40Selections& s) { AddProduct({m, s}); }
    void AddKendro50(const clsKendro50s& m, const clsKendro50Selections& s) { AddProduct({m, s}); }
    void AddKendro60(const clsKendro60s& m, const clsKendro60Selections& s) { AddProduct({m, s}); }
    void AddKendro70(const clsKendro70s& m, const clsKendro70Selections& s) { AddProduct({m, s}); }
};

} // namespace mirelta
