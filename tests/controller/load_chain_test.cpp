/*
 * Covers the loading of texts, version, products and distributor data. The text lookups are tried
 * on their own first; the chain as a whole is then run by constructing a LoadedController on a
 * copy of the assets. The order matters in those tests: the copy must exist before the Screen that
 * takes its folder, and files must be changed before the controller is constructed, as that is
 * when they are read.
 */
#include "support/assets_copy.h"
#include "support/loaded_controller.h"
#include "support/settings.h"

namespace mirelta::test {
namespace {

TEST(TextStore, TheFirstOfAKeyWinsAndMissingIsNotEmpty)
{
    // Holds the awkward entries side by side: one without a name, a repeated name and an empty
    // value. The escaped tag has to come back as plain markup.
    const clsDemoData store(XmlDocument::Parse(R"(<ProductConfigurator><DemoData>
        <Object><Value>nameless</Value></Object>
        <Object><Name>Key</Name><Value>&lt;b&gt;first</Value></Object>
        <Object><Name>Key</Name><Value>second</Value></Object>
        <Object><Name>Empty</Name><Value/></Object></DemoData></ProductConfigurator>)",
                                               {}));
    EXPECT_EQ(store.GetData("Key"), "<b>first");
    EXPECT_EQ(store.GetData("Empty"), "");
    EXPECT_EQ(store.GetData("key"), std::nullopt);
    // The entry without a name must not become reachable through an empty key.
    EXPECT_EQ(store.GetData(""), std::nullopt);
}

TEST(TextStore, AMissingKeywordMatchesNothing)
{
    Settings settings;
    EXPECT_TRUE(settings.NameHasKeyword("OptionCards", "OptionCardText"));
    // Stands for a key that is absent from the texts. Were it read as an empty string, it would be
    // contained in every name and equal to an empty one, so each of the checks below would come
    // out true.
    settings.changed["OptionCardText"] = std::nullopt;
    EXPECT_FALSE(settings.NameHasKeyword("OptionCards", "OptionCardText"));
    EXPECT_FALSE(settings.HasKeyword("Option Cards", "OptionCardText"));
    EXPECT_FALSE(settings.IsKeyword("", "OptionCardText"));
}

TEST(LoadChain, EachProfileReadsItsOwnVersion)
{
    const AssetsCopy assets;
    assets.Set("VersionNumber", "from texts");
    // The root's name and namespace are arbitrary on purpose. The unrelated pair in front shows
    // that the bundle version is found by its key and is not simply the first string.
    assets.Write("application.xml",
                 R"(<any xmlns="urn:x"><versionNumber>from descriptor</versionNumber>
        <dict><key>Other</key><string>no</string><key>CFBundleVersion</key><string>from bundle</string></dict></any>)");
    Screen screen({1280, 800}, assets.Folder());
    for (const auto& [profile, version] : {std::pair{Profiles::PROFILE_ANDROID, "from descriptor"},
                                           {Profiles::PROFILE_IOS, "from bundle"},
                                           {Profiles::PROFILE_NONE, "from texts"},
                                           {Profiles::PROFILE_WEB, "from texts"},
                                           {Profiles::PROFILE_VEXMOOR, "from texts"}}) {
        const LoadedController loaded(screen, profile);
        EXPECT_EQ(loaded.controller._intErrorType, clsController::ERROR_NONE);
        EXPECT_EQ(loaded.controller.GetVersion(), version);
        EXPECT_EQ(loaded.controller._clsSoftStarts->_strDisplayText, "Soft Start");
        // No distributor file was named, and that is no error.
        EXPECT_FALSE(loaded.controller._clsDistributorData);
    }
}

TEST(LoadChain, AFailingStageEndsItAndNamesTheFile)
{
    const std::pair<QString, int> stages[] = {
        {"Data.xml", clsController::ERROR_LOADING_CONFIG_DATA},
        {"application.xml", clsController::ERROR_LOADING_VERSION_DATA},
        {PRODUCT_FILE, clsController::ERROR_LOADING_PRODUCT_DATA},
        {"distributor.xml", clsController::ERROR_LOADING_DISTRIBUTOR_DATA},
    };
    // The failing file is the only one touched, so the stages before it succeed and the error code
    // tells where the chain stopped.
    for (const auto& [file, error] : stages) {
        const AssetsCopy assets;
        Screen screen({1280, 800}, assets.Folder());
        assets.Write(file, "<Root>\n<Open></Root>");
        for (const QString& named : {file + ", line 2", "Cannot load " + file}) {
            const LoadedController loaded(screen, Profiles::PROFILE_ANDROID, "distributor.xml");
            EXPECT_EQ(loaded.controller._intErrorType, error);
            EXPECT_THAT(loaded.controller._strErrorMessage, HasText(named));
            // The drives exist only when the distributor stage is the one that fails, since it
            // comes after the products.
            EXPECT_EQ(loaded.controller._clsProcessDrives != nullptr,
                      error == clsController::ERROR_LOADING_DISTRIBUTOR_DATA);
            assets.Folder().remove(file);
        }
    }
}

TEST(LoadChain, TheWebProfileNeedsNoDescriptorAndReadsADistributorFile)
{
    const AssetsCopy assets;
    // The web profile takes its version from the texts, so a missing descriptor must not stop the
    // chain.
    assets.Remove("application.xml");
    assets.Write("distributor.xml",
                 "<Any><Product><Catalog>A</Catalog><SKU>7</SKU></Product></Any>");
    Screen screen({1280, 800}, assets.Folder());
    const LoadedController loaded(screen, Profiles::PROFILE_WEB, "distributor.xml");
    EXPECT_EQ(
        loaded.controller._clsDistributorData.value().FindDistributorData("A").value()._strSKU,
        "7");
}

} // namespace
} // namespace mirelta::test
