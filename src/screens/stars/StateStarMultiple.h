#pragma once

#include <array>

#include "level/states/GameState.h"

/// Shows the stars that a won level has paid into the star chest, and for a video pays them again as many times
/// more as a swinging indicator shows.
class StateStarMultiple final : public GameState {
public:
    struct Zone {
        /// Where it ends, as a fraction of the bar; that point is still part of it.
        float end = 1;
        int multiplier = 1;
    };
    /// From the left.
    static constexpr std::array<Zone, 7> zones{{{0.12116317f, 2},
                                                {0.24717286f, 3},
                                                {0.40387723f, 4},
                                                {0.5961228f, 5},
                                                {0.7528271f, 4},
                                                {0.8788368f, 3},
                                                {1, 2}}};
    /// The ends of the bar, and those of the indicator's swing.
    static constexpr Engine::Vec2 Limit{-310, 310};
    static constexpr Engine::Vec2 MoveLimit{-267, 267};

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    /// The multiplier at which the indicator points.
    int MultipleIndex() const;
    void DecideWhereToGo();

    void OnClaimClicked();
    void OnMultipleClaimClicked();

    Engine::Handle<Engine::Button> ButtonMultiple;
    Engine::Handle<Engine::Text> TextMultiple, TextStarQuanlity;
    Engine::Handle<Engine::Object> Indicator;
    Engine::Template StarTemplate;
    /// Where the flying stars land.
    Engine::Handle<Engine::Object> StarTargetl;

private:
    void Update() override;
    void ClaimMultiple();
    Engine::Routine AfterMultiple(int temp);
    void LaunchStar(int index);
    void Leave();
};

void LayOutStarMultiple(Engine::Object& root);
