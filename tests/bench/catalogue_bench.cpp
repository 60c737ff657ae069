#include "bench/large_catalogue.h"
#include "catalogue/categories.h"
#include "support/settings.h"

#include <benchmark/benchmark.h>

namespace mirelta::test {
namespace {

/// Goal: 16 ms for the shipped file, and at most twelve times that for ten times the data.
void ParseAndBuildCatalogue(benchmark::State& state)
{
    const Settings settings;
    const QByteArray xml = LargeCatalogue(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        const XmlDocument document = XmlDocument::Parse(xml, {});
        const clsSoftStarts softStarts(document.Root().All("SoftStart"), settings);
        const clsVariableTorqueDrives variableTorque(document.Root().All("Drives/VariableTorque"));
        const clsConstantTorqueDrives constantTorque(document.Root().All("Drives/ConstantTorque"));
        const clsProcessDrives process(document.Root().All("Drives/Process"));
    }
}
BENCHMARK(ParseAndBuildCatalogue)->ArgName("times")->Arg(1)->Arg(10);

} // namespace
} // namespace mirelta::test
