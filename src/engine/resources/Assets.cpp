/*
 * Finds and reads the files that ship with the program. Each look-up by name passes through
 * Locate, which turns a relative path into a full one or refuses it. Reading text, parsing JSON
 * and the settings build on that in turn. Settings are parsed at the first request and kept until
 * the program ends.
 */
#include "engine/resources/Assets.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/JsonRead.h"
#include "engine/core/TextForms.h"
#include "engine/system/Files.h"

namespace fs = std::filesystem;

namespace Engine::Assets {
namespace {

// For a program in /opt/game/bin the root lies under /opt/game/share. ProgramFolder must not end
// in a slash, or parent_path would strip only that.
const fs::path& Root() {
    static const fs::path root = Files::ProgramFolder().parent_path() / "share/oaken-drift";
    return root;
}

/// Names can come from remote configuration, so none may climb out of the root.
std::optional<fs::path> Locate(std::string_view path) {
    const fs::path relative(path);
    // Joining an absolute path to the root would replace the root altogether. Any ".." is refused,
    // even in "a/../b", which would stay inside.
    const bool escapes = relative.has_root_path() || std::ranges::count(relative, fs::path("..")) > 0;
    // The system ends a name at the first NUL, so it would look up a shorter name than the one
    // given.
    if (escapes || path.find('\0') != path.npos) return std::nullopt;
    std::error_code ignored;
    // With an error code passed, a path that cannot be examined counts as missing instead of
    // throwing.
    if (!fs::exists(Root() / relative, ignored)) return std::nullopt;
    return Root() / relative;
}

}  // namespace

// Also true for a folder.
bool Exists(std::string_view path) {
    return Locate(path).has_value();
}

fs::path Path(std::string_view path) {
    if (const auto found = Locate(path)) return *found;
    throw std::runtime_error(fmt::format("The asset \"{}\" is missing from {}", path, Root().string()));
}

std::string ReadText(std::string_view path) {
    return Files::Read(Path(path)).value();
}

Json ReadJson(std::string_view path) {
    try {
        // Only JSON errors are reworded below; a missing file keeps the message from Path.
        return Json::parse(ReadText(path));
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("The asset \"{}\" is damaged: {}", path, error.what()));
    }
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an end iterator here, not an exception, so the loop
    // does not run.
    for (const auto& entry : fs::directory_iterator(Locate(folder).value_or(""), ignored)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    // Directories are read in no fixed order. This one is by character, so "Button10.wav" comes
    // before "Button2.wav".
    std::ranges::sort(names);
    return names;
}

const Json& Setting(std::string_view dottedPath) {
    // If reading throws, the static stays unset and the next call tries again.
    static const Json settings = ReadJson("settings.json");
    const Json* value = &settings;
    // Steps down one level per key: "ads.appKey" visits "ads", then "appKey" within it. The
    // address is kept, so Member must return a reference that lasts.
    for (const std::string& key : TextForms::Split(dottedPath, '.')) value = &JsonRead::Member(*value, key);
    return *value;
}

std::string SettingText(std::string_view dottedPath) {
    return JsonRead::AsString(Setting(dottedPath)).value_or("");
}

}  // namespace Engine::Assets
