#include "drive/Sight.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "engine/ui/Survey.h"
#include "level/board/GameManager.h"
#include "level/states/StateManager.h"

using namespace Engine;

namespace {

/// The current full screen's name, or "Loading".
std::string CurrentScreen() {
    const std::string name = StateManager::IsInstanceValid() ? StateManager::I().CurrentStateName() : "";
    return name.empty() ? "Loading" : name;
}

/// The open popups' names, bottom first.
Json OpenPopups() {
    Json names = Json::array();
    if (!StateManager::IsInstanceValid()) return names;
    for (const auto& popup : StateManager::I().ShowingPopups()) names.push_back(popup->Owner().name);
    return names;
}

/// A pixel at which a tap picks the toy, as far from its visible edge as can be found; none while it is buried.
std::optional<Vec2> TapPoint(const GameManager& game, GameManager::Toy toy) {
    if (game.IsHeld(toy) || !toy->Owner().IsActive()) return std::nullopt;
    const Vec3 position = toy->Owner().Position();
    const Vec2 centre = game.CameraMain->WorldToScreen(position);
    const float unit = game.CameraMain->WorldToScreen(position + Right).x - centre.x;
    const auto picks = [&](Vec2 pixel) {
        return Box{Vec2(0), Screen::Size()}.Contains(pixel) && game.GetClickedObject(glm::round(pixel)) == toy;
    };

    // A spiral from the middle. The margin allows for the toy's moving between the finger's touch and its lift.
    constexpr int samples = 48;
    constexpr float goldenAngle = 2.39996f;
    const float margin = 0.1f * unit;
    const Vec2 around[] = {{margin, 0}, {-margin, 0}, {0, margin}, {0, -margin}};
    for (int i = 0; i < samples; ++i) {
        const float radius = 0.9f * unit * std::sqrt(float(i) / samples);
        const Vec2 pixel = glm::round(centre + radius * Vec2(std::cos(i * goldenAngle), std::sin(i * goldenAngle)));
        if (picks(pixel) && std::ranges::all_of(around, [&](Vec2 offset) { return picks(pixel + offset); }))
            return pixel;
    }
    return std::nullopt;
}

/// The level's unmatched objects, each {type, model, held, x, y}.
Json LevelObjects() {
    Json objects = Json::array();
    if (!GameManager::IsInstanceValid()) return objects;
    const GameManager& game = GameManager::I();
    for (const auto& toy : game.DragableObjects()) {
        const std::optional<Vec2> pixel = TapPoint(game, toy);
        const glm::ivec2 point = FlipY(pixel.value_or(Vec2(0)));
        objects.push_back({{"type", toy->Index()},
                           {"model", toy->Owner().name},
                           {"held", game.IsHeld(toy)},
                           {"x", pixel ? Json(point.x) : Json()},
                           {"y", pixel ? Json(point.y) : Json()}});
    }
    return objects;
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
