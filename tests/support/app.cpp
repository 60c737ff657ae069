#include "support/app.h"

#include "theme/message_box.h"

namespace mirelta::test {

namespace {

template <class Tile>
QStringList NamesOf(const std::vector<Tile*>& tiles)
{
    QStringList names;
    for (const View* tile : tiles)
        names << tile->objectName();
    return names;
}

} // namespace

App::App() : App(Setup{}) {}

App::App(Setup chosen) : setup(std::move(chosen))
{
    Start();
}

App::~App() = default;

void App::Launch()
{
    // The shell was built on the stage of the old screen, so it has to go before `emplace`
    // destroys that screen.
    _shell.reset();
    screen.emplace(setup.size, setup.assets, setup.input);
    // The cast gives both branches the common base type, without which the conditional would not
    // compile.
    MailComposer& mail = setup.realDrafts ? static_cast<MailComposer&>(drafts) : composer;
    _shell.emplace(screen->stage,
                   Services{storage, browser, screenSaver, saveDialog, mail, webEngine,
                            reachability, secureStore},
                   ShellOptions{setup.enableCpq, setup.enableSendInfo, std::chrono::milliseconds(1),
                                std::chrono::milliseconds(0)});
}

void App::Start()
{
    Launch();
    // A message box ends the wait too, so a start that fails with a message does not use up the
    // whole time limit.
    ASSERT_TRUE(WaitUntil([this] { return IsOnMainScreen() || screen->Find<clsMessageBox>(); }));
    Settle();
}

void App::Restart()
{
    // The exit has to come first: `Start` destroys the shell, and with it the state to be saved.
    screen->stage.Exit();
    Start();
}

void App::Tap(const QString& name)
{
    Tap(screen->Get(name));
}

void App::Tap(View& view)
{
    screen->Tap(view);
    Settle();
}

void App::Choose(const QString& label)
{
    // Looks only inside the open dialog, at toggles first and then at drop-down lists, and takes
    // the first match. An unknown label fails the test but does not stop it.
    View& dialog = screen->Get<GroupDialogView>();
    for (Toggle* toggle : screen->All<Toggle>(&dialog)) {
        if (toggle->Label() == label)
            return Tap(*toggle);
    }
    for (ComboBox* combo : screen->All<ComboBox>(&dialog)) {
        if (combo->Items().contains(label))
            return screen->Pick(*combo, label);
    }
    ADD_FAILURE() << "The dialog does not offer " << qPrintable(label);
}

void App::Configure(const QString& model, const QStringList& picks)
{
    const bool softStarter = model.startsWith("Pellum");
    if (softStarter)
        Tap("SoftStart");
    else if (model == "Kendro70")
        Tap("ProcessDrives");
    else
        Tap(model == "Kendro20" || model == "Kendro50" ? "VariableTorqueDrives"
                                                       : "ConstantTorqueDrives");
    Tap("opt" + model);
    // Soft starters need one more OK between the model and the picks. `Configure("Kendro50", {"460
    // V"})` taps VariableTorqueDrives, optKendro50, the label and a single OK.
    if (softStarter)
        Tap("_btnOK");
    for (const QString& pick : picks)
        Choose(pick);
    Tap("_btnOK");
}

void App::Tick(const QStringList& labels)
{
    if (labels.isEmpty())
        Tap(*screen->All<CheckBox>(&screen->Get<GroupDialogView>()).at(0));
    for (const QString& label : labels)
        Choose(label);
    Tap("_btnOK");
}

void App::AddAccessory(const QString& tile, const QStringList& labels)
{
    Tap(screen->Get<mveMenuItem>(tile));
    Tick(labels);
}

void App::AddOperator()
{
    Tap("_btnAddOperator");
    Tap("_btnOK");
}

const PartsRows& App::Rows()
{
    return screen->Get<DataGrid<PartsRow>>().Data();
}

QStringList App::Order()
{
    QStringList order;
    for (const PartsRow& row : Rows()) {
        // Child rows are left out. A parent row with number NA-KP-210 and quantity 3 becomes
        // "NA-KP-210*3".
        if (row.IsParent())
            order << ExtractCatalogNumber(row.Catalog) + '*' + row.QuantityText();
    }
    return order;
}

QStringList App::MenuTiles()
{
    return NamesOf(screen->All<mveMenuItem>());
}

QStringList App::AreaTiles()
{
    return NamesOf(screen->All<mveConfigurationItem>());
}

void App::WriteSavedFile(const QByteArray& bytes) const
{
    WriteFile(storage.PathOf(clsMainAndroid::SAVED_DATA_FILE), bytes);
}

} // namespace mirelta::test
