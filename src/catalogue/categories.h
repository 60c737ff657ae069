#pragma once

#include "catalogue/app_settings.h"
#include "catalogue/category.h"
#include "catalogue/models.h"

namespace mirelta {

// Each is built from its element of the product file. A missing element gives an empty catalogue.

/// Its dialog only determines a model; that model's own dialog leads to the entry.
class clsSoftStarts : public Category<clsSoftStartSelections> {
public:
    clsSoftStarts(const XmlList& element, const AppSettings& clsController);

    clsPellum05s _clsPellum05s;
    clsPellum15s _clsPellum15s;
    clsPellum25s _clsPellum25s;
    /// The top level of the help tree.
    const std::vector<clsInputPhase> _aryPowerSupplyPhases;

    std::optional<clsSoftStartSelections> Resolve(const Choices& choices) const;
    std::optional<QString> FindPicture(const Choices& choices) const override;
    /// The determined model's picture, or the configured unknown one.
    QString FindImage(const clsSoftStartOptions& options) const;

private:
    ModelCatalogue* Recommend(const Choices& choices) const override;

    const AppSettings& _clsController;
};

class clsVariableTorqueDrives : public DriveCategory<clsVariableTorqueDriveSelections> {
public:
    explicit clsVariableTorqueDrives(const XmlList& element);

    clsKendro20s _clsKendro20s;
    clsKendro50s _clsKendro50s;

private:
    ModelCatalogue* Recommend(const Choices& choices) const override
    {
        return AskHelpTree(choices);
    }
};

class clsConstantTorqueDrives : public DriveCategory<clsConstantTorqueDriveSelections> {
public:
    explicit clsConstantTorqueDrives(const XmlList& element);

    clsKendro10s _clsKendro10s;
    clsKendro30s _clsKendro30s;
    clsKendro40s _clsKendro40s;
    clsKendro60s _clsKendro60s;

private:
    ModelCatalogue* Recommend(const Choices& choices) const override;
};

class clsProcessDrives : public DriveCategory<clsProcessDriveSelections> {
public:
    explicit clsProcessDrives(const XmlList& element);

    clsKendro70s _clsKendro70s;

private:
    ModelCatalogue* Recommend(const Choices&) const override { return nullptr; }
};

} // namespace mirelta
