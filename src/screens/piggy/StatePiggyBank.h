#pragma once

#include "engine/core/RunStatics.h"
#include "level/states/GameState.h"

/// Shows the piggy bank, and sells it once it holds enough.
class StatePiggyBank final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void UpdatePiggyBankContentText();
    void PlayAnimInstructionText();

    void OnCloseClicked();
    void OnFakeButtonClicked() { PlayAnimInstructionText(); }
    void OnPurchaseClicked();
    void OnPurchaseFailed();
    /// Also for a purchase that the store delivers after a restart, while the popup is closed.
    void OnPurchasePiggyBank();

    /// Set around an opening that the player did not ask for.
    static inline bool ShouldShowWithoutAnim = false;
    static inline const bool kept = Engine::RunStatics::Keep(ShouldShowWithoutAnim);

    Engine::Handle<Engine::Text> QuantityText, Content;
    Engine::Handle<Engine::Image> ProgressImage, Piggy;
    Engine::Handle<Engine::Button> IAPPiggyBank;
    /// Lies over the purchase button while the bank is not for sale.
    Engine::Handle<Engine::Object> FakeButton;
    Engine::Handle<Engine::Text> InstructionText;
    Engine::Handle<Engine::Object> InstructionRect;

private:
    void Start() override { instructionTextOriginalAnchorPos = InstructionRect->AnchoredPosition(); }
    void ResetInstruction(float alpha);

    Engine::Vec2 instructionTextOriginalAnchorPos{0};
};

void LayOutPiggyBank(Engine::Object& root);
