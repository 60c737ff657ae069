// From the input to the painted frame, in the whole app. The goal for each is 16 ms, unless it says
// otherwise. An argument is how many times the shipped catalogue is loaded.

#include "bench/large_catalogue.h"
#include "support/app.h"
#include "support/assets_copy.h"

#include <benchmark/benchmark.h>

#include <QGraphicsScene>

#include <ctime>

namespace mirelta::test {
namespace {

struct LargeApp {
    explicit LargeApp(const benchmark::State& state)
    {
        assets.Write(PRODUCT_FILE, LargeCatalogue(state.range()));
        app.Start();
    }

    AssetsCopy assets;
    App app{{.assets = assets.Folder()}};
};

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("times")->Arg(1)->Arg(10);
}

/// The floor: every pixel of a window that shows nothing.
void EmptyWindowFrame(benchmark::State& state)
{
    Screen screen;
    for ([[maybe_unused]] auto iteration : state) {
        screen.root.scene()->update();
        Settle();
    }
}
BENCHMARK(EmptyWindowFrame)->UseRealTime();

/// The top group of the largest dialog, with the new preview picture.
void OptionChange(benchmark::State& state)
{
    LargeApp large(state);
    large.app.Tap("ConstantTorqueDrives");
    std::array<View*, 2> radios{&large.app.screen->Get("optKendro60"),
                                &large.app.screen->Get("optHelpMeChoose")};
    for ([[maybe_unused]] auto iteration : state) {
        large.app.Tap(*radios[0]);
        std::swap(radios[0], radios[1]);
    }
}
BENCHMARK(OptionChange)->Apply(Sizes)->UseRealTime();

/// Goal: 50 ms, the blur included.
void TileToDialog(benchmark::State& state)
{
    LargeApp large(state);
    for ([[maybe_unused]] auto iteration : state) {
        large.app.Tap("ConstantTorqueDrives");
        state.PauseTiming();
        large.app.Tap("_btnCancel");
        state.ResumeTiming();
    }
}
BENCHMARK(TileToDialog)->Apply(Sizes)->UseRealTime();

/// Over 500 rows, by more than a row in each frame.
void GridScrollFrame(benchmark::State& state)
{
    LargeApp large(state);
    Screen& screen = *large.app.screen;
    large.app.Configure("Kendro70");
    auto& grid = screen.Get<DataGrid<PartsRow>>();
    grid.SetRows(PartsRows(500, grid.Data().front()));
    grid.Body().SetScrollOffset(10'000);

    screen.Press({900, 500});
    qreal step = 60;
    for ([[maybe_unused]] auto iteration : state) {
        screen.Move({900, 500 + (step = -step)});
        Settle();
    }
    screen.Release({900, 500});
}
BENCHMARK(GridScrollFrame)->Apply(Sizes)->UseRealTime();

/// Over 30 tiles. Frames come from a timer, so this is processor time without the waiting.
void FlingFrame(benchmark::State& state)
{
    LargeApp large(state);
    Screen& screen = *large.app.screen;
    MenuItems tiles;
    for (int index = 0; index < 30; ++index)
        tiles.push_back(MakeOwned<clsMenuItem>(
            "tile", "Soft Start", "images/BaseImages/soft_start.jpg", screen.root, true));
    auto& strip = screen.root.Part<mveScrollingMenu>("strip", screen.Get<mveScrollingMenu>().pos());
    const auto menu =
        MakeOwned<clsScrollingMenu>(strip, std::move(tiles), Profiles::PROFILE_ANDROID);
    menu->LoadMenu();
    Settle();
    menu->DrawMenu();

    qint64 now = 0;
    screen.stage.SetClock([&now] { return now; });
    screen.Press({1000, 200});
    screen.Move({990, 200});
    screen.Move({800, 200});
    EXPECT_TRUE(WaitUntil([&] { return screen.Get<CachedViewport>().IsCached(); }));
    screen.Move({600, 200});
    now += 30;
    screen.Release({600, 200});

    for ([[maybe_unused]] auto iteration : state) {
        const std::clock_t start = std::clock();
        const qreal before = strip._mveMenuItems.x();
        now += 4;
        EXPECT_TRUE(WaitUntil([&] { return strip._mveMenuItems.x() != before; }));
        Settle();
        state.SetIterationTime(double(std::clock() - start) / CLOCKS_PER_SEC);
    }
}
BENCHMARK(FlingFrame)->Apply(Sizes)->UseManualTime()->Iterations(100);

} // namespace
} // namespace mirelta::test
