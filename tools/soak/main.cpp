/*
 * Parses the command line into one budget and hands it to the chosen kind of run, whose result
 * becomes the exit code. Two helpers for measuring memory and time stand beside it.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>

#include "soak/Soak.h"

namespace Soak {

long ResidentKiB(std::optional<pid_t> process) {
    if (!process) return 0;
    std::ifstream status("/proc/" + std::to_string(*process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The line reads like "VmRSS:   123456 kB": the label's six characters are cut, and `stol`
        // skips the blanks and stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Soak

int main(int argc, char** argv) try {
    CLI::App commandLine("Plays the game through oaken-drive for a long time, looking for what breaks it.",
                         "oaken-soak");
    commandLine.require_subcommand(1);
    Soak::Budget budget;
    // Separate counts let each subcommand keep its own default. The options hold references into
    // this map, which stay valid as later entries are added.
    std::map<CLI::App*, long> counts;
    const auto withBudget = [&](CLI::App* run, const char* what, long count) {
        counts[run] = count;
        run->add_option("--seed", budget.seed, "Makes the run repeatable")->capture_default_str();
        run->add_option("--count", counts[run], what)->capture_default_str();
        run->add_option("--minutes", budget.minutes, "Stops early after that long, with the figures so far");
        return run;
    };
    CLI::App* monkey =
        withBudget(commandLine.add_subcommand("monkey", "Random taps, drags, keys and failures"), "Actions", 1'000'000);
    CLI::App* levels =
        withBudget(commandLine.add_subcommand("levels", "Plays levels from a fresh install"), "Levels", 300);
    CLI::App* kills = withBudget(
        commandLine.add_subcommand("kills", "Kills the game where it trades, and at random moments"), "Kills", 500);
    kills->add_option("--at", budget.moments, "Kills only at these moments (the figures name them)");
    // Returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(commandLine, argc, argv);
    // Parsing has made sure of one subcommand, so there is a front to take, and `withBudget` has
    // put its key in the map.
    budget.count = counts.at(commandLine.get_subcommands().front());

    if (monkey->parsed()) return Soak::RunMonkey(budget);
    if (levels->parsed()) return Soak::RunLevels(budget);
    if (kills->parsed()) return Soak::RunKills(budget);
    return 2;
} catch (const std::exception& error) {
    std::cerr << "oaken-soak: " << error.what() << "\n";
    return 1;
}
