/*
 * Shows the coin balance and animates changes that GameData already holds. A fly bursts pooled
 * coins out of burstOrigin, sends them to the counter's icon and then counts the label to the
 * balance. Two entry points run a fly or a bare count behind StateManager's input shield, while
 * Fly and Count can also be awaited directly by a routine that handles the shield itself.
 */
#include "screens/coins/CoinPart.h"

#include "level/data/GameData.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/audio/VibrateManager.h"
#include "screens/coins/PrizeFly.h"
#include "screens/common/GPoolManager.h"

using namespace Engine;

namespace {

constexpr int maxCoins = 10;
constexpr float leadIn = 0.1f;
constexpr float countDelay = 0.7f;
constexpr float callbackDelay = 0.1f;

const Template& FlyingCoin() {
    static const Template coin("FlyingCoin", [](Object& root) {
        // On a layer of their own, the coins are not dimmed by the popup that is closing as they burst out.
        root.Add<Canvas>(Theme::Layer::Effects);
        Theme::Widget(root).Pinned(Align::Centre).Picture("Icons/Coin", 116);
    });
    return coin;
}

}  // namespace

Theme::Widget CoinPart::LayOut(Theme::Widget parent) {
    const Theme::Widget pill = parent.Pill("Icons/Coin", "0", 300).Named("Coins");
    auto& part = pill->Add<CoinPart>();
    part.Coin = pill.Icon();
    part.CoinValue = pill.Caption();
    part.CoinTemplate = FlyingCoin();
    const Canvas* screen = parent->GetInParents<Canvas>();
    part.burstOrigin = screen ? screen->Owner() : *pill;
    return pill;
}

void CoinPart::UpdateCoinText() {
    CoinValue->text = std::to_string(GameData::GetGem());
}

void CoinPart::IncreaseGemAndCallAction(int volume, Action callback) {
    StartRoutine(C_CountAndCall(volume, std::move(callback)));
}

void CoinPart::DoAnimIncreaseGem(int volume, Action onCounted) {
    StartRoutine(C_IncreaseGem(volume, std::move(onCounted)));
}

Routine CoinPart::C_CountAndCall(int volume, Action callback) {
    StateManager::I().EnableShield();
    co_await Count(volume);
    co_await Seconds(callbackDelay);
    // Nothing is awaited between this and the callback, so both happen in one frame. The callback
    // is required here, while onCounted may be empty.
    StateManager::I().DisableShield();
    callback();
}

Routine CoinPart::C_IncreaseGem(int volume, Action onCounted) {
    StateManager::I().EnableShield();
    co_await Fly(volume);
    if (onCounted) onCounted();
    StateManager::I().DisableShield();
}

Routine CoinPart::Fly(int volume) {
    co_await RealSeconds(leadIn);
    // A payout of 6 launches 6 coins and one of 19 launches 10; zero or less launches none.
    for (int i = 0; i < std::min(volume, maxCoins); ++i) Launch(i);
    // At normal game speed the first coin lands 0.8 seconds after the launch and the tenth after
    // 0.98, so the count of 0.3 seconds spans the landings.
    co_await RealSeconds(countDelay);
    AudioSystem::playEffect("Coin Fountain", 1);
    co_await Count(volume);
}

Routine CoinPart::Count(int volume) {
    // The balance already includes the change: at 120 after a gain of 20 the count starts at 100,
    // and after a loss of 20, passed as -20, at 140.
    co_await PrizeFly::Count(CoinValue, double(GameData::GetGem()) - volume, GameData::GetGem());
    // The balance may have changed during the count, whose target was read at its start.
    UpdateCoinText();
}

void CoinPart::Launch(int index) {
    const Handle<Object> coin = GPoolManager::I().Spawn(CoinTemplate);
    // A pooled coin can still carry the state of its last flight, so parent, scale and position
    // are all set anew. The position comes after the parent that it is relative to.
    coin->SetParent(burstOrigin);
    coin->SetScale(1);
    coin->SetAnchoredPosition({0, 0});
    PrizeFly::Launch(coin, Coin, index).OnComplete([coin] {
        VibrateManager::I().Haptic(Device::Haptic::LightImpact);
        GPoolManager::I().Despawn(coin);
    });
}
