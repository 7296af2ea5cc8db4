#include "events/GameEventManager.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/hud/StateGame.h"
#include "level/packs/ObjectLoader.h"

using namespace Engine;

void GameManager::CheckAndSaveGame() {
    // A holder that has just filled is saved too, so that a relaunch does not undo the loss that it brings.
    const bool hasEnded = isComplete || isOutOfBox || ClockController->IsTimeUp();
    if (currentLevel > 0 && isStarted && !isSpawning && !hasEnded) UpdateGameData();
}

// What the player has paid for is saved as done: the extra time on its way to the clock is in the time left, a toy
// that a hint is lifting is in the holder, and so is a pair until it has paid its stars.
void GameManager::UpdateGameData() {
    const ::ClockController& clock = *ClockController;
    // Pairs first, so that a restore puts them in the holder first: each leaves it as its second toy arrives, and the
    // holder never has to take in more than it has slots for.
    SavedBoard board{clock.SavedRemainTime(), clock.MAXTime(), Hud().EarnedStars(), unpaidPairs,
                     clock.FreezeRemainTime()};
    for (const Toy& toy : dragableObjects) {
        if (!toy) continue;
        const bool isHold = IsHeld(toy) || std::ranges::count(hintedObjects, toy) > 0;
        board.dragableObjs.push_back(
            {toy->Owner().Position(), toy->Owner().LocalEuler(), toy->Index(), isHold, toy->isEventObj});
    }
    if (!board.dragableObjs.empty()) GameData::SaveGame(board.Text());
}

void GameManager::ClearSaveGame() {
    GameData::SaveGame("");
}

void GameManager::RestoreGame(const SavedBoard& board) {
    if (const auto events = PMQGameEvent::GameEventManager::I()) events->OnRestorePreviousGame();
    ResetLevel();
    ObjectLoader& loader = ObjectLoader::I();
    if (currentLevel == 0) {
        // The board is from before the player's progress was reset.
        ClearSaveGame();
        loader.CheckAndMergeTemplatesAndTempTemplates(true);
        return SpawnTutorial();
    }

    // Merging the seasonal pack now would give the saved types other toys.
    loader.CheckAndMergeTemplatesAndTempTemplates(
        std::ranges::none_of(board.dragableObjs, &SavedBoard::Entry::isEventObject));
    for (const SavedBoard::Entry& entry : board.dragableObjs) {
        Object& object = loader.SpawnRestore(entry.index, GameData::GetCurrentStartIndex(), entry.isEventObject);
        object.SetLocalEuler(entry.rotation);
        DragableObject& toy = Enlist(object, entry.index, entry.isEventObject);
        toy.InitStep2(entry.position, nullptr);
        if (entry.isHold) AddObjectToHolder(toy, false, false);
    }
    ClockController->Init(board.remainTime, board.maxTime);
    ClockController->ResumeFreeze(board.freezeRemainTime);
    Hud().StarCount = board.starCount;
    Hud().UpdateStarQuanlityText();
    UpdateHintButton();
    UpdatePairCount();
}
