/*
 * Fills the slots with pooled toys of the newest pack and sets them rocking, with the studio
 * camera switched on just while the popup is open. Entry spawns and scales, exit undoes it and
 * returns the toys to the pool. OK leads on to the Clear popup.
 */
#include "screens/newpack/StateNewPack.h"

#include "engine/physics/RigidBody.h"
#include "level/packs/NewPackController.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/common/GPoolManager.h"
#include "theme/toys/Toys.h"

using namespace Engine;

namespace {

constexpr Vec3 originScale = Theme::ToyScale;
constexpr Vec3 facingCamera{90, 180, 0};
constexpr float shownSlotScale = 1.15f;
constexpr float swingDegrees = 20;
/// From the middle to one side.
constexpr float swingTime = 1;

}  // namespace

void StateNewPack::OnEnter(bool isAnim) {
    ShowContent();
    CameraPreview->SetActive(true);
    PreviewObjects = Templates::LoadAll("Packs/" + NewPackController::NewestPackName());
    // Toys and slots are matched one to one; if the counts differ, no toy is shown at all.
    if (PreviewObjects.size() == NewObjectsParent.size()) {
        for (std::size_t i = 0; i < PreviewObjects.size(); ++i) Exhibit(PreviewObjects[i], NewObjectsParent[i]);
    }
    ScaleSlots(shownSlotScale);
    AudioSystem::playEffect("Achievement 2", 1);
    GameState::OnEnter(isAnim);
}

void StateNewPack::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    CameraPreview->SetActive(false);
    FadeContentOut();
    ScaleSlots(1);
    // The list is emptied as it is walked, so a second exit cannot despawn the same toys again.
    // The scale is put back first, because the pool may hand the toy out elsewhere.
    for (const auto& toy : std::exchange(ShowingObjects, {})) {
        toy->localScale = originScale;
        GPoolManager::I().Despawn(toy);
    }
}

void StateNewPack::Exhibit(const Template& source, Object& slot) {
    Object& toy = GPoolManager::I().Spawn(source);
    // Without this a toy with a body would fall out of its slot.
    if (auto* body = toy.Get<RigidBody>()) body->useGravity = false;
    toy.SetParent(slot);
    // Position, scale and rotation are local, so they are set after the toy has its slot as
    // parent.
    toy.localPosition = Vec3(0);
    toy.localScale = originScale;
    toy.SetLocalEuler(facingCamera);
    // Comes after the rotation is set, because the swing takes the toy's present rotation as its
    // rest.
    PlayAnimtion(toy, 0);
    ShowingObjects.emplace_back(toy);
}

void StateNewPack::ScaleSlots(float scale) {
    for (const auto& slot : NewObjectsParent) slot->SetScale(scale);
}

void StateNewPack::PlayAnimtion(Object& toy, float) {
    Log::Info("PlayAnimation");
    const auto turn = [&toy, rest = toy.localRotation](float degrees) {
        // Each angle is applied to the stored rest rotation and not to the last frame's, so the
        // endless swing does not drift.
        toy.localRotation = rest * FromEuler({0, 0, degrees});
    };
    Tweens::Value(toy, 0, swingDegrees, swingTime, turn).OnComplete([&toy, turn] {
        // The first tween goes from 0 to 20 degrees in 1 s; this one covers the 40 degrees to the
        // other side in 2 s, at the same average speed, and then runs back and forth.
        Tweens::Value(toy, swingDegrees, -swingDegrees, 2 * swingTime, turn).Looped(Tween::Forever, Tween::Loop::Yoyo);
    });
}

void StateNewPack::OnOKClicked() {
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("Clear");
}
