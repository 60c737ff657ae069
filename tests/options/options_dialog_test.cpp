/*
 * Holds the options dialog against the product file. OpenDialog opens a dialog and taps through
 * its paths, while FollowFile and NumberInFile work out the expected product straight from the
 * XML. CheckKind brings both together for one kind of product and then reopens the dialog with the
 * last choices to see that they are restored. The remaining tests cover the soft start category,
 * saved values that no longer exist, and hand-made data with a dead end.
 */
#include "options/dialog_placement.h"
#include "options/options_dialog.h"
#include "support/catalogues.h"
#include "support/screen.h"

namespace mirelta::test {
namespace {

// Opens a dialog on the given screen and keeps it open for its own lifetime. The screen is held by
// reference and must outlive it.
struct OpenDialog {
    OpenDialog(Screen& on, const AppSettings& settings, const Catalogue& catalogue,
               const Choices* restored = nullptr)
        : screen(on), dialog(MakeOwned<clsOptionsDialog>(*view, settings, on.root))
    {
        // The order counts: choices can be restored only once the options exist, and the view is
        // centred after drawing has settled its layout.
        dialog->AddOptions(catalogue);
        if (restored)
            dialog->RestoreChoices(*restored);
        dialog->DrawDialog();
        CentreOnStage(*view, screen.stage, Centring::KeepTopVisible);
    }

    // Labels a user could pick in a group at this moment. A group that isn't drawn gives an empty
    // list, which the walk takes as nothing to choose.
    QStringList Entries(std::size_t group) const
    {
        const clsGroupBox& box = *dialog->_aryControls[group];
        QStringList entries;
        for (const RadioButton* radio : box.Controls<RadioButton>())
            entries << radio->Label();
        for (const ComboBox* combo : box.Controls<ComboBox>())
            entries << combo->Items();
        return box._blnDrawn ? entries : QStringList();
    }

    // The index refers to the list from Entries. Once a group has a drop-down, the label is picked
    // there, so the index fits only if a group doesn't mix both kinds of control.
    void Choose(std::size_t group, qsizetype entry)
    {
        const clsGroupBox& box = *dialog->_aryControls[group];
        if (const auto combos = box.Controls<ComboBox>(); !combos.empty())
            screen.Pick(*combos.front(), Entries(group)[entry]);
        else
            screen.Tap(*box.Controls<RadioButton>()[entry]);
    }

    /// Taps through every path, and calls `visit` with the labels tapped, by box name.
    void ForEachPath(const std::function<void(const QMap<QString, QString>&)>& visit,
                     QMap<QString, QString> path = {}, std::size_t group = 0)
    {
        if (group == dialog->_aryControls.size()) {
            visit(path);
            return;
        }
        // Read anew at each step, because the taps made in earlier groups decide what this one
        // offers.
        const QStringList entries = Entries(group);
        // A hidden group adds no label, and the walk carries on with the next group instead of
        // ending there.
        if (entries.isEmpty())
            ForEachPath(visit, path, group + 1);
        for (qsizetype entry = 0; entry < entries.size(); ++entry) {
            Choose(group, entry);
            path[dialog->_aryControls[group]->name] = entries[entry];
            ForEachPath(visit, path, group + 1);
        }
    }

    // Checks the layout of the drawn groups from top to bottom: each begins strictly below the one
    // before, encloses its controls and has the same width as the rest. Hidden groups are passed
    // over.
    void ExpectGroupsApart()
    {
        qreal bottom = 0;
        QSet<qreal> widths;
        for (const auto& box : dialog->_aryControls) {
            if (!box->_blnDrawn)
                continue;
            const QRectF frame = screen.Get(box->name, view.get()).StageRect();
            EXPECT_GT(frame.top(), bottom) << qPrintable(box->name);
            for (const View* control : box->Controls<View>())
                EXPECT_TRUE(frame.contains(control->StageRect()))
                    << qPrintable(control->objectName());
            bottom = frame.bottom();
            widths << frame.width();
        }
        // Exactly one width in the set; a dialog without a single drawn group would fail here too.
        EXPECT_EQ(widths.size(), 1);
        EXPECT_LT(bottom, view->_mveSeperator.StageRect().top());
        // 800 is the height of the stage. Centring keeps the top visible, so a dialog that grew
        // too tall would run out at the bottom.
        EXPECT_LE(view->StageRect().bottom(), 800);
    }

