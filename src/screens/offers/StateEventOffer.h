#pragma once

#include "engine/core/RunStatics.h"
#include "level/states/GameState.h"
#include "screens/offers/EventOfferResourceChanger.h"

class CoinPart;
struct Goods;

/// Sells the packs of the seasonal offer. The remote value "EventOffer" switches it on, as "end,unused,layout": the end
/// in local time, and 0 for Thanksgiving, 1 for Black Friday or 2 for Christmas. The progress is stored under that
/// whole text, so a new text is a new offer.
class StateEventOffer final : public GameState {
public:
    /// For the next opening only.
    static inline bool ShouldShowWithoutAnim = false;
    static inline const bool kept = Engine::RunStatics::Keep(ShouldShowWithoutAnim);

    /// The progress: 0 at first, 2 after the first Christmas pack, 3 when all is bought; -1 without an offer.
    static int EventOfferIndex();
    static bool HasSomeThingToBuy();
    /// The layout, or -1.
    static int GetEventOfferIndex();

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void OnCloseClicked();
    void OnPurchaseClicked();
    void OnBuyPack1();
    void OnBuyPack2();
    void OnBuyPack3();
    void OnBuyProduct(const std::string& id);
    void OnBoughtPack01();
    void OnBoughtPack02();
    void OnBoughtPack03();
    void OnPurchaseFail();

    void UpdateDiscountText();
    void UpdateCoinQuanlity();
    /// Adds the coins, then flies them in.
    void DoAnimIncreaseGem(int amount);
    /// Stores the progress.
    static void OnBoughtPack(int index);

    void PlayAnimation(EventOfferState state);
    static void PlayAnimBadge(Engine::Handle<Engine::Object> rect, bool isReverse);
    void PlayAnimTitle();
    void KillSequenceBadge();

    Engine::Handle<CoinPart> CoinQuanlity;
    /// It has a canvas group to fade it with.
    Engine::Handle<Engine::Button> BtnClose;
    Engine::Handle<Engine::Text> TimeLeft;
    Engine::Handle<Engine::Object> RtBadgeBasic;
    Engine::Handle<Engine::Object> RtBadgeSanta;
    Engine::Handle<Engine::Object> RtTitle;
    Engine::Handle<Engine::Object> _lightDecor;
    /// The price of the first Christmas pack.
    Engine::Handle<Engine::Text> discoutText;

private:
    void Start() override;
    void Update() override;

    void AnimateEntry(int layout);
    void ShowLayout(int layout);
    void Deliver(int pack, int progress, const Goods& goods);
    /// Once the coins have landed.
    void ExitPopUp();
};

void LayOutEventOffer(Engine::Object& root);
