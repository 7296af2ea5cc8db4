#pragma once

#include "engine/core/RunStatics.h"
#include "level/states/GameState.h"

/// The last popup of a won level. While a chest is ready it offers only the way home, where the chest waits.
class StateClear final : public GameState {
public:
    /// When the player was last asked for a rating.
    static constexpr char RATING_KEY[] = "RateShow";

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void IncreaseProgressAnimation();
    void OnNextClicked();
    void OnHomeClicked();

    /// Holds for one opening.
    static inline bool ShouldShowNewPackPart = true;
    static inline const bool kept = Engine::RunStatics::Keep(ShouldShowNewPackPart);

    Engine::Handle<Engine::Button> ButtonNext;
    Engine::Handle<Engine::Object> RewardReady, LevelCompleted;
    Engine::Handle<Engine::Text> LevelText;
    Engine::Handle<Engine::Image> ChestImage;
    Engine::Handle<Engine::Object> NewPackPart, HasPackToUnlockPart, NoPackToUnlockPart;
    Engine::Handle<Engine::Image> ProgressImage;
    Engine::Handle<Engine::Text> ProgressText;
    /// The panel's own group. While it ignores taps, the background still keeps them from the level.
    Engine::Handle<Engine::CanvasGroup> PanelGroup;

private:
    void ShowOutcome();
    bool IsTimeToAskForRating() const;

    /// Openings since the launch.
    int count = 0;
};

void LayOutClear(Engine::Object& root);
