// Pictures of the toys to judge them by: the full pile at rest, and contact sheets of every toy in pack order.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <span>

#include "engine/resources/Assets.h"

#include "engine/render/Renderer.h"
#include "engine/resources/Png.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "engine/system/Surface.h"
#include "support/PileScene.h"
#include "theme/toys/Toys.h"

namespace {

using namespace Engine;

// The limit passed to PourUntilAtRest. Reaching it doesn't stop the run: the pile is photographed
// as it is, with a note on stderr, and the exit code stays 0.
constexpr float longestSettling = 20;

/// A page of the sheet, seen from straight above.
constexpr glm::ivec2 sheetGrid{12, 8};
// Shares the grid's 3:2 ratio, so the height worked out from the rows also leaves room for the
// columns. Change both together.
constexpr glm::ivec2 sheetPixels{1800, 1200};
constexpr float sheetCell = 1.9f;
constexpr Color sheetBackground = Color::Hex(0x3F6699);

// Draws whatever the current scene holds, so the caller sets up the surface and scene first. Only
// the path goes to stdout; complaints go to stderr.
void Photograph(const std::filesystem::path& file) {
    Renderer renderer(Renderer::Purpose::Stills);
    renderer.DrawFrame();
    SavePng(renderer.Read(), file);
    fmt::print("{}\n", file.string());
}

void PhotographPile(const std::filesystem::path& file, std::uint64_t seed) {
    const Surface surface;
    PileScene scene(seed);
    if (!scene.PourUntilAtRest(longestSettling)) fmt::print(stderr, "The pile is still moving\n");
    Photograph(file);
}

std::vector<Template> EveryToy() {
    std::vector<Template> toys;
    const Json packs = Assets::ReadJson("Packs/packs.json");
    for (const auto& [pack, names] : packs.items()) {
        for (Template& toy : Templates::LoadAll("Packs/" + pack)) toys.push_back(std::move(toy));
    }
    return toys;
}

/// Lays out one page of toys flat on a grid, upright as a player sees them, and photographs it.
void PhotographPage(std::span<const Template> toys, const std::filesystem::path& file) {
    // Fits 8 rows plus 0.6 of a cell as margin into a vertical view of 60 degrees, 30 to each side
    // of the axis: 8.6 * 1.9 / (2 * 0.577) is about 14.15.
    const float height = (float(sheetGrid.y) + 0.6f) * sheetCell / (2 * std::tan(glm::radians(30.0f)));
    auto& camera = Scene::Create("Camera").Add<Camera>();
    camera.Owner().localPosition = {0, height, 0};
    camera.Owner().SetEuler({90, 0, 0});
    camera.background = sheetBackground;
    for (std::size_t i = 0; i < toys.size(); ++i) {
        const glm::ivec2 cell{int(i) % sheetGrid.x, int(i) / sheetGrid.x};
        Object& toy = toys[i].Instantiate();
        // Centres the grid on the origin, with the first row at the largest z. Toy 13 is in column
        // 1, row 1, so x = (1 - 5.5) * 1.9 = -8.55 and z = (3.5 - 1) * 1.9 = 4.75.
        toy.localPosition = {(float(cell.x) - float(sheetGrid.x - 1) / 2) * sheetCell, 0,
                             (float(sheetGrid.y - 1) / 2 - float(cell.y)) * sheetCell};
        toy.SetEuler({0, 180, 0});
    }
    App::Current().Step();
    Photograph(file);
    // All pages share one App, so the camera and toys must go before the next page puts its own in
    // the same places.
    for (const auto& root : Scene::Roots()) root->Destroy();
    App::Current().Step();
}

void PhotographSheets(const std::filesystem::path& stem) {
    const Surface surface;
    App app;
    Screen::Set(Screen::Metrics::OfSize(sheetPixels));
    Theme::RegisterToys();
    const std::vector<Template> toys = EveryToy();
    const std::size_t perPage = std::size_t(sheetGrid.x) * sheetGrid.y;
    for (std::size_t first = 0, page = 1; first < toys.size(); first += perPage, ++page) {
        // The last page may be short: 200 toys make pages of 96, 96 and 8. Without the min,
        // subspan would reach past the end. No toys means no file.
        const auto onPage = std::span(toys).subspan(first, std::min(perPage, toys.size() - first));
        PhotographPage(onPage, stem.string() + "-" + std::to_string(page) + ".png");
    }
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Draws the pile and the toys, to look at after changing them.", "oaken-pictures");
    commandLine.set_version_flag("--version", "oaken-pictures " + Device::AppVersion());
    // Exactly one subcommand, so just one of the two branches below runs.
    commandLine.require_subcommand(1);
    std::string file = "pile.png";
    std::uint64_t seed = 1;
    auto* pile = commandLine.add_subcommand("pile", "The 84-toy pile at rest on a 540 x 960 screen");
    pile->add_option("file", file, "Where the PNG goes")->type_name("FILE")->capture_default_str();
    pile->add_option("--seed", seed, "Which pile")->type_name("N")->capture_default_str();
    std::string stem = "toys";
    auto* sheet = commandLine.add_subcommand("sheet", "Every toy of every pack, a page of 96 at a time");
    sheet->add_option("stem", stem, "The pages go to STEM-1.png, STEM-2.png, ...")
        ->type_name("STEM")
        ->capture_default_str();
    // Returns from main on --help, --version or bad arguments, before anything is drawn.
    CLI11_PARSE(commandLine, argc, argv);

    if (pile->parsed()) PhotographPile(file, seed);
    if (sheet->parsed()) PhotographSheets(stem);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
