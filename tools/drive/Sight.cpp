#include "drive/Sight.h"

#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "engine/ui/Survey.h"

using namespace Engine;

namespace {

/// The current full screen's name, or "Loading".
std::string CurrentScreen() {
    return "Loading";
}

/// The open popups' names, bottom first.
Json OpenPopups() {
    return Json::array();
}

/// The level's unmatched objects, each {type, model, held, x, y}.
Json LevelObjects() {
    return Json::array();
}

Json Buttons() {
    Json buttons = Json::array();
    for (const auto& [control, text, pixel] : Ui::ReachableControls()) {
        const glm::ivec2 point = FlipY(pixel);
        buttons.push_back({{"name", control->Path()},
                           {"text", text},
                           {"enabled", control->IsInteractable()},
                           {"x", point.x},
                           {"y", point.y}});
    }
    return buttons;
}

}  // namespace

Json Sight() {
    Json sight;
    sight["scene"] = Scene::Name();
    sight["screen"] = CurrentScreen();
    sight["popups"] = OpenPopups();
    sight["texts"] = Ui::DrawnTexts();
    sight["buttons"] = Buttons();
    sight["objects"] = LevelObjects();
    sight["clipboard"] = Device::Clipboard();
    return sight;
}

Vec2 FlipY(Vec2 pixel) {
    return {pixel.x, Screen::Size().y - pixel.y};
}
