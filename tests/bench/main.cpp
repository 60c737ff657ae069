/*
 * Lets the benchmark library take its own flags first, then runs the registered benchmarks inside
 * one test environment.
 */
#include "support/environment.h"

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    const mirelta::test::Environment environment(argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
