/*
 * Ties the command line to the fields of GameOptions. AddTo only registers the options; CLI11
 * fills the fields in later, while it parses, and --size goes through ParseSize on the way.
 */
#include "app/GameOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <sstream>

namespace {

// Accepts the whole text or nothing: "540x960" gives {540, 960}. "540x960px" fails because text is
// left after the second number, and "50x960" fails because clamping lifts 50 to 100, so the size
// no longer equals its clamped self.
glm::ivec2 ParseSize(const std::string& text) {
    constexpr int shortestSide = 100;
    constexpr int longestSide = 8192;
    glm::ivec2 size{0};
    char times = 0;
    std::istringstream stream(text);
    stream >> size.x >> times >> size.y;
    if (stream && stream.eof() && times == 'x' && size == glm::clamp(size, shortestSide, longestSide)) return size;
    throw CLI::ValidationError("--size",
                               fmt::format("expected WIDTHxHEIGHT, each {} to {}", shortestSide, longestSide));
}

}  // namespace

// CLI11 keeps references to these fields and the lambda keeps `this`, so the object must stay
// alive and in place until parsing is over.
void GameOptions::AddTo(CLI::App& commandLine) {
    const auto setSize = [this](const std::string& text) { size = ParseSize(text); };
    commandLine.set_version_flag("--version", commandLine.get_name() + " " + Engine::Device::AppVersion());
    commandLine
        .add_option("--data", dataFolder,
                    "Where progress is kept; otherwise $XDG_DATA_HOME/oaken-drift or ~/.local/share/oaken-drift")
        ->type_name("DIR");
    commandLine.add_option("--cloud", cloudUrl, "An oaken-cloud server, in place of the built-in one")
        ->type_name("URL");
    commandLine.add_option("--device", device.uniqueId, "This device's id; otherwise one kept in the data folder")
        ->type_name("ID");
    commandLine.add_option("--scene", firstScene, "The scene to start in, such as gallery")->type_name("NAME");
    commandLine.add_option("--seed", seed, "Makes chance repeatable")->type_name("N");
    // Without --size the callback does not run and `size` stays empty, which is how a chosen size
    // is told from none.
    commandLine
        .add_option_function<std::string>("--size", setSize,
                                          "The picture's size, as in 540x960; otherwise 9:16, as large as suits the "
                                          "display")
        ->type_name("WxH");
    commandLine.add_flag("--qa", device.qa, "Unlocks the testers' tools");
}
