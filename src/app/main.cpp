#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/Game.h"
#include "engine/system/MainLoop.h"
#include "engine/system/Window.h"

int main(int argc, char** argv) try {
    GameOptions options{.seed = std::random_device()(), .audible = true};
    CLI::App commandLine("Oaken Drift: find the pairs in a pile of toys.", "oaken-drift");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    Engine::Window window(options.size);
    options.device = Engine::Window::WithLocale(options.device);
    Game game(options);
    game.Launch();
    Engine::RunMainLoop(game.App(), window);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "oaken-drift: {}\n", error.what());
    return 1;
}
