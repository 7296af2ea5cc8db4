#pragma once

#include <array>

#include "level/states/GameState.h"
#include "screens/coins/FreeCoinVideos.h"
#include "screens/offers/SpecialOfferController.h"
#include "screens/shop/Goods.h"

namespace Engine {
class ScrollView;
}
class CoinPart;
class LightEffectNoLoop;
class ShopBundle;
class ShopPack;

/// Sells coins and bundles for money, and hands out a few coins for waiting or for a video. It opens on one page; "More
/// offers" unfolds the rest.
class StateShop final : public GameState {
public:
    static constexpr char FREE_COIN_KEY[] = "FreeCoin";
    static constexpr const char* VIDEO_COIN_KEY = FreeCoinVideos::VIDEO_COIN_KEY;
    static constexpr const char* VIDEO_COIN_COUNT = FreeCoinVideos::VIDEO_COIN_COUNT;
    static constexpr const char* BEGINNER_KEY = SpecialOfferController::BEGINNER_KEY;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void OnCloseClicked();
    void OnMoreClicked();
    void OnOWClicked();

    // ---- For money

    void OnClicked();
    void OnClickRemoveAdShop();
    void OnClickRemoveAdSpecialShop();
    /// Only for the product that removes the ads and adds coins.
    void OnBuyProduct(const std::string& id);

    void OnBoughtBeginner();
    void OnBoughtSpecialNoAds();
    void OnBoughtNoAds();
    void OnBoughtMaster() { Deliver(Bundles::Master); }
    void OnBoughtSuper() { Deliver(Bundles::Super); }
    void OnBoughtMega() { Deliver(Bundles::Mega); }
    void OnBoughtGiant() { Deliver(Bundles::Giant); }
    void OnBoughtLegendary() { Deliver(Bundles::Legend); }
    void OnBoughtPack01() { Deliver(Bundles::CoinPacks[0]); }
    void OnBoughtPack02() { Deliver(Bundles::CoinPacks[1]); }
    void OnBoughtPack03() { Deliver(Bundles::CoinPacks[2]); }
    void OnBoughtPack04() { Deliver(Bundles::CoinPacks[3]); }
    void OnBoughtPack05() { Deliver(Bundles::CoinPacks[4]); }
    void OnBoughtPack06() { Deliver(Bundles::CoinPacks[5]); }

    // ---- For free

    void OnFreeClicked();
    void OnVideoClicked();
    /// These two pay and record nothing, so no button may call them.
    void OnFree();
    void OnVideo() { OnFree(); }

    /// Shows coins that have been added already.
    void DoAnimIncreaseGem(int volume, bool isFromSpecial);
    void UpdateVideoCoinCount();

    Engine::Handle<CoinPart> CoinValue;
    Engine::Handle<LightEffectNoLoop> CoinShiny;
    /// The counters of the popups that the shop can open above.
    std::vector<Engine::Handle<CoinPart>> CoinParts;
    Engine::Handle<Engine::ScrollView> Scroll;
    Engine::Handle<Engine::Object> ButtonMoreOffers;
    std::vector<Engine::Handle<Engine::Object>> DisableOnEnterObjects;

    Engine::Handle<ShopBundle> SpecialBeginner, SpecialNoAds, NoAd, Master, Super, Mega, Giant, Legend;
    std::array<Engine::Handle<ShopPack>, std::size(Bundles::CoinPacks)> Packs;
    std::vector<Engine::Handle<Engine::Text>> TimeLefts;
    Engine::Handle<Engine::Object> Offerwall;

    Engine::Handle<Engine::Button> FreeReward;
    Engine::Handle<Engine::Text> FreeCoinTimeText;
    Engine::Handle<Engine::Button> VideoReward;
    Engine::Handle<Engine::Text> VideoCoinCount;
    Engine::Handle<Engine::Text> VideoTimeText;
    Engine::Handle<Engine::Object> VideoImage;

private:
    void Start() override { UpdateQuanlityText(); }
    void Update() override;

    void UpdateQuanlityText();
    void ShowSpecialRows();
    void AfterBoughSpecialPack();
    void Deliver(const Goods& goods, bool isFromSpecial = false);
    void UpdateFreeCoins();
    void UpdateVideoCoins();

    std::vector<Engine::Subscription> offerwallHandlers;
};

void LayOutShop(Engine::Object& root);
