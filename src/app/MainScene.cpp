/*
 * Assembles the main scene from parts that are built elsewhere. The board, purchases, offers and
 * social core come first, then the StateManager is given its screens and popups, and the ads, game
 * services, policy and mission pass follow. The order of the calls matters, because it is also the
 * order in which the parts wake. The StateManager is the exception: it is set to come last, since
 * it enters the first screen as it starts.
 */
#include "app/Scenes.h"
#include "engine/system/Device.h"
#include "events/game/GameEventsSetup.h"
#include "level/board/BoardLayout.h"
#include "level/hud/StateGame.h"
#include "level/qa/CheatManager.h"
#include "level/states/StateManager.h"
#include "matchpass/game/MissionPassSetup.h"
#include "screens/chests/StateOpenChest.h"
#include "screens/ending/StateClear.h"
#include "screens/ending/StateFail.h"
#include "screens/ending/StateTimeUp.h"
#include "screens/home/StateBoosterSelection.h"
#include "screens/home/StateHome.h"
#include "screens/hosts/StateConfirmPopup.h"
#include "screens/hosts/StateGameEventSystem.h"
#include "screens/newpack/StateNewPack.h"
#include "screens/newpack/StateNewPackProgress.h"
#include "screens/offers/SpecialOfferController.h"
#include "screens/offers/StateEventOffer.h"
#include "screens/offers/StateSpecialOffer.h"
#include "screens/pause/StatePause.h"
#include "screens/piggy/StatePiggyBank.h"
#include "screens/piggy/StatePiggyBankAnimation.h"
#include "screens/settings/StateRating.h"
#include "screens/settings/StateSetting.h"
#include "screens/shop/BoosterShops.h"
#include "screens/shop/StateShop.h"
#include "screens/stars/StateStarMultiple.h"
#include "services/GameServicesMgr.h"
#include "services/PolicyController.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/IAPManager.h"
#include "social/core/SocialCore.h"

// One line for each part of the scene. They wake in this order.
void BuildMainScene() {
    BuildBoard();
    Engine::Scene::Create("Purchases").Add<PemaroLibs::IAPManager>();
    Engine::Scene::Create("SpecialOffer").Add<SpecialOfferController>();
    SocialServices::AddSocialCore(Engine::Scene::Create("Social"));

    // The manager is fetched through its accessor, not created here. The high wakeOrder lets parts
    // that are built further down, such as the ads and the game services, still start ahead of it.
    // A new part should not be given a wakeOrder beyond this one, or the first screen would be
    // entered before that part is ready.
    StateManager& states = StateManager::I();
    // It enters the first screen when it starts, so all else must have started by then.
    states.wakeOrder = 100;
    // The two full screens use AddState; everything after them is a popup and uses AddPopup.
    states.AddState("Game", LayOutGame);
    states.AddState("Home", LayOutHome);
    // The names follow no single pattern: some begin with "State" and some do not, as with "Pause"
    // and "StatePiggyBank". Copy a name exactly as it is registered here.
    states.AddPopup("StateBoosterSelect", LayOutBoosterSelection);
    states.AddPopup("Pause", LayOutPause);
    states.AddPopup("TimeUp", LayOutTimeUp);
    states.AddPopup("Fail", LayOutFail);
    states.AddPopup("StatePiggyBankAnimation", LayOutPiggyBankAnimation);
    states.AddPopup("StarMultiple", LayOutStarMultiple);
    states.AddPopup("NewPackProgress", LayOutNewPackProgress);
    states.AddPopup("NewPack", LayOutNewPack);
    states.AddPopup("Clear", LayOutClear);
    states.AddPopup("StatePiggyBank", LayOutPiggyBank);
    states.AddPopup("StateSpecialOffer", LayOutSpecialOffer);
    states.AddPopup("StateEventOffer", LayOutEventOffer);
    states.AddPopup("Shop", LayOutShop);
    states.AddPopup("StateShopHint", LayOutShopHint);
    states.AddPopup("StateShopFreeze", LayOutShopFreeze);
    states.AddPopup("StateShopMagnet", LayOutShopMagnet);
    states.AddPopup("StateShopTime", LayOutShopTime);
    states.AddPopup("OpenChest", LayOutOpenChest);
    states.AddPopup("OpenChestOfferwall", LayOutOpenChestOfferwall);
    states.AddPopup("Setting", LayOutSetting);
    states.AddPopup("Rating", LayOutRating);
    states.AddPopup("StateConfirmPopup", LayOutConfirmPopup);
    states.AddPopup("StateGameEventSystem", LayOutGameEventSystem);

    BuildAds();
    Engine::Scene::Create("GameServices").Add<GameServicesMgr>();
    LayOutPolicy(Engine::Scene::Create("Policy"));

    // BuildGameEvents runs first, because its result is the argument that AddMissionPass needs.
    MetaLayer::MissionPass::AddMissionPass(PMQGameEvent::BuildGameEvents());

    // The --qa flag sets device.qa, and Game's constructor hands the device facts to Device::Set
    // before any scene is built, so the answer is settled by now.
    if (Engine::Device::IsQa()) BuildCheatPanel();
}
