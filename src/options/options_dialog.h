#pragma once

#include "catalogue/categories.h"
#include "options/dialog_kinds.h"
#include "options/group_dialog.h"

namespace mirelta {

/// Asks the questions of one category or soft-starter model. Each answer narrows the groups below
/// it, and the preview shows what the answers resolve to. While they resolve to nothing, OK is off.
class clsOptionsDialog : public GroupDialog {
public:
    clsOptionsDialog(mveOptionsDialog& view, const AppSettings& settings, View& containerObject)
        : GroupDialog("clsOptionsDialog", view, settings, containerObject)
    {
    }

    /// Lays the dialog out, once, on the first branch of the catalogue's tree. The catalogue is one
    /// that has a `DialogKind`, and outlives the dialog.
    void AddOptions(const Catalogue& catalogue);
    const Catalogue& GetCatalogue() const { return *_catalogue; }

    void DrawDialog() override;
    void RedrawDialog() { DrawDialog(); }
    /// A hidden group leaves its room empty.
    void HandleGroupboxVisibility(clsGroupBox& box, bool visible);

    /// Reads hidden groups like shown ones, whether the dialog is drawn or not.
    Choices ReadChoices() const;
    /// Selects each value that its group offers, rebuilding the groups on the way down.
    void RestoreChoices(const Choices& choices);

    /// The choices as the option record of the dialog's catalogue, whose class is `Source`.
    template <class Source>
    OptionsOf<typename Source::Selections> GetOptions() const
    {
        return dynamic_cast<const Source&>(*_catalogue).OptionsFor(ReadChoices());
    }

    /// What the choices resolve to. None if that is nothing, or if the dialog is another's.
    template <class Source>
    std::optional<typename Source::Selections> GetSelections() const
    {
        const auto* source = dynamic_cast<const Source*>(_catalogue);
        return source ? source->Resolve(ReadChoices()) : std::nullopt;
    }

    template <class Record>
    void Restore(const Record& record)
    {
        RestoreChoices(Record::Options(record).value().ToChoices());
    }

    // The same, kind by kind.

    void AddSoftStartOptions(const clsSoftStarts& c) { AddOptions(c); }
    void AddVariableTorqueDriveOptions(const clsVariableTorqueDrives& c) { AddOptions(c); }
    void AddConstantTorqueDriveOptions(const clsConstantTorqueDrives& c) { AddOptions(c); }
    void AddProcessDriveOptions(const clsProcessDrives& c) { AddOptions(c); }
    void AddPellum05Options(const clsPellum05s& c) { AddOptions(c); }
    void AddPellum15Options(const clsPellum15s& c) { AddOptions(c); }
    void AddPellum25Options(const clsPellum25s& c) { AddOptions(c); }

    auto GetSoftStartOptions() const { return GetOptions<clsSoftStarts>(); }
    auto GetVariableTorqueDriveOptions() const { return GetOptions<clsVariableTorqueDrives>(); }
    auto GetConstantTorqueDriveOptions() const { return GetOptions<clsConstantTorqueDrives>(); }
    auto GetProcessDriveOptions() const { return GetOptions<clsProcessDrives>(); }
    auto GetPellum05Options() const { return GetOptions<clsPellum05s>(); }
    auto GetPellum15Options() const { return GetOptions<clsPellum15s>(); }
    auto GetPellum25Options() const { return GetOptions<clsPellum25s>(); }

    auto GetSoftStartSelections() const { return GetSelections<clsSoftStarts>(); }
    auto GetVariableTorqueDriveSelections() const
    {
        return GetSelections<clsVariableTorqueDrives>();
    }
    auto GetConstantTorqueDriveSelections() const
    {
        return GetSelections<clsConstantTorqueDrives>();
    }
    auto GetProcessDriveSelections() const { return GetSelections<clsProcessDrives>(); }
    auto GetPellum05Selections() const { return GetSelections<clsPellum05s>(); }
    auto GetPellum15Selections() const { return GetSelections<clsPellum15s>(); }
    auto GetPellum25Selections() const { return GetSelections<clsPellum25s>(); }

    void SetVariableTorqueDriveSelections(const clsVariableTorqueDriveSelections& r) { Restore(r); }
    void SetConstantTorqueDriveSelections(const clsConstantTorqueDriveSelections& r) { Restore(r); }
    void SetProcessDriveSelections(const clsProcessDriveSelections& r) { Restore(r); }
    void SetPellum05Options(const clsPellum05Selections& r) { Restore(r); }
    void SetPellum15Options(const clsPellum15Selections& r) { Restore(r); }
    void SetPellum25Options(const clsPellum25Selections& r) { Restore(r); }

private:
    enum class Fill { Layout, Rebuild };

    // Building and rebuilding: options_dialog_groups.cpp
    void AddSelectionTypes(clsGroupBox& box, const GroupRow& row);
    void FillGroup(std::size_t index, Fill fill);
    void AddEntries(clsGroupBox& box, const GroupRow& row, const QStringList& entries) const;

    // Changes and their outcome: options_dialog_choices.cpp
    void HandleGroupBoxControlEvent(const clsGroupBoxControlEvent& event) override;
    void UpdateSoftStart(std::size_t changed);
    void FindImage();
    QString LabelOf(Group group, const QString& value) const;
    QString ValueOf(const clsGroupBox& box, const GroupRow& row) const;

    const Catalogue* _catalogue = nullptr;
    const DialogKind* _kind = nullptr;
};

} // namespace mirelta
