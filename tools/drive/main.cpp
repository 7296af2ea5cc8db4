/*
 * Reads commands line by line from standard input and writes one line of answer for each. The
 * options are parsed first, then the screen and the simulated clock are set and standard output is
 * taken over, and only then is the Driver built that Serve feeds until the input ends.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "drive/Driver.h"
#include "engine/core/WallClock.h"
#include "engine/system/Screen.h"

using namespace Engine;

namespace {

/// Keeps standard output for the answers: whatever a library prints there goes to standard error.
std::FILE* TakeStandardOutput() {
    // The copy must exist before dup2 points the original descriptor at standard error. If
    // standard output is closed, dup returns -1, fdopen fails and the throw follows.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    if (!answers) throw std::runtime_error("Standard output is closed");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

DateTime StartingTime(const std::string& text) {
    if (text.empty()) return WallClock::UtcNow();
    if (const auto moment = DateTime::ParseIso(text)) return *moment;
    throw std::runtime_error("--now: expected a time such as 2024-03-10T12:00:00Z");
}

void Serve(Driver& driver, std::FILE* answers) {
    for (std::string line; std::getline(std::cin, line);) {
        // Without indentation an answer stays on one line; bytes that are not valid UTF-8 are
        // replaced, where dump would otherwise throw.
        fmt::print(answers, "{}\n", driver.Answer(line).dump(-1, ' ', false, Json::error_handler_t::replace));
        // Output to a pipe is buffered, and a caller that waits for this answer before its next
        // command would wait forever.
        std::fflush(answers);
    }
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    GameOptions options{.repeatable = true};
    std::string now;
    float notch = 0;
    CLI::App commandLine("Plays Oaken Drift without a window, by JSON commands on standard input.", "oaken-drive");
    options.AddTo(commandLine);
    commandLine.get_option("--data")->required()->description("Where progress is kept");
    commandLine.get_option("--size")->description("The picture's size; otherwise 540x960");
    commandLine.add_option("--now", now, "The wall clock at the start, as in 2024-03-10T12:00:00Z")->type_name("TIME");
    commandLine.add_option("--notch", notch, "Pixels, up to 400, that a notch takes from the top")
        ->type_name("PIXELS")
        ->check(CLI::Range(0, 400).description(""));
    commandLine.add_option("--language", options.device.language, "The device's language")
        ->type_name("CODE")
        ->capture_default_str();
    commandLine.add_option("--region", options.device.region, "The device's region")
        ->type_name("CODE")
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    auto screen = Screen::Metrics::OfSize(options.size.value_or(Screen::Metrics{}.size));
    screen.unsafe.top = notch;
    Screen::Set(screen);
    WallClock::Simulate(StartingTime(now));

    // Comes after the parsing, so that the text of --help still goes to the real standard output.
    std::FILE* answers = TakeStandardOutput();
    Driver driver(options);
    Serve(driver, answers);
    return 0;
} catch (const std::exception& error) {
    // Not fmt::print, which throws when standard error is a file on a full disk, and so would end in an abort.
    std::fprintf(stderr, "oaken-drive: %s\n", error.what());
    return 1;
}
