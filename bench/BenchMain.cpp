#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>

// Every benchmark program answers --help and --version as the game's other programs do, and passes the library's own
// options (--benchmark_filter=REGEX, --benchmark_repetitions=N, ...) on to it.
int main(int argc, char** argv) {
    CLI::App commandLine(OAKEN_BENCH_ABOUT, OAKEN_BENCH_NAME);
    commandLine.set_version_flag("--version", OAKEN_BENCH_NAME " " OAKEN_VERSION);
    commandLine.allow_extras();
    commandLine.footer(
        "Google Benchmark's options pass through, such as --benchmark_filter=REGEX and "
        "--benchmark_format=json; --benchmark_list_tests=true lists the benchmarks.");
    CLI11_PARSE(commandLine, argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
