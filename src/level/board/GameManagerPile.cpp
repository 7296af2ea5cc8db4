/*
 * Fills a level's board with toys. The spawning coroutine brings in a chain of linked bodies,
 * creates the toys in pairs, shuffles them, lets them out in list order and then moves the chain
 * back. The tutorial does without the chain and sets six toys at fixed spots, with a hand that
 * taps on one of them. Both ways go through Enlist, which adds a toy to dragableObjects, before
 * InitStep2 gives it its position.
 */
#include <set>

#include "engine/render/Camera.h"
#include "level/board/GameManager.h"
#include "level/hud/StateGame.h"
#include "level/packs/ObjectLoader.h"
#include "screens/audio/AudioSystem.h"
#include "screens/audio/VibrateManager.h"
#include "screens/common/ExtensionMethods.h"
#include "screens/common/GPoolManager.h"

using namespace Engine;

namespace {

constexpr Vec3 ToPilePos{0, 11, 4};
constexpr float breather = 0.1f;
constexpr float chuteTravelTime = 0.5f;
constexpr float chuteRestTime = 0.3f;
constexpr float chuteShakeForce = 400;

/// The yaw at which a toy reads upright, and how far from that one may leave the chute.
constexpr float uprightYaw = 180;
constexpr float yawScatter = 50;

constexpr Vec3 tutorialPositions[] = {{-1, 0.5f, 1}, {1, 0.5f, 1},     {-1, 0.5f, -1.5f},
                                      {1, 0.5f, -4}, {1, 0.5f, -1.5f}, {-1, 0.5f, -4}};
constexpr float tutorialLeadIn = 0.5f;
constexpr float handFadeTime = 0.3f;

}  // namespace

Routine GameManager::SpawnDragableObject(int objectCount, int startIndex) {
    // CheckAndSaveGame writes nothing while this is set, so a half-filled board is not stored.
    isSpawning = true;
    Object& chuteTop = Piles.front()->Owner();
    co_await Seconds(breather);
    StraightenChute();
    co_await Seconds(breather);
    PileParent->SetActive(true);
    co_await Tweens::Move(chuteTop, ToPilePos, chuteTravelTime).Completion();
    co_await Seconds(chuteRestTime);

    const Handle<Object> rattle = AudioSystem::playEffectLoop("icon_drop_1", 1);
    CreatePairs(objectCount, startIndex);
    co_await NextFrame();
    // CreatePairs leaves twins side by side and the toys drop in list order, so without the
    // shuffle each would come out right after its match.
    ExtensionMethods::Shuffle(dragableObjects);
    co_await NextFrame();
    for (std::size_t i = 0; i < dragableObjects.size(); ++i) {
        dragableObjects[i]->InitStep2(PileHead->Owner().Position(), &PileHead->Owner());
        // Waiting only on even indices spreads the drop over frames: toy 0 goes alone, then 1 and
        // 2 share a frame, then 3 and 4.
        if (i % 2 == 0) co_await NextFrame();
        ShakeChute();
    }
    if (rattle) rattle->Destroy();

    co_await Tweens::Move(chuteTop, OriginalPilePos, chuteTravelTime).Delayed(chuteRestTime).Completion();
    PileParent->SetActive(false);
    UsePreboosters();
    UpdatePairCount();
}

void GameManager::StraightenChute() {
    Vec3 position = OriginalPilePos;
    // The links hang one Up apart, the first at OriginalPilePos. Velocities are cleared too, or
    // the chain would carry on with its last swing.
    for (const auto& link : Piles) {
        link->velocity = link->angularVelocity = Vec3(0);
        link->Owner().SetRotation(NoRotation);
        link->Owner().SetPosition(position);
        position -= Up;
    }
}

void GameManager::ShakeChute() {
    const Vec3 push{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
    PileHead->AddForce(Normalized(push) * chuteShakeForce);
    VibrateManager::I().Haptic(Device::Haptic::LightImpact);
}

void GameManager::CreatePairs(int pairs, int startIndex) {
    ObjectLoader& loader = ObjectLoader::I();
    // At least 1, so that the modulo below does not divide by zero when there are no templates.
    const int typeCount = std::max(int(loader.GetTemplates().size()), 1);
    int counter = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        const int type = counter % typeCount;
        for (int twin = 0; twin < 2; ++twin) {
            bool isEventObject = false;
            Object& toy = loader.SpawnNewGame(type, startIndex, isEventObject);
            toy.SetEuler({0, uprightYaw + Random::Range(-yawScatter, yawScatter), 0});
            Enlist(toy, type, isEventObject);
        }
        // A pair that does not advance the counter is followed by another of the same type, so a
        // type can have four or more toys, but always an even number. With 3 templates, counter 3
        // wraps round to type 0.
        if (Random::Value() < GetRandomValueByLevel(currentLevel)) ++counter;
    }
}

DragableObject& GameManager::Enlist(Object& object, int type, bool isEventObject) {
    auto& toy = object.GetOrAdd<DragableObject>();
    toy.OnFirstSpawn(isEventObject);
    toy.InitStep1(type);
    dragableObjects.emplace_back(toy);
    return toy;
}

void GameManager::UpdatePairCount() {
    std::set<int> types;
    for (const Toy& toy : dragableObjects) types.insert(toy->Index());
    pairCount = int(dragableObjects.size() - types.size());
}

void GameManager::SpawnTutorial() {
    for (int i = 0; i < std::ssize(tutorialPositions); ++i) {
        // Neighbouring positions share a type: i from 0 to 5 gives 0, 0, 1, 1, 2, 2, so
        // TutorialObjects needs at least three entries.
        const int type = i / 2;
        Object& toy = GPoolManager::I().Spawn(TutorialObjects.at(type));
        toy.SetLocalEuler({0, uprightYaw, 0});
        Enlist(toy, type, false).InitStep2(tutorialPositions[i] + Forward, nullptr);
    }
    isStartTutorial = true;
    tutorialIndex = 1;
    Tweens::After(*this, tutorialLeadIn, [this] {
        PlayAnimHand();
        Hud().ShowTutAnimation1();
    });
    Track("StartTutorial");
}

void GameManager::PlayAnimHand() {
    if (!isStartTutorial) return;
    // Searching from the back finds the last toy of type 0 that is not held; once that one is
    // held, the next call moves the hand to its twin.
    const auto toy = std::find_if(dragableObjects.rbegin(), dragableObjects.rend(), [this](const Toy& candidate) {
        return candidate->Index() == 0 && !IsHeld(candidate);
    });
    if (toy == dragableObjects.rend()) return;

    HandImage->Owner().SetActive(true);
    Tweens::Kill(*HandImage);
    ExtensionMethods::SetAlpha(HandImage, 0);
    Tweens::Fade(*HandImage, 1, handFadeTime).RealTime();
    HandTransform->SetAnchoredPosition(
        WorldToCanvasPosition(StateGameRectTransform, CameraMain, (*toy)->Owner().Position()));
    KeepTapping(HandTransform);
}

void GameManager::HideHand() {
    Tweens::Kill(*HandTransform);
    HandImage->Owner().SetActive(false);
}
