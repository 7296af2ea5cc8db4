/*
 * Puts the tester at a chosen level: each launch switches between the tutorial and level 8, and a
 * long press later picks the tutorial or level 15. The switch is remembered in the settings.
 * BuildCheatPanel creates the panel, wires it to the board's table and adds the button that
 * changes the background.
 */
#include "level/qa/CheatManager.h"

#include "engine/system/Input.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"

using namespace Engine;

namespace {

constexpr const char* toggleKey = "cheat_manager";
constexpr int launchLevel = 8;
constexpr int holdLevel = 15;
constexpr float tutorialHold = 3;
constexpr float bigLevelHold = 5;
constexpr float hideDelay = 1;

constexpr Color colorOrange = Color::Hex(0xF59A3C);
constexpr Color colorDarkBlue = Color::Hex(0x1B2A5C);
constexpr std::optional<Color> backgrounds[] = {{}, {}, {}, colorOrange, colorDarkBlue};

void SetTutorial() {
    GameData::ClearTutorialData();
    GameData::ForceUpdateLevel(0);
    Log::Info("Set Tutorial");
}

void SetBigLevel(int level) {
    GameData::FinishTutorial();
    GameData::ForceUpdateLevel(level);
    Log::Info("Set big level");
}

}  // namespace

void CheatManager::Awake() {
    ENABLE_CHEAT = enableCheat;
    GameManager& game = GameManager::I();
    game.leftOffset = game.rightOffset = game.bottomOffset = 0;
    game.topOffset = -1;
}

void CheatManager::Start() {
    const bool wasBig = Settings::GetInt(toggleKey) == 1;
    // The flag is flipped before it is acted on, so the next launch takes the other branch. A
    // stored 1 means that the last launch set the big level.
    Settings::SetInt(toggleKey, wasBig ? 0 : 1);
    if (wasBig) {
        GameData::ClearSaveGame();
        SetTutorial();
    } else {
        SetBigLevel(launchLevel);
    }
    Tweens::After(*this, hideDelay, [this] {
        // Alpha hides the objects while leaving them active.
        for (const auto& object : objectsToHide) object->GetOrAdd<CanvasGroup>().alpha = enableCheat ? 0 : 1;
    });
}

void CheatManager::Update() {
    if (!enableCheat) return;
    if (Input::PointerDown()) {
        Log::Info("cheat manager touch down");
        // A press starts the count from zero, which discards the time counted before it, as
        // countTime is true from the start.
        holdTime = 0;
        countTime = true;
    } else if (Input::PointerUp()) {
        OnHoldEnded();
    } else if (countTime) {
        holdTime += Time::Delta();
    }
}

void CheatManager::OnHoldEnded() {
    countTime = false;
    const float held = std::exchange(holdTime, 0);
    // A release after 2 seconds does nothing and leaves the panel in place. After 4 seconds it
    // sets the tutorial, and after 5 or more level 15; either choice then removes the panel.
    if (held < tutorialHold) return;
    if (held < bigLevelHold) {
        SetTutorial();
    } else {
        SetBigLevel(holdLevel);
    }
    Owner().Destroy();
}

void CheatManager::ChangeBackground() {
    // Wraps round the five entries. Indices 0 to 2 hold no colour and show the table's own
    // material, 3 is orange and 4 dark blue. The plain colours keep the finish of the table.
    currentIdx = (currentIdx + 1) % int(std::size(backgrounds));
    const std::optional<Color> plain = backgrounds[currentIdx];
    planeBg->material = plain ? Material{.color = *plain, .finish = mat1.finish} : mat1;
}

void BuildCheatPanel() {
    Object& root = Scene::Create("Cheats");
    auto& cheats = root.Add<CheatManager>();
    // The screens must find the level that it sets.
    cheats.wakeOrder = -1;
    cheats.planeBg = GameManager::I().Owner().Find("Table")->Require<MeshRenderer>();
    // Copied before ChangeBackground can replace the material, since this is the sole record of
    // the table's original look.
    cheats.mat1 = cheats.planeBg->material;
    cheats.objectsToHide = {StateManager::I().StateGame->TransformTextLevel.rect};

    root.Add<Canvas>(Theme::Layer::Screen + 1);
    Theme::Widget(root)
        .IconButton("Edit", Theme::Purple, &CheatManager::ChangeBackground)
        .Named("ChangeBackground")
        .Scaled(0.7f)
        .Pinned(Align::Left, 60, 0);
}
