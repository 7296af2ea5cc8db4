/*
 * Builds the new toys popup. The toys are world objects, so they stand in a separate studio whose
 * camera renders into an image laid over the cards. Positions are worked out in canvas units and
 * divided by the magnification for the world, which keeps every toy in line with its card.
 */
#include "engine/ui/CameraImage.h"
#include "screens/common/LightEffect.h"
#include "screens/newpack/StateNewPack.h"
#include "theme/Flourish.h"

using namespace Engine;
using Theme::Widget;

namespace {

/// Far out of the main camera's sight.
constexpr Vec3 studioPosition{500, 0, 0};
constexpr float pictureSize = 840;
constexpr float cardSize = 390;
// Cards reach 208 + 195 = 403 units from the middle, inside the picture's half of 420, with a gap
// of 26 between neighbours.
constexpr float cardOffset = 208;
/// Canvas units to a unit of the world, where the toys stand.
constexpr float magnification = 165;
constexpr float fieldOfView = 16;

Camera& AddCamera(Object& studio) {
    Object& eye = studio.AddChild("Camera");
    // Sets the distance at which the field of view spans exactly the picture: 840 / 165 is about
    // 5.09 world units, and half of that over tan(8°) puts the camera about 18.1 units back.
    // Changing the angle alone keeps the toys aligned.
    eye.localPosition.z = -pictureSize / magnification / 2 / std::tan(glm::radians(fieldOfView / 2));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.pictureSize = Vec2(pictureSize);
    return camera;
}

/// Four cards, and over them the picture of a studio in which a slot stands in line with each.
void AddShowcase(StateNewPack& pack, Widget stage) {
    constexpr std::array<Vec2, 4> corners{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
    Object& studio = Scene::Create("PackStudio");
    studio.SetPosition(studioPosition);
    for (const Vec2 corner : corners) {
        const Vec2 at = corner * cardOffset;
        const Widget card = stage.Card(cardSize, cardSize).At(at.x, at.y);
        card.Rays(cardSize, Theme::Teal.main.WithAlpha(0.6f));
        card.Badge("NEW", Theme::Red).Sized(130, 68).Pinned(Align::TopLeft, 48, -22).Rotated(14);
        Object& slot = studio.AddChild("Slot");
        slot.localPosition = Vec3(at / magnification, 0);
        // StateNewPack pairs toys with slots by index, so the order of the corners decides which
        // card a toy gets.
        pack.NewObjectsParent.emplace_back(slot);
    }
    Camera& camera = AddCamera(studio);
    // StateNewPack switches the camera through this handle from its Start on, so it must be set
    // here.
    pack.CameraPreview = camera.Owner();
    stage.Group("Preview").Stretched()->Add<CameraImage>(camera);
}

}  // namespace

void LayOutNewPack(Object& root) {
    auto& pack = root.Add<StateNewPack>();
    auto& fanfare = root.Add<Theme::Fanfare>();
    const auto popup = pack.LayOutPopup("New Toys!", {.hue = Theme::Orange, .framed = false});

    const Widget stage = popup.Group("Stage").Sized(pictureSize, pictureSize);
    stage.Rays(1700);
    AddShowcase(pack, stage);
    LightEffect::Scatter(stage, 7, 470, 110);
    fanfare.Pop(stage, 0);

    popup.Label("Find them in the next levels!", 54);
    popup.Button("OK", Theme::Green, &StateNewPack::OnOKClicked);
    // The stage's rays are far wider than the stage, so the ribbon is raised above them.
    popup.Part("Ribbon")->BringToFront();
    fanfare.Confetti(root, 0.15f);
}
