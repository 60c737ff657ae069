/*
 * Loads the app's XML files one after another through a single loader and answers lookups in what
 * they held. LoadData registers the listeners and starts the chain; each finished document goes to
 * HandleLoadedData, which stores it by the stage in _intLoadType and has LoadAfter start the next.
 * The chain ends with _blnDataLoaded set, either after the last wanted file or at the first IO
 * error. The catalogue, text and version lookups read what those stages stored.
 */
#include "controller/controller.h"

#include "platform/ui/stage.h"

namespace mirelta {

clsController::clsController(int intProfile, QString strConfigDataFile, QString strProductDataFile,
                             QString strDistributorDataFile, QString strVersionDataFile,
                             View& containerObject, SystemBrowser& systemBrowser)
    : AppSettings(intProfile), _strConfigDataFile(std::move(strConfigDataFile)),
      _strProductDataFile(std::move(strProductDataFile)),
      _strDistributorDataFile(std::move(strDistributorDataFile)),
      _strVersionDataFile(std::move(strVersionDataFile)), _containerObject(containerObject),
      _stage(*containerObject.GetStage()), _systemBrowser(systemBrowser)
{
}

clsController::~clsController() = default;

void clsController::LoadData()
{
    _listeners.On(_xmlLoader, XmlLoadEvent::COMPLETE,
                  [this](const XmlLoadEvent& event) { HandleLoadedData(event.document); });
    _listeners.On(_xmlLoader, LoadEvent::IO_ERROR,
                  [this](const LoadEvent& event) { HandleIOErrors(event); });
    LoadAfter(LOAD_NONE);
}

// Starts the first wanted stage whose code is above `finished`, so the enum values must rise in
// the table's order. When IsMobile() is false and the distributor file name is empty, LOAD_NONE
// leads to config, config skips version and leads to product, and after product no link is left,
// so loading is done.
void clsController::LoadAfter(LoadStage finished)
{
    const struct {
        LoadStage stage;
        bool wanted;
        const QString& file;
    } chain[] = {
        {LOAD_CONFIG_DATA, true, _strConfigDataFile},
        {LOAD_VERSION_DATA, IsMobile(), _strVersionDataFile},
        {LOAD_PRODUCT_DATA, true, _strProductDataFile},
        {LOAD_DISTRIBUTOR_DATA, !_strDistributorDataFile.isEmpty(), _strDistributorDataFile},
    };
    for (const auto& link : chain) {
        if (link.stage > finished && link.wanted) {
            // Set before Load, because both handlers read it to tell which file they are dealing
            // with.
            _intLoadType = link.stage;
            _xmlLoader.Load(_stage.Assets(), link.file);
            return;
        }
    }
    _blnDataLoaded = true;
}

void clsController::HandleLoadedData(const XmlDocument& document)
{
    if (_intLoadType == LOAD_CONFIG_DATA)
        _clsDemoData = clsDemoData(document);
    else if (_intLoadType == LOAD_VERSION_DATA)
        _clsVersion = clsVersion(document);
    else if (_intLoadType == LOAD_PRODUCT_DATA)
        LoadProductData(document);
    else
        _clsDistributorData.emplace(document);
    LoadAfter(_intLoadType);
}

void clsController::HandleIOErrors(const LoadEvent& event)
{
    // Only these two escapes are turned back, so "my%20file" reads "my file".
    _strErrorMessage = Replace(Replace(event.text, "%20", " "), "%2D", "-");
    _intErrorType = _intLoadType;
    // A failed load ends the chain too, so _strErrorMessage and _intErrorType are what tell it
    // from a complete one.
    _blnDataLoaded = true;
}

void clsController::LoadProductData(const XmlDocument& xmlData)
{
    const XmlElement root = xmlData.Root();
    _clsSoftStarts = std::make_unique<clsSoftStarts>(root.All("SoftStart"), *this);
    _clsVariableTorqueDrives =
        std::make_unique<clsVariableTorqueDrives>(root.All("Drives/VariableTorque"));
    _clsConstantTorqueDrives =
        std::make_unique<clsConstantTorqueDrives>(root.All("Drives/ConstantTorque"));
    _clsProcessDrives = std::make_unique<clsProcessDrives>(root.All("Drives/Process"));
}

// Dereferences the catalogue pointers, so LoadProductData must have run first. An unknown code
// gives nullptr.
CategoryCatalogue* clsController::FindCategory(int category) const
{
    for (CategoryCatalogue* each : std::initializer_list<CategoryCatalogue*>{
             _clsSoftStarts.get(), _clsVariableTorqueDrives.get(), _clsConstantTorqueDrives.get(),
             _clsProcessDrives.get()}) {
        if (each->Code() == category)
            return each;
    }
    return nullptr;
}

std::optional<QString> clsController::GetData(const QString& strKey) const
{
    return _clsDemoData.GetData(strKey);
}

QString clsController::GetVersion() const
{
    return ByProfile(_clsVersion.GetAndroidVersion(), _clsVersion.GetIOSVersion(),
                     Text("VersionNumber"));
}

QString clsController::VersionLine() const
{
    return Text("VersionText") + ": " + GetVersion();
}

} // namespace mirelta