    Screen& screen;
    // Declared before the dialog because members are initialised in this order and the dialog is
    // built on the view.
    Owned<mveOptionsDialog> view = MakeOwned<mveOptionsDialog>();
    Owned<clsOptionsDialog> dialog;
};

/// Follows the tapped labels through the product file itself, with none of the catalogue's code.
/// Returns the ID at the end, and moves `owner` down to the element that lists the products.
QString FollowFile(XmlElement node, const QMap<QString, QString>& path, XmlElement& owner)
{
    // Exchange clears the flag before each round, so another round follows only if this one
    // stepped down. The walk ends at the first node where no tapped label matches.
    for (bool descended = true; std::exchange(descended, false);) {
        // Overwritten on the way down, so the innermost element with product information wins.
        if (node.First("ProductInformation"))
            owner = node;
        for (const XmlElement& wrapper : node.Children()) {
            for (const XmlElement& item : wrapper.Children()) {
                // The file says Standalone where the dialog shows "No"; likewise the box for
                // PowerRating goes by the name of the power range. The two are translated here so
                // that labels and elements can be compared.
                const QString value =
                    item.Text("Value") == "Standalone" ? "No" : item.Text("Value");
                const QString box =
                    item.Name() == "PowerRating" ? "gbxPowerRange" : "gbx" + item.Name();
                // The first match wins. The loops run on over the children of the old node, and
                // the flag keeps a later match from replacing the result.
                if (!descended && path.contains(box) && path[box] == value) {
                    node = item;
                    descended = true;
                }
            }
        }
    }
    return node.Text("ID");
}

// Works in two steps when the path has a selection type: first find the model, then follow the
// same labels again from that model's element. Without one, the given element is followed
// directly.
QString NumberInFile(XmlElement source, const QMap<QString, QString>& path)
{
    XmlElement owner;
    if (QString model = path["gbxSelectionType"]; !model.isEmpty()) {
        // The guided branch ends in an ID that names the model, and from here on it is treated
        // like a model the user named.
        if (model == "Help me choose")
            model = FollowFile(source.First("HelpMeChoose"), path, owner);
        // Element names have no spaces, so "Kendro 40" is looked up as Kendro40.
        source = source.First(model.remove(' ').toStdString());
    }
    const QString id = FollowFile(source, path, owner);
    for (const XmlElement& product : owner.All("ProductInformation/Product")) {
        if (product.Text("ID") == id)
            return product.Text("Catalog");
    }
    // A word instead of an empty result, so that a path missing from the file shows up clearly in
    // the failed comparison.
    return "none";
}

// Runs the full comparison for one source, which may be a single model or a category; the element
// is the path of its node in the product file.
template <class Source>
void CheckKind(Catalogues& all, const Source& source, const char* element)
{
    Screen screen;
    Choices last;
    QString lastNumber;
    QString lastTexts;
    {
        // Lives in its own block so that this dialog is gone before the second one opens.
        // Otherwise the texts compared later would include both.
        OpenDialog open(screen, all.settings, source);
        screen.Shoot("options-" + QString(element).section('/', -1));
        int paths = 0;
        open.ForEachPath([&](const QMap<QString, QString>& path) {
            ++paths;
            lastNumber = open.dialog->GetSelections<Source>().value()._strCatalog;
            EXPECT_EQ(lastNumber, NumberInFile(all.document.Root().First(element), path));
            EXPECT_TRUE(open.view->_btnOK.isEnabled());
            open.ExpectGroupsApart();
        });
        // Makes sure that the walk really went through the dialog and didn't end after a handful
        // of paths.
        EXPECT_GT(paths, 50);
        // Read while the dialog still stands on the final path, so the choices, the texts and the
        // number belong together.
        last = open.dialog->GetOptions<Source>().ToChoices();
        lastTexts = screen.Texts();
    }

    OpenDialog restored(screen, all.settings, source, &last);
    const auto record = restored.dialog->GetSelections<Source>().value();
    EXPECT_EQ(record._strCatalog, lastNumber);
    // Closes the circle: the record made from the restored dialog must turn back into the very
    // choices it was opened with.
    EXPECT_TRUE(Source::Selections::Options(record)->ToChoices() == last);
    // Lines are compared without regard to order, since only their content has to survive the
    // restoring.
    EXPECT_THAT(screen.Texts().split('\n'),
                testing::UnorderedElementsAreArray(lastTexts.split('\n')));
    restored.ExpectGroupsApart();
}

class OptionsDialog : public testing::Test {
protected:
    Catalogues all;
};

// Every path that a shipped dialog offers ends in the file's entry, and the last one restores.

TEST_F(OptionsDialog, Pellum05)
{
    CheckKind(all, all.softStarts._clsPellum05s, "SoftStart/Pellum05");
}

TEST_F(OptionsDialog, Pellum15)
{
    CheckKind(all, all.softStarts._clsPellum15s, "SoftStart/Pellum15");
}

TEST_F(OptionsDialog, Pellum25)
{
    CheckKind(all, all.softStarts._clsPellum25s, "SoftStart/Pellum25");
}

TEST_F(OptionsDialog, VariableTorque)
{
    CheckKind(all, all.variableTorque, "Drives/VariableTorque");
}

TEST_F(OptionsDialog, ConstantTorque)
{
    CheckKind(all, all.constantTorque, "Drives/ConstantTorque");
}

TEST_F(OptionsDialog, Process)
{
    CheckKind(all, all.process, "Drives/Process");
}

TEST_F(OptionsDialog, SoftStartCategory)
{
    Screen screen;
    OpenDialog open(screen, all.settings, all.softStarts);
    screen.Shoot("options-SoftStart");
    EXPECT_EQ(open.view->Size(), QSizeF(672, 497));
    EXPECT_EQ(open.view->lblHeaderText.Text(), "Soft Start Options");

    open.ForEachPath([&](QMap<QString, QString> path) {
        // The file calls this question InputPhase and the dialog's box PowerSupplyPhase, so the
        // answer is copied under the name FollowFile looks for. That is why the path is taken by
        // value.
        path["gbxInputPhase"] = path["gbxPowerSupplyPhase"];
        XmlElement unused;
        // The power range is asked only when the user wants help, so its presence tells whether
        // the model comes from the file or was named directly.
        const QString expected =
            path.contains("gbxPowerRange")
                ? FollowFile(all.document.Root().First("SoftStart/ProductSelection"), path, unused)
                : path["gbxSelectionType"];
        const int product =
            open.dialog->GetSoftStartSelections().value()._clsSoftStartOptions->_intProduct;
        EXPECT_EQ(all.softStarts.FindModel(product)->_strDisplayText, expected);
        open.ExpectGroupsApart();
    });

    // Naming a model only hides the questions.
    const Choices before = open.dialog->ReadChoices();
    screen.Tap("optPellum15");
    EXPECT_FALSE(screen.Find("gbxPowerRange"));
    screen.Tap("optHelpMeChoose");
    // Hiding the questions must not lose their answers: once help is chosen again, the same
    // choices are read back.
    EXPECT_TRUE(open.dialog->ReadChoices() == before);
}

TEST_F(OptionsDialog, AValueThatIsGoneLeavesTheFirstEntry)
{
    Screen screen;
    // Mixes values that still exist with ones that don't. "460 V" and "Heavy duty" are kept, while
    // the unknown ones give way to the first entries, "3-Phase" and "HP". The description was
    // saved empty and is filled in from the current data.
    const Choices saved = clsProcessDriveOptions("Kendro 70", "", "460 V", "", "gone", "",
                                                 "Heavy duty", "", "kw", "", "", "", "", "", "", "")
                              .ToChoices();
    const OpenDialog open(screen, all.settings, all.process, &saved);
    const clsProcessDriveOptions options = open.dialog->GetProcessDriveOptions();
    EXPECT_EQ(
        (QStringList{options._strInputVoltage, options._strInputVoltageDescription,
                     options._strInputPhase, options._strApplication, options._strMotorPower}),
        (QStringList{"460 V", "Input Voltage", "3-Phase", "Heavy duty", "HP"}));
}

TEST(OptionsDialogOnOddData, OpensOnOptionsAndTurnsOKOffWhileNothingResolves)
{
    const QByteArray network =
        Node("Functionality", "Network", Node("Option", "Book", Id("Forty")));
    // Small product file with two voltages. The first leads through an extra network option to the
    // model Forty and its product KD40; the second has nothing beneath it.
    Catalogues all(DriveFile(
        "ConstantTorque",
        Element("HelpMeChoose",
                DriveBranch(Node("PowerRating", "1", Node("HeatSink", "Plate", network))) +
                    Node("InputVoltage", "dead end")) +
            Element("Kendro40", Element("DisplayText", "Forty") + Product("1", "KD40") +
                                    DriveBranch(Node("PowerRating", "1", Id("1"))))));
    Screen screen;
    OpenDialog open(screen, all.settings, all.constantTorque);
    Listeners listeners;
    int confirmed = 0;
    listeners.On(open.view->_btnOK, PointerEvent::CLICK, [&] { ++confirmed; });
    EXPECT_TRUE(screen.Find("optBook"));
    EXPECT_EQ(open.dialog->GetConstantTorqueDriveSelections().value()._strCatalog, "KD40");

    // Moves to the dead end. The tap on OK must then go unheard, no product is returned, and the
    // picture falls back to the one for unknown products.
    open.Choose(1, 1);
    Settle();
    screen.Tap("_btnOK");
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(open.dialog->GetConstantTorqueDriveSelections());
    EXPECT_EQ(open.view->_bmpPrimaryImage.GetPicture().image,
              QImage(ShippedAssets().filePath(all.settings.Text("UnknownImagePath"))));
    screen.Shoot("options-unresolved");

    // Back on the first voltage the product resolves again, and OK has to work once more without
    // reopening the dialog.
    open.Choose(1, 0);
    screen.Tap("_btnOK");
    EXPECT_EQ(confirmed, 1);

    // The made-up file has no soft starters at all. Both dialogs must still open, with OK turned
    // off.
    const OpenDialog noProduct(screen, all.settings, all.softStarts._clsPellum05s);
    EXPECT_FALSE(noProduct.view->_btnOK.isEnabled());
    const OpenDialog noModel(screen, all.settings, all.softStarts);
    EXPECT_FALSE(noModel.view->_btnOK.isEnabled());
}

} // namespace
} // namespace mirelta::test
