#pragma once

#include "catalogue/categories.h"
#include "catalogue/distributor_data.h"
#include "controller/dialog_events.h"
#include "controller/text_store.h"
#include "options/accessory_dialog.h"
#include "options/options_dialog.h"
#include "theme/overlay_event.h"
#include "workspace/menu_item.h"

namespace mirelta {

class clsConfigurationArea;
class clsPartsList;
class SystemBrowser;

/// Loads the data files, serves the texts, holds the configuration in progress and shows every
/// dialog, on top of its container. It reports the button pressed with the events of
/// dialog_events.h, and leaves it to the shell to say what that means.
class clsController : public EventDispatcher, public AppSettings {
public:
    /// The files are paths in the assets folder; without a distributor file, that one is "".
    /// `containerObject` is on a stage.
    clsController(int intProfile, QString strConfigDataFile, QString strProductDataFile,
                  QString strDistributorDataFile, QString strVersionDataFile, View& containerObject,
                  SystemBrowser& systemBrowser);
    ~clsController() override;

    // The start-up load chain: controller_load_chain.cpp

    static constexpr int ERROR_NONE = 0;
    static constexpr int ERROR_LOADING_CONFIG_DATA = 1;
    static constexpr int ERROR_LOADING_VERSION_DATA = 2;
    static constexpr int ERROR_LOADING_PRODUCT_DATA = 3;
    static constexpr int ERROR_LOADING_DISTRIBUTOR_DATA = 4;
    static constexpr int ERROR_POPULATING_DATA_STRUCTURES = 5; ///< Reserved: building cannot fail.

    /// Loads the files one after another, and returns at once.
    void LoadData();
    std::optional<QString> GetData(const QString& strKey) const override;
    QString GetVersion() const;
    /// The version behind its configured caption.
    QString VersionLine() const;

    /// The chain has ended, well or not. Nothing below may be used before it has ended well.
    bool _blnDataLoaded = false;
    int _intErrorType = ERROR_NONE;
    QString _strErrorMessage;

    std::unique_ptr<clsSoftStarts> _clsSoftStarts;
    std::unique_ptr<clsVariableTorqueDrives> _clsVariableTorqueDrives;
    std::unique_ptr<clsConstantTorqueDrives> _clsConstantTorqueDrives;
    std::unique_ptr<clsProcessDrives> _clsProcessDrives;
    std::optional<clsDistributorData> _clsDistributorData;

    /// Null for a code that is no product category.
    CategoryCatalogue* FindCategory(int category) const;

    // Choosing a product: controller_products.cpp

    static constexpr int PRODUCT_DATA_NONE = 0;
    static constexpr int PRODUCT_DATA_DISPLAY_TEXT = 1;
    static constexpr int PRODUCT_DATA_IMAGE_PATH = 2;

    MenuItems BuildProductMenu() const;
    /// `intProduct` is a category's code.
    QString GetProductData(int intProduct, int intData) const;

    /// Replaces the options dialog by an empty one that is not shown.
    void CreateOptions();
    /// Opens the dialog of a product tile. False, after a message box, if the name is no such
    /// tile's.
    bool DisplayOptions(const QString& strName);
    /// After "dialogOK": places the product, or goes on to a soft starter's second dialog.
    void HandleOptions(clsConfigurationArea& clsConfigArea, clsPartsList& clsPList);
    /// Shows the dialog of the placed product again.
    void RedisplayOptions();
    /// Forgets the configuration in progress.
    void ResetObjects();

    /// Shows the copy of a tile at a point of the container, from where it follows the pointer.
    void DisplayDragItem(Owned<mveMenuItem> mveDragItem, int intX, int intY);
    void RemoveDragItem() { _mveDragItem.reset(); }

    /// The model that the two selected codes name together, if they do.
    ModelCatalogue* SelectedModel() const;
    std::optional<ConfiguredProduct> SelectedProduct();

    /// Calls `use` with the catalogue whose dialog configures the selected model, and with the
    /// field below that holds its record. Does nothing unless there is a `SelectedModel`.
    template <class Use>
    void WithSelection(Use use)
    {
        if (const ModelCatalogue* model = SelectedModel())
            WithRecordOf(model->IsSoftStarter() ? _intSelectedProduct : _intSelectedCategory, use);
    }

    int _intOptionsState = OptionStates::OPTION_STATE_NONE;
    int _intSelectedCategory = Categories::CATEGORY_NONE;
    int _intSelectedProduct = Products::PRODUCT_NONE;
    std::optional<clsSoftStartSelections> _clsSoftStartSelections;
    std::optional<clsPellum05Selections> _clsPellum05Selections;
    std::optional<clsPellum15Selections> _clsPellum15Selections;
    std::optional<clsPellum25Selections> _clsPellum25Selections;
    std::optional<clsVariableTorqueDriveSelections> _clsVariableTorqueDriveSelections;
    std::optional<clsConstantTorqueDriveSelections> _clsConstantTorqueDriveSelections;
    std::optional<clsProcessDriveSelections> _clsProcessDriveSelections;
    /// Kept after OK and Cancel, for editing.
    Owned<clsOptionsDialog> _clsOptionsDialog;
    Owned<mveMenuItem> _mveDragItem;

    // Choosing accessories: controller_accessories.cpp

    static constexpr int ACCESSORY_STATE_NONE = 0;
    static constexpr int ACCESSORY_STATE_SELECT = 1; ///< Opened from the menu.
    static constexpr int ACCESSORY_STATE_REMOVE = 2; ///< Opened from a tile of the area.

