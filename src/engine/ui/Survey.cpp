/*
 * Reads the interface from one list of placed graphics: which texts are drawn, and at which pixel
 * a tap would reach a control. ReachableControls takes the list from Collect once and hands it to
 * FindPixel, which raycasts trial points against it, and to TextsWithin, which gathers the labels
 * on the receiver. WhereToTap picks from that result by path. Nothing is kept between calls, so a
 * pixel is good for the layout it was found in.
 */
#include "engine/ui/Survey.h"

#include <fmt/format.h>

#include "engine/system/Screen.h"
#include "engine/ui/Text.h"

namespace Engine::Ui {
namespace {

using Graphics = std::vector<PlacedGraphic>;

constexpr float faintestAlpha = 1.0f / 255;
/// The fractions of a rectangle at which a finger is tried, the centre first.
constexpr float probes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

bool IsDrawn(const PlacedGraphic& placed) {
    const Placement& placement = placed.placement;
    // A label's rectangle may have no extent, so an empty overlap still counts.
    const Vec2 overlap = placement.Bounds().Intersect(placement.clip).Size();
    const bool collapsed = glm::determinant(glm::mat2(placement.transform)) == 0;
    return placement.alpha * placed.graphic->color.a >= faintestAlpha && !collapsed && overlap.x >= 0 && overlap.y >= 0;
}

std::vector<std::string> TextsWithin(const Graphics& graphics, const Object* root) {
    std::vector<std::string> texts;
    for (const PlacedGraphic& placed : graphics) {
        const auto* label = dynamic_cast<const Text*>(placed.graphic);
        if (!label || label->text.empty() || (root && !label->Owner().IsWithin(*root))) continue;
        if (IsDrawn(placed)) texts.push_back(label->PlainText());
    }
    return texts;
}

// Tries up to 49 points, the middle row first, so a control that is partly covered can still be
// found at a free spot.
std::optional<Vec2> FindPixel(const Graphics& graphics, const Placement& placement, const Object& receiver) {
    const Box area = placement.Bounds().Intersect(placement.clip);
    if (area.IsEmpty()) return std::nullopt;
    for (float y : probes) {
        for (float x : probes) {
            // Rounded before the test and taken back through ToCanvas, so that the pixel returned
            // is the very one that was tried.
            const Vec2 pixel = glm::round(Screen::ToPixels(area.min + area.Size() * Vec2(x, y)));
            if (TapReceiver(Raycast(graphics, Screen::ToCanvas(pixel))) == &receiver) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> DrawnTexts() {
    return TextsWithin(Collect(), nullptr);
}

std::vector<ReachableControl> ReachableControls() {
    const Graphics graphics = Collect();
    std::vector<ReachableControl> found;
    for (const auto& [graphic, placement] : graphics) {
        const Object* receiver = graphic->raycastTarget ? TapReceiver(&graphic->Owner()) : nullptr;
        Control* control = receiver ? receiver->Get<Control>() : nullptr;
        const auto isThis = [&](const ReachableControl& other) { return other.control.Get() == control; };
        // A control joins the list once a pixel is found, so when its first graphic is covered, a
        // later graphic with the same receiver still gets its turn.
        if (!control || std::ranges::any_of(found, isThis)) continue;
        if (const auto pixel = FindPixel(graphics, placement, *receiver)) {
            found.push_back({control, fmt::to_string(fmt::join(TextsWithin(graphics, receiver), " ")), *pixel});
        }
    }
    return found;
}

Vec2 WhereToTap(std::string_view path) {
    std::vector<ReachableControl> controls = ReachableControls();
    // Of two controls with the same path the enabled one now comes first; within both groups the
    // order stays back to front.
    std::ranges::stable_partition(controls, [](const auto& reachable) { return reachable.control->IsInteractable(); });
    std::vector<std::string> others;
    for (const ReachableControl& reachable : controls) {
        if (reachable.control->Path() == path) return reachable.pixel;
        others.push_back(reachable.control->Path());
    }
    throw std::runtime_error(fmt::format("No finger can reach {}; in reach are [{}]", path, fmt::join(others, ", ")));
}

}  // namespace Engine::Ui
