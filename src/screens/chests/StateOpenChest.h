#pragma once

#include "engine/core/RunStatics.h"
#include "level/states/GameState.h"

/// Opens a level chest or a star chest: rolls a few coins and boosters, which Claim pays.
class StateOpenChest final : public GameState {
public:
    /// Set by the opener.
    static inline bool IsStarChest = false;
    static inline const bool kept = Engine::RunStatics::Keep(IsStarChest);

    void OnEnter(bool isAnim) override;
    void OnClaimClick();

    Engine::Handle<Engine::Text> TextTitle;
    Engine::Handle<Engine::Image> ImageChest;
    Engine::Sprite LevelChestClose;
    Engine::Sprite LevelChestOpen;
    Engine::Sprite StarChestClose;
    Engine::Sprite StarChestOpen;
    Engine::Handle<Engine::Object> CanvasGroupReward;
    /// Each one's parent is that reward's badge.
    Engine::Handle<Engine::Text> TextCoinQuanlity;
    Engine::Handle<Engine::Text> TextHintQuanlity;
    Engine::Handle<Engine::Text> TextFreezeQuanlity;

private:
    void PlayOpening();
    void RollReward();
};

/// Hands over the coins that the offerwall has credited.
class StateOpenChestOW final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnClaimClick();

    Engine::Handle<Engine::Text> TextCoinQuanlity;
};

void LayOutOpenChest(Engine::Object& root);
void LayOutOpenChestOfferwall(Engine::Object& root);
