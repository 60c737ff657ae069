/*
 * Tests how accessory tiles are placed, loaded, drawn and removed in the configuration area.
 * `Area` builds the area on a screen and writes each event it sends into `heard`, so that a test
 * can compare the whole sequence. A test ticks categories with `HandleAccessories`, runs a load
 * through `Load`, and then looks at the lines, tiles and messages on screen.
 */
#include "support/screen.h"
#include "support/settings.h"
#include "workspace/configuration_area.h"
#include "workspace/fixtures.h"

namespace mirelta::test {
namespace {

struct Area {
    explicit Area(int profile = Profiles::PROFILE_ANDROID) : settings(profile)
    {
        // Drawing is left to the listener: the lines that the tests look for appear only after
        // this event has been handled.
        listeners.On(*area, clsConfigurationAreaLoadEvent::LOADED, [this] {
            heard << "loaded";
            area->DrawSelector();
            area->DrawAccessory();
        });
        listeners.On(*area, clsConfigurationAreaLoadEvent::FAILED, [this] { heard << "failed"; });
        listeners.On(*area, clsConfigurationAreaItemOptionsEvent::ITEM_OPTIONS,
                     [this] { heard << "edit"; });
        listeners.On(
            *area, clsConfigurationAreaItemRemoveEvent::ITEM_REMOVE,
            [this](const clsConfigurationAreaItemRemoveEvent& event) { heard << event._strName; });
        area->AddProduct(Drive("KD"));
    }

    // Forgets earlier events first, so the result holds only what came from this load or from one
    // still running.
    QStringList Load()
    {
        heard.clear();
        area->LoadAccessory();
        Settle();
        return heard;
    }

    // The order of these members matters: the area is built from the panel, the settings and the
    // screen, and the listeners go before the area does.
    Screen screen;
    Settings settings;
    mveConfigurationArea& panel = screen.root.Part<mveConfigurationArea>("panel", {});
    Owned<clsConfigurationArea> area =
        MakeOwned<clsConfigurationArea>(panel, settings, screen.root);
    Listeners listeners;
    QStringList heard;
};

TEST(ConfigurationArea, EachProfileHasItsSlots)
{
    // The four numbers of a line are its two ends, so the first case runs from (525, 319.5) to
    // (385, 268). A category without a slot must give an empty line.
    const struct {
        int profile;
        const char* category;
        QLineF line;
    } cases[] = {
        {Profiles::PROFILE_ANDROID, "Keypads", {525, 319.5, 385, 268}},
        {Profiles::PROFILE_ANDROID, "Configuration Tools", {525, 208, 385, 208}},
        {Profiles::PROFILE_ANDROID, "Mounting for Option Cards", {525, 83, 385, 148}},
        {Profiles::PROFILE_ANDROID, "Power Connectors", {125, 83, 265, 148}},
        {Profiles::PROFILE_ANDROID, "I/O Adapters", {125, 319.5, 265, 268}},
        {Profiles::PROFILE_ANDROID, "Anything else", {}},
        {Profiles::PROFILE_IOS, "Keypads", {423.75, 319.5, 317.5, 268}},
        {Profiles::PROFILE_WEB, "Mounting", {87.5, 85.2, 190, 123.85}},
    };
    for (const auto& each : cases) {
        // A fresh area for each case keeps the line it draws the only one on screen.
        Area a(each.profile);
        a.area->HandleAccessories(Ticked(each.category, {"x"}));
        a.Load();
        EXPECT_EQ(a.screen.Get<Line>().Segment(), each.line) << each.category;
    }
}

TEST(ConfigurationArea, TilesGoByTheirWholeName)
{
    Area a;
    // Without any accessory a load reports neither success nor failure.
    EXPECT_TRUE(a.Load().isEmpty());
    EXPECT_TRUE(a.area->HandleAccessories(Ticked("Mounting for Keypads", {"x"})));
    // `Mounting` is also the start of the longer name above, yet must count as new. Only the
    // repeat is turned down, as is an empty category that was never there.
    EXPECT_TRUE(a.area->HandleAccessories(Ticked("Mounting", {"x"})));
    EXPECT_FALSE(a.area->HandleAccessories(Ticked("Mounting", {"x"})));
    EXPECT_FALSE(a.area->HandleAccessories(Ticked("Mounting Kits", {})));
    // This load has not settled when the next one starts, and still just one `loaded` may be
    // heard.
    a.area->LoadAccessory();
    EXPECT_EQ(a.Load(), QStringList{"loaded"});
    EXPECT_EQ(a.Load(), QStringList{"loaded"});
    EXPECT_EQ(a.screen.All<Line>().size(), 2);

    // A category without accessories takes its tile away, and the line must go with it at once,
    // without another load.
    a.area->HandleAccessories(Ticked("Mounting for Keypads", {}));
    EXPECT_EQ(a.screen.All<Line>().size(), 1);
    // Nothing has cleared `heard` since the last load, so its `loaded` comes before the events of
    // the two taps.
    a.screen.Tap("_btnMinus");
    a.screen.Tap("_btnEdit");
    EXPECT_EQ(a.heard, (QStringList{"loaded", "Mounting", "edit"}));
}

TEST(ConfigurationArea, AChainStopsAtAMissingPictureAndBearsLosingItsTiles)
{
    Area a;
    a.area->HandleAccessories(Ticked("Keypads", {"x"}, "missing.png"));
    // This picture exists, but the failure of the one before it must keep the load from ending in
    // `loaded`.
    a.area->HandleAccessories(Ticked("Mounting", {"x"}));
    EXPECT_EQ(a.Load(), QStringList{"failed"});

    a.area->LoadAccessory();
    // Takes a tile away while its load is under way; the reset further down does the same to all
    // of them.
    a.area->ClearAccessory("Keypads");
    Settle();
    a.area->LoadItem();
    a.area->LoadAccessory();
    a.area->Reset();
    Settle();
    // The `failed` is left from the load above, and all the calls since then may add only one
    // `loaded`.
    EXPECT_EQ(a.heard, (QStringList{"failed", "loaded"}));
    EXPECT_THAT(a.screen.Messages(), testing::ElementsAre(HasText("clsConfigurationItem - ")));
    EXPECT_FALSE(a.screen.Find<mveConfigurationItem>());
}

} // namespace
} // namespace mirelta::test
