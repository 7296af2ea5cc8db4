/*
 * Shows the prices of two products and starts a purchase of either one. The success callback for
 * the UI is put in a static slot of IAPManager before BuyProduct runs, so one slot serves both
 * products.
 */
#include "services/purchases/IAPSample.h"

#include "services/ads/AdsManager.h"
#include "services/framework/MainThreadDispatcher.h"
#include "services/framework/SaveGameManager.h"
#include "services/purchases/IAPManager.h"

namespace PemaroLibs {

using namespace Engine;

namespace {

constexpr char removeAd[] = "remove_ad";
constexpr char hundredCoins[] = "100_coin";

}  // namespace

void IAPSample::Awake() {
    // Registration precedes the load, so that the ads manager's data is known by the time the save
    // is read.
    AFramework::Ads::AdsManager::I().RegisterSaveData();
    AFramework::SaveGameManager::I().Load(true, true);
}

void IAPSample::Start() {
    IAPManager::I()->SetPrice(txtPrice, removeAd, "");
    IAPManager::I()->SetPrice(txtPrice100Coin, hundredCoins, "");
}

void IAPSample::OnBuyProduct(const std::string& id) {
    // Cleared before the id is checked, so that an unknown id leaves no callback from an earlier
    // purchase behind.
    IAPManager::UICallback = {};
    if (id != removeAd && id != hundredCoins) return;
    IAPManager::UICallback = id == removeAd ? OnBuyRemoveAdSuccessCallbackUI : OnBuy100CoinSuccessCallbackUI;
    IAPManager::I()->BuyProduct(id);
}

void IAPSample::OnBuyRemoveAdSuccess() {
    AFramework::MainThreadDispatcher::Enqueue([] { Log::Info("OnBuyRemoveAdSuccess"); });
}

void IAPSample::OnBuy100CoinSuccess() {
    AFramework::MainThreadDispatcher::Enqueue([] { Log::Info("OnBuy100CoinSuccess"); });
}

void IAPSample::OnBuyRemoveAdSuccessCallbackUI() {
    Log::Info("OnBuyRemoveAdSuccessCallbackUI");
}

void IAPSample::OnBuy100CoinSuccessCallbackUI() {
    Log::Info("OnBuy100CoinSuccessCallbackUI");
}

}  // namespace PemaroLibs
