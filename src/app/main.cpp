#include <CLI/CLI.hpp>
#include <cstdio>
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
    // Not fmt::print, which throws when standard error is a file on a full disk, and so would end in an abort.
    std::fprintf(stderr, "oaken-drift: %s\n", error.what());
    return 1;
}
