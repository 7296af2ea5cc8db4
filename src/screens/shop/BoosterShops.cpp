/*
 * Sells one booster per popup: the subclasses fix the terms and where closing leads, and
 * BoosterShop does the buying. A purchase adds the stock, takes the coins, reports the event and
 * closes once the coin counter calls back. Freeze and hint return to the level, magnet and extra
 * time to the booster selection.
 */
#include "screens/shop/BoosterShops.h"

#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ComboBar.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"
#include "screens/coins/CoinPart.h"
#include "screens/home/StateBoosterSelection.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;

StateShopFreeze::StateShopFreeze()
    : BoosterShop({freezrprice, freezeQuantity, GameData::IncreaseFreeze, "buyFreeze"}) {}
StateShopHint::StateShopHint() : BoosterShop({hintPrice, hintQuantity, GameData::IncreaseHint, "buyHint"}) {}
StateShopMagnet::StateShopMagnet()
    : BoosterShop({magnetPrice, magnetQuantity, GameData::IncreaseMagnet, "buyMagnet"}) {}
StateShopTime::StateShopTime()
    : BoosterShop({timePrice, timeQuantity, GameData::IncreaseTimeBooster, "buyExtraTime"}) {}

void BoosterShop::OnEnter(bool isAnim) {
    CoinPart->UpdateCoinText();
    GameState::OnEnter(isAnim);
    ShowContent();
}

void BoosterShop::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    FadeContentOut();
}

void BoosterShop::OnBuyClicked() {
    // At a price of 90, 89 coins open the shop and change nothing, while exactly 90 coins buy.
    if (GameData::GetGem() < terms.price) return StateManager::I().LoadPopup("Shop");
    terms.addToStock(terms.quantity);
    GameData::IncreaseGem(-terms.price);
    AFramework::Analytics::TrackingManager::I().TrackEvent(terms.analyticsEvent);
    // Closing waits for the counter's callback, and the virtual call takes each shop back to its
    // own place.
    CoinPart->IncreaseGemAndCallAction(-terms.price, [this] { OnCloseClicked(); });
}

void BoosterShop::ReturnToLevel() {
    StateManager::I().ExitPopUp();
    GameManager::I().OnResume();
    ComboBar::ResumeCombo();
}

void BoosterShop::ReturnToBoosterSelection() {
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("StateBoosterSelect");
    StateManager::I().StateBoosterSelection->CheckHistoryAndUpdateUI();
}

void StateShopFreeze::OnCloseClicked() {
    ReturnToLevel();
    // Runs on a plain close as well as after a purchase, since both come through here.
    StateManager::I().StateGame->OnFreezeChange();
}

void StateShopHint::OnCloseClicked() {
    ReturnToLevel();
    StateManager::I().StateGame->OnHintChange();
}

void StateShopMagnet::OnCloseClicked() {
    Log::Info("-------- ExitPopup");
    ReturnToBoosterSelection();
}
