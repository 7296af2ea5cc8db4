#pragma once

#include "engine/core/RunStatics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "services/framework/SceneSingleton.h"

/// The testers' panel. It overwrites the player's level at every launch, so it is in the scene only under --qa.
class CheatManager final : public SceneSingleton<CheatManager> {
public:
    /// Every level is of one size, and matches pay no stars.
    static inline bool ENABLE_CHEAT = false;
    static inline const bool kept = Engine::RunStatics::Keep(ENABLE_CHEAT);

    /// Steps through the table as it is, then in two plain colours.
    void ChangeBackground();

    bool enableCheat = true;
    Engine::Handle<Engine::MeshRenderer> planeBg;
    Engine::Material mat1;
    std::vector<Engine::Handle<Engine::Object>> objectsToHide;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnHoldEnded();

    int currentIdx = 0;
    float holdTime = 0;
    bool countTime = true;
};

/// Needs the board and the level's screen.
void BuildCheatPanel();