    /// The categories still on offer for the placed product; there may be none.
    MenuItems BuildAccessoryMenu();
    /// False, after a message box, if the name is that of no known kind of accessory.
    bool DisplayAccessoryOptions(const QString& strName, int intState);
    /// After "dialogOK": hands the ticks to the workspace.
    void HandleAccessoryOptions(clsConfigurationArea& clsConfigArea, clsPartsList& clsPList);
    clsAccessoryCategory* GetAccessories(const QString& strName);
    /// At most four counted cards, of which at most one is a controller card.
    bool CheckOptionCardConfiguration(const clsAccessoryCategory& clsAC) const;

    int _intAccesoryState = ACCESSORY_STATE_NONE;
    Owned<clsAccessoryOptionsDialog> _clsAccessoryOptionsDialog;

    // The general dialogs: controller_dialogs.cpp

    // Each of these reports its result once its view has gone. Only one is shown at a time.
    void DisplayAboutDialog();
    void DisplayDisclaimer();
    void DisplayInstructions();
    void DisplayActivityAlertDialog();
    void DisplayConnectionDialog();
    void DisplayReset();
    void DisplayAddOperator();
    void DisplayWarning();
    void DisplayTwoButtonMessage(const QString& strMessage);

    // Each of these takes its own dialog away, if that is up, without a result.
    void RemoveAboutDialog();
    void RemoveDisclaimer();
    void RemoveInstructions();
    void RemoveActivityAlertDialog();
    void RemoveConnectionDialog();

    // These may stand over another dialog, and report nothing but `clsOverlayEvent`.
    void DisplayOneButtonMessage(const QString& strMessage);
    void DisplayQuoteWarning() { DisplayOneButtonMessage(Text("QuoteWarningDialogText")); }
    void DisplayLogInWarning() { DisplayOneButtonMessage(Text("LogInWarningDialogText")); }

    /// Opens the videos in the system browser, on the mobile profiles.
    void HandleActivity();
    void NavigateToLogoURL();

private:
    /// The stages are numbered as their errors are.
    enum LoadStage {
        LOAD_NONE,
        LOAD_CONFIG_DATA,
        LOAD_VERSION_DATA,
        LOAD_PRODUCT_DATA,
        LOAD_DISTRIBUTOR_DATA
    };

    void LoadAfter(LoadStage finished);
    void HandleLoadedData(const XmlDocument& document);
    void HandleIOErrors(const LoadEvent& event);
    void LoadProductData(const XmlDocument& xmlData);

    /// One row for each kind of options dialog that places a product.
    template <class Use>
    void WithRecordOf(int kind, Use use)
    {
        const auto row = [&](const auto& catalogue, auto& record) {
            if (catalogue.Code() == kind)
                use(catalogue, record);
        };
        row(_clsSoftStarts->_clsPellum05s, _clsPellum05Selections);
        row(_clsSoftStarts->_clsPellum15s, _clsPellum15Selections);
        row(_clsSoftStarts->_clsPellum25s, _clsPellum25Selections);
        row(*_clsVariableTorqueDrives, _clsVariableTorqueDriveSelections);
        row(*_clsConstantTorqueDrives, _clsConstantTorqueDriveSelections);
        row(*_clsProcessDrives, _clsProcessDriveSelections);
    }

    Owned<clsMenuItem> MakeTile(const QString& name, const QString& text,
                                const QString& image) const;
    bool RefuseTile();
    void OpenOptions(const Catalogue& catalogue);
    void PlaceProduct(clsConfigurationArea& area, clsPartsList& list);

    void CreateAccessoryOptions();
    void HandleAccessoryOptionsDialogOKButton();
    void CloseAccessoryOptions();

    struct DialogButton;
    template <class Dialog>
    Dialog& Open(Owned<View>& slot, const QString& header);
    void Present(Owned<View>& slot, std::initializer_list<DialogButton> buttons);
    template <class Event>
    DialogButton Answer(View& button, EventType<Event> result);
    template <class Event>
    DialogButton Answer(Button& button, EventType<Event> result, const char* labelKey);
    template <class Page, class Event>
    Page& DisplayTextPage(const char* headerKey, const QString& body, EventType<Event> closed);
    template <class Event>
    void DisplayQuestion(const QString& text, const char* okKey, EventType<Event> ok,
                         const char* cancelKey, EventType<Event> cancel);
    void DisplayCategoryInformation(const Catalogue& category);
    void DisplayConfigurationInformation();
    void DisplayStop() { DisplayOneButtonMessage(Text("StopDialogText")); }
    void DisplayConfigurationViolation()
    {
        DisplayOneButtonMessage(Text("ConfigurationViolationDialogText"));
    }

    QString _strConfigDataFile;
    QString _strProductDataFile;
    QString _strDistributorDataFile;
    QString _strVersionDataFile;
    View& _containerObject;
    Stage& _stage;
    SystemBrowser& _systemBrowser;

    XmlLoader _xmlLoader;
    LoadStage _intLoadType = LOAD_NONE;
    clsDemoData _clsDemoData{XmlDocument()};
    clsVersion _clsVersion{XmlDocument()};

    Owned<mveOptionsDialog> _mveOptionsDialog;
    Owned<mveAccessoryOptionsDialog> _mveAccessoryOptionsDialog;
    Owned<View> _mveResultDialog;
    Owned<View> _mveOneButtonGeneralDialog;
    Owned<View> _mveInformationPage;
};

} // namespace mirelta
