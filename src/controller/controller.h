#pragma once

#include "catalogue/categories.h"
#include "catalogue/distributor_data.h"
#include "controller/dialog_events.h"
#include "controller/text_store.h"
#include "platform/core/loader.h"
#include "platform/ui/view.h"
#include "theme/overlay_event.h"

namespace mirelta {

class Button;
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

    // These take such a dialog away without a result.
    void RemoveAboutDialog() { _mveResultDialog.reset(); }
    void RemoveDisclaimer() { _mveResultDialog.reset(); }
    void RemoveInstructions() { _mveResultDialog.reset(); }
    void RemoveActivityAlertDialog() { _mveResultDialog.reset(); }
    void RemoveConnectionDialog() { _mveResultDialog.reset(); }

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

    Owned<View> _mveResultDialog;
    Owned<View> _mveOneButtonGeneralDialog;
    Owned<View> _mveInformationPage;
};

} // namespace mirelta
