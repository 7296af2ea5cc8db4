#pragma once

#include "engine/core/RunStatics.h"
#include "level/states/GameState.h"

class CoinPart;

/// Presents the product of the special offer's present cycle. Buying it here starts no new cycle.
class StateSpecialOffer final : public GameState {
public:
    /// For the next opening only.
    static inline bool ShouldShowWithoutAnim = false;
    static inline const bool kept = Engine::RunStatics::Keep(ShouldShowWithoutAnim);

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void OnCloseClick();
    void OnClicked();
    void OnClickRemove();
    /// Only for the product that removes the ads.
    void OnBuyProduct(const std::string& id);
    void OnBoughtRemoveAdSpecial();
    void OnBoughtMics();
    void OnPurchaseFail();

    /// May be empty.
    Engine::Handle<CoinPart> coinPart;
    Engine::Handle<Engine::Object> RemoveAdpart;
    /// The beginner bundle.
    Engine::Handle<Engine::Object> MicsPart;
    Engine::Handle<Engine::Text> TimeLeft;

private:
    void Update() override;
    void CloseAndPay(int coins);
};

void LayOutSpecialOffer(Engine::Object& root);
