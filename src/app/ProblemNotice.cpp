/*
 * Draws a plain banner on a canvas of its own, made of a filled rectangle and two labels. The
 * whole banner is the button, and a tap destroys the root with everything under it.
 */
#include "app/ProblemNotice.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr int topmostOrder = 100'000;
constexpr float bannerHeight = 380;
constexpr Color bannerColor = Color::Hex(0xB3342E);

// The label fills the banner less the insets, and long text wraps.
void AddLabel(Object& banner, std::string text, float size, Insets insets) {
    Object& object = banner.AddChild("Label");
    object.Stretch(insets);
    Text& label = object.Add<Text>();
    label.text = std::move(text);
    label.style = {.size = size, .wrap = true};
}

}  // namespace

// It uses no art, so that it can be shown whatever else is wrong.
void ShowProblemNotice(const std::string& message) {
    Object& root = Scene::Create("Problem");
    root.MarkAsSystem();
    root.Add<Canvas>(topmostOrder);

    Object& banner = root.AddChild("Close");
    banner.rect = {Align::TopLeft, Align::TopRight, Align::Top, {0, bannerHeight}};
    Image& fill = banner.Add<Image>();
    fill.color = bannerColor;
    fill.raycastTarget = true;
    // `root` is itself a reference, so the capture refers to the scene's object, not to a local
    // that is gone when this function returns.
    banner.Add<Button>().onClick.Bind([&root] { root.Destroy(); });

    AddLabel(banner, message, 44, {50, 70, 50, 90});
    // Of the banner's 380 units of height, the insets leave 55 to this hint and 220 to the
    // message, with 10 between them.
    AddLabel(banner, "Tap to close", 34, {50, bannerHeight - 80, 50, 25});
}
