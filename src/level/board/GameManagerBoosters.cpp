/*
 * Puts the boosters to work: the hint, the freeze, and the magnet and extra time chosen before a
 * level. Hint and freeze act at once and then save the board, after ending their tutorial if one
 * is running. The pre-level boosters start in UsePreboosters; when the magnet is among them,
 * isSpawning stays set and the save waits until it has left the screen.
 */
#include "level/board/BoosterUsage.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/hud/StateGame.h"
#include "screens/audio/AudioSystem.h"
#include "screens/common/GPoolManager.h"
#include "screens/home/StateBoosterSelection.h"

using namespace Engine;

namespace {

constexpr std::size_t magnetTypes = 5;
/// The magnet comes in from this far to the left, and leaves as far to the right.
constexpr float magnetOffstage = 6;
constexpr float magnetMoveTime = 0.5f;
constexpr float magnetLeaveDelay = 1;

}  // namespace

// A pair leaves the holder as soon as it forms, so the held toys are all different.
bool GameManager::CanHint() const {
    // At least two slots must be free: with 7 slots, 5 held toys still allow a hint and 6 do not.
    return currentLevel >= StateGame::hintLevel && holdObjects.size() + 1 < ObjectHolders.size();
}

void GameManager::UpdateHintButton() {
    Hint->Require<Button>().interactable = CanHint();
}

bool GameManager::CanUseBooster() const {
    return IsInProgress() && pairCount != 0 && !disableTouch;
}

void GameManager::OnHint() {
    if (dragableObjects.empty()) return;
    // Touch comes back in Hold, once the hinted pair has formed and reached its slots.
    disableTouch = true;
    if (isTutorialBooster) {
        GameData::SaveUsedToUsedHint();
        EndTutorialBoosterHint();
    }
    BoosterUsage::Hint.Record();

    // With toys in the holder the hint completes the first of them, which has the lowest type, and
    // needs one more toy; with an empty holder it fetches two of the pile's first type. Held types
    // 3 and 5, for example, send for one free toy of type 3.
    const int type = (holdObjects.empty() ? dragableObjects : holdObjects).front()->Index();
    int missing = holdObjects.empty() ? 2 : 1;
    for (const Toy& toy : dragableObjects) {
        if (toy->Index() != type || IsHeld(toy)) continue;
        // A hinted toy rises before Hold runs, so dragableObjects does not change under this loop.
        AddObjectToHolder(toy, true, true);
        if (--missing == 0) break;
    }
    // The stock paid for it in this frame, so the board keeps it from this frame on, even if the game dies unwarned.
    CheckAndSaveGame();
}

GameManager::Toy GameManager::GetHintObject(Toy drag) const {
    if (dragableObjects.empty()) return nullptr;
    if (!drag) return dragableObjects[Random::Range(0, int(dragableObjects.size()))];
    // Held toys are not ruled out by IsHeld here; canUseForHint alone decides. Without a partner
    // the result is null, so callers must test it.
    const auto partner = std::ranges::find_if(dragableObjects, [&](const Toy& toy) {
        return toy != drag && toy->Index() == drag->Index() && toy->canUseForHint;
    });
    return partner == dragableObjects.end() ? nullptr : *partner;
}

void GameManager::OnFreeze() {
    if (isTutorialBooster) {
        GameData::SaveUsedTouseFreeze();
        EndTutorialBoosterFreeze();
    }
    BoosterUsage::Freeze.Record();
    ClockController->StartFreeze();
    CheckAndSaveGame();
}

void GameManager::EndTutorialBoosterHint() {
    Hud().LowLightHint();
    isTutorialBooster = false;
}

void GameManager::EndTutorialBoosterFreeze() {
    Hud().LowLightFreeze();
    isTutorialBooster = false;
}

void GameManager::UsePreboosters() {
    const bool usesMagnet = StateBoosterSelection::IsMagnetPaidFor();
    isSpawning = usesMagnet;
    // The magnet saves the board itself, once it has taken its toys away.
    if (usesMagnet) DoMagnetThing();
    if (!StateBoosterSelection::IsTimePaidFor()) return;
    ClockController->PrepareAddTime(StateGame::extraTimeSeconds);
    if (usesMagnet) {
        // The extra time shows after 1 + 0.5 = 1.5 seconds, when the magnet has moved out. The
        // magnet's own finish does the saving for both boosters.
        Tweens::After(*this, magnetLeaveDelay + magnetMoveTime, [] { Hud().OnUsePreboosterTime(); });
        return;
    }
    Hud().OnUsePreboosterTime();
    SaveWithPreboosters();
}

void GameManager::SaveWithPreboosters() {
    // The board is saved before the boosters are settled, so that their effect is on record by the
    // time the claim to them is dropped.
    CheckAndSaveGame();
    StateBoosterSelection::SettleSpentPreboosters();
}

// Type 0 is taken only when there are too few others.
GameManager::Toys GameManager::MagnetPicks() const {
    std::vector<int> types;
    for (const Toy& toy : dragableObjects) {
        const bool isNew = toy->Index() != 0 && std::ranges::count(types, toy->Index()) == 0;
        if (isNew && types.size() < magnetTypes) types.push_back(toy->Index());
    }
    if (types.size() < magnetTypes) types.push_back(0);

    Toys taken;
    for (const int type : types) {
        std::ranges::copy_if(dragableObjects, std::back_inserter(taken),
                             [type](const Toy& toy) { return toy->Index() == type; });
    }
    return taken;
}

void GameManager::DoMagnetThing() {
    const Toys taken = MagnetPicks();
    // The toys leave the list now, though they stay visible until finish despawns them. Both
    // callbacks therefore carry their own copy of taken.
    for (const Toy& toy : taken) std::erase(dragableObjects, toy);

    const auto attract = [this, taken] {
        AudioSystem::playEffect("areablaster_bonus", 1);
        for (std::size_t i = 0; i < taken.size(); ++i) {
            // The toys are grouped by type, so alternating sides sends neighbouring twins to
            // opposite magnets.
            taken[i]->Owner().SetParent(i % 2 == 0 ? RightMagnet : LeftMagnet);
            taken[i]->OnUseForMagnet();
        }
    };
    const auto finish = [this, taken] {
        for (const Toy& toy : taken) GPoolManager::I().Despawn(toy->Owner());
        // This must come before the save, because a level counts as in progress only when the
        // magnet is no longer at work.
        isSpawning = false;
        Magnet->SetActive(false);
        SaveWithPreboosters();
        // A pile of few types can be emptied by the magnet alone, and then no match follows to end
        // the level.
        if (dragableObjects.empty()) CompleteLevel();
    };
    Magnet->SetActive(true);
    Magnet->localPosition.x = -magnetOffstage;
    Tweens::MoveX(Magnet, 0, magnetMoveTime).Eased(Ease::OutBack).RealTime().OnComplete(attract);
    Tweens::MoveX(Magnet, magnetOffstage, magnetMoveTime)
        .Eased(Ease::InBack)
        .Delayed(magnetLeaveDelay)
        .RealTime()
        .OnComplete(finish);
    BoosterUsage::Magnet.Record();
}
