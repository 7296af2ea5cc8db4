/*
 * Takes a toy from a tap, or from a hint, through the holder to a match. HandleTouch picks the
 * toy, AddObjectToHolder checks it, and Hold gives it a slot and looks for its twin. A pair leaves
 * the lists at once, but flies for 0.2 seconds and merges for another 0.2, so the lists run ahead
 * of the picture. Match then leads to the end of the level or to a possible ad break, while a toy
 * without a twin leads to the check for a full holder.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/system/Input.h"
#include "level/board/GameManager.h"
#include "level/hud/ComboBar.h"
#include "level/hud/StateGame.h"
#include "level/qa/CheatManager.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/audio/VibrateManager.h"
#include "screens/common/GPoolManager.h"
#include "screens/ending/StateTimeUp.h"

using namespace Engine;

namespace {

constexpr float touchReach = 20;
constexpr float fingerRadius = 0.3f;
constexpr LayerMask layerMask = LayerMask(1) << DragableObject::layer;

constexpr float hintHeight = 2;
constexpr float hintRiseTime = 0.3f;
constexpr Vec3 slotOffset = 0.3f * Up + 0.1f * Forward;
constexpr float arrivalTime = 0.2f;
constexpr float mergeTime = 0.2f;

bool Contains(const GameManager::Toys& toys, GameManager::Toy toy) {
    return std::ranges::find(toys, toy) != toys.end();
}

bool IsFingerOnInterface() {
    return Ui::Raycast(Ui::PointerPosition()) != nullptr;
}

}  // namespace

void GameManager::HandleTouch() {
    // A touch that begins on a button is the button's, wherever it ends.
    if (Input::PointerDown()) _mouseState = !IsFingerOnInterface();
    if (!_mouseState) return Select(nullptr);

    // The toy is chosen afresh while the finger moves, so a tap takes the one under the finger
    // when it lifts, not the one first touched. Sliding onto the interface leaves none.
    const Toy target = IsFingerOnInterface() ? nullptr : GetClickedObject(Input::PointerPosition());
    if (Input::PointerHeld()) return Select(target);

    _mouseState = false;
    Select(nullptr);
    // The finger may have lifted some time ago, while touch was off.
    if (!target || !Input::PointerUp()) return;
    HideHand();
    AddObjectToHolder(target, false, true);
}

void GameManager::Select(Toy toy) {
    const Toy before = std::exchange(currentSelectedDragableObject, toy);
    if (before == toy) return;
    // A toy that has meanwhile been held or matched is moved by the holder, so it must not be told
    // to settle back into the pile.
    if (before && Contains(dragableObjects, before) && !IsHeld(before)) before->OnDeselected();
    if (toy) toy->OnSelected(false);
}

GameManager::Toy GameManager::GetClickedObject(Vec2 pixel) const {
    const auto pickable = [this](const BoxCollider& collider) {
        // A matched pair stays on screen for 0.4 s but has left the board, so it must not be picked.
        const Toy toy = collider.Owner().Get<DragableObject>();
        return Contains(dragableObjects, toy) && !IsHeld(toy) ? toy : nullptr;
    };
    // A ray that hits a toy settles the matter, even if that toy may not be picked. The sphere of
    // radius 0.3 on the table serves only taps that hit none.
    if (const auto hit = Physics::Raycast(CameraMain->ScreenToRay(pixel), touchReach, layerMask)) {
        return pickable(hit->collider);
    }
    const Vec3 onTable = CameraMain->ScreenToWorld({pixel, CameraMain->Owner().Position().y});
    const auto nearby = Physics::OverlapSphere(onTable, fingerRadius, layerMask);
    return nearby.empty() ? nullptr : pickable(nearby.front());
}

bool GameManager::IsHeld(Toy toy) const {
    return Contains(holdObjects, toy);
}

GameManager::Toys GameManager::Check(int index) const {
    Toys same = holdObjects;
    std::erase_if(same, [index](const Toy& toy) { return toy->Index() != index; });
    return same;
}

bool GameManager::CheckFull() const {
    const auto isPaired = [this](const Toy& toy) { return Check(toy->Index()).size() == 2; };
    // Seven different toys in seven slots are full; a pair among them would mean a slot is about
    // to be freed.
    return holdObjects.size() == ObjectHolders.size() && std::ranges::none_of(holdObjects, isPaired);
}

void GameManager::AddObjectToHolder(Toy toy, bool isHint, bool vibrate) {
    // Hold repeats none of these tests, so a new way into the holder should come through here.
    if (!Contains(dragableObjects, toy) || IsHeld(toy) || CheckFull()) return;
    if (!isHint) return Hold(toy, false, vibrate);
    toy->OnSelected(true);
    hintedObjects.push_back(toy);
    // During the rise of 0.3 seconds the toy is listed in hintedObjects and not yet in
    // holdObjects, so IsHeld is still false for it.
    Tweens::MoveY(toy->Owner(), hintHeight, hintRiseTime).OnComplete([=, this] { Hold(toy, true, vibrate); });
}

void GameManager::Hold(Toy toy, bool isHint, bool vibrate) {
    if (vibrate) {
        VibrateManager::I().Haptic(Device::Haptic::LightImpact);
        AudioSystem::playEffect("Short_Whoosh_1", 0.5f);
    }
    std::erase(hintedObjects, toy);
    holdObjects.push_back(toy);
    // Sorting before the search for a twin gives both toys of a pair neighbouring slots to fly to,
    // although the pair is removed from the list just below.
    OganizeHoldObjects();
    const Toys pair = Check(toy->Index());
    if (pair.size() != 2) {
        UpdateHintButton();
        // The check waits until the toy has landed, so the loss is not announced while it is in
        // flight.
        Tweens::After(*this, arrivalTime, [this] { CheckOutOfBox(); });
        return;
    }

    if (tutorialIndex == 1) {
        tutorialIndex = 2;
        Hud().ShowTutAnimation2();
    }
    disablePause = true;
    // The pair is a copy, so erasing from both lists does not disturb this loop. The entries added
    // here let a save made before the merge still pay for the pair.
    for (const Toy& twin : pair) {
        std::erase(dragableObjects, twin);
        std::erase(holdObjects, twin);
        const Object& object = twin->Owner();
        unpaidPairs.push_back({object.Position(), object.LocalEuler(), twin->Index(), true, twin->isEventObj});
    }
    UpdateHintButton();
    Tweens::After(*this, arrivalTime, [=, this] {
        Match(pair);
        disablePause = false;
        PlayAnimHand();
        // Only a hint turned touch off, so only a hint turns it on again, and not over a popup or
        // a finished level.
        if (isHint && !isComplete && StateManager::I().ShowingPopups().empty()) disableTouch = false;
    });
}

void GameManager::OganizeHoldObjects() {
    // Equal types keep the order in which they arrived: 7, 4, 7 becomes 4, 7, 7, with the earlier
    // 7 in front.
    std::ranges::stable_sort(holdObjects, {}, [](const Toy& toy) { return toy->Index(); });
    for (std::size_t slot = 0; slot < holdObjects.size(); ++slot) {
        holdObjects[slot]->OnDropToTarget(ObjectHolders.at(slot)->Position() + slotOffset);
    }
}

void GameManager::CheckOutOfBox() {
    // Several toys may each have a check waiting. The flag lets one of them open the popup, and
    // OnContinue01 clears it for the next loss.
    if (isOutOfBox || !CheckFull()) return;
    AudioSystem::playEffect("ClockEnd", 1);
    StateTimeUp::IsTimeUp = false;
    isOutOfBox = true;
    // A lost board must not be restored by the next Play; a continue saves it anew.
    ClearSaveGame();
    StateManager::I().LoadPopup("TimeUp");
    ComboBar::PauseComboBar();
}

void GameManager::Match(const Toys& sameIndex) {
    const Vec3 target = (sameIndex[0]->Owner().Position() + sameIndex[1]->Owner().Position()) / 2.0f;
    // This has to come before OnDragableObjectsRemove below, because CompleteLevel asks in the
    // same frame for the stars still to come.
    if (!CheatManager::ENABLE_CHEAT) Hud().ExpectMatch();
    Tweens::After(*this, mergeTime, [this, target, type = sameIndex[0]->Index()] {
        // The saved claim is dropped in the callback that pays the stars, so a save finds the pair
        // either unpaid or paid. The type was captured beforehand, as the toys may already be back
        // in the pool.
        ForgetUnpaidPair(type);
        AudioSystem::playEffect("Appear_01", 0.45f);
        ParticleSystem->Owner().SetPosition(target);
        ParticleSystem->Play();
        VibrateManager::I().Haptic(Device::Haptic::MediumImpact);
        if (!CheatManager::ENABLE_CHEAT) Hud().OnMatch(target);
    });
    for (const Toy& toy : sameIndex) {
        // The flight to the slot is finished first, so that it does not compete with the move to
        // the middle.
        Tweens::Complete(toy->Owner());
        toy->PrepareToDespawn();
        Tweens::Move(toy->Owner(), target, mergeTime).Eased(Ease::InBack).OnComplete([this, toy] {
            GPoolManager::I().Despawn(toy->Owner());
            OganizeHoldObjects();
        });
    }
    OnDragableObjectsRemove();
}

void GameManager::ForgetUnpaidPair(int type) {
    // Two entries go, not all of the type, since a second pair of it may be waiting: four entries
    // of type 3 leave two.
    for (int twin = 0; twin < 2; ++twin) {
        const auto entry = std::ranges::find(unpaidPairs, type, &SavedBoard::Entry::index);
        if (entry != unpaidPairs.end()) unpaidPairs.erase(entry);
    }
}

void GameManager::OnDragableObjectsRemove() {
    PutStraysBack();
    UpdatePairCount();
    // The count is refreshed just above. A win returns here, so the last match neither raises the
    // combo nor asks for an ad break.
    if (pairCount == 0) return CompleteLevel();
    if (currentLevel >= StateGame::comboLevel) ComboBar::I()->IncreaseCombo();
    CheckAdBreak();
}
