/*
 * Pays a level's coins into the bank and later plays the matching show. PayLevelCoins comes first
 * and records in isSpilling whether the bank was already full; OnEnter picks the show by that
 * flag. Both shows go through Shower, which schedules ten launches and landings and then the move
 * to the next popup. The show changes no saved progress: its counter only replays a payment
 * already made.
 */
#include "screens/piggy/StatePiggyBankAnimation.h"

#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/common/GPoolManager.h"
#include "screens/piggy/PiggyBankController.h"

using namespace Engine;

namespace {

constexpr int coinsPerLevel = 50;
constexpr int flyingCoins = 10;
constexpr float coinInterval = 0.2f;
constexpr float flightTime = 0.8f;
constexpr float flightRise = 250;
/// A coin reaches the slot before the end of its flight, which lies inside the bank.
constexpr float timeToSlot = 0.65f;
constexpr float showTime = 3.2f;
constexpr Tweens::Punch jolt{.amount = Vec3(0.06f), .seconds = 0.15f, .vibrato = 1};

// Places the coin at the start and sends it through a point 250 above the middle of the way. For a
// level flight of 400, that point is 200 along and 250 up.
Tween Toss(Object& coin, const Object& from, const Object& to) {
    const Vec3 start = from.Position();
    const Vec3 end = to.Position();
    coin.SetPosition(start);
    return Tweens::MoveAlong(coin, {(start + end) / 2.0f + Up * flightRise, end}, flightTime);
}

}  // namespace

void StatePiggyBankAnimation::PayLevelCoins() {
    // Must be read before paying. A bank at 550 becomes full through this very payment, yet its
    // coins still have to be shown falling in.
    isSpilling = PiggyBankController::IsFull();
    if (!isSpilling) PiggyBankController::IncreaseProgress(coinsPerLevel);
}

void StatePiggyBankAnimation::OnEnter(bool isAnim) {
    if (isSpilling) {
        PlayAnimCoinToPiggyAndOut();
    } else {
        // The payment is already in the saved progress, so a bank now at 350 counts up from 300.
        // This holds while the progress and the bank's maximum are multiples of 50, since the cap
        // then cuts no payment short.
        quantityFrom = PiggyBankController::GetPiggybankProgress() - coinsPerLevel;
        PiggyQuantity->text = std::to_string(quantityFrom);
        PlayAnimCoinToPiggy();
    }
    ShowContent();
    GameState::OnEnter(isAnim);
}

void StatePiggyBankAnimation::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    FadeContentOut();
}

void StatePiggyBankAnimation::Update() {
    if (!Device::IsQa()) return;
    if (Input::KeyDown(Input::Key{'E'})) PlayAnimCoinToPiggy();
    if (Input::KeyDown(Input::Key{'R'})) PlayAnimCoinToPiggyAndOut();
}

void StatePiggyBankAnimation::PlayAnimCoinToPiggy() {
    Shower([this] { CoinToPiggy(); }, timeToSlot,
           [this](int landed) {
               // The third coin shows 15 more than the start and the tenth the full 50.
               // Multiplying before dividing keeps the last coin exact even for a payment that the
               // number of coins does not divide.
               PiggyQuantity->text = std::to_string(quantityFrom + landed * coinsPerLevel / flyingCoins);
               Jolt("Pick Coin 3");
           });
}

void StatePiggyBankAnimation::PlayAnimCoinToPiggyAndOut() {
    PiggyQuantity->text = "FULL";
    // A bouncing coin touches the bank at the end of its first arc, so the jolt waits for the
    // whole flight.
    Shower([this] { CoinToPiggyAndOut(); }, flightTime, [this](int) { Jolt("Button Click"); });
}

void StatePiggyBankAnimation::Shower(Action launch, float landing, std::function<void(int)> land) {
    for (int i = 0; i < flyingCoins; ++i) {
        // The tenth coin starts at 1.8 seconds and, falling in, reaches the slot at 2.45, well
        // before the show ends at 3.2.
        const float start = coinInterval * float(i);
        Tweens::After(*this, start, launch);
        // The callback is copied into each timer, because the parameter is gone by the time the
        // timers fire.
        Tweens::After(*this, start + landing, [land, i] { land(i + 1); });
    }
    Tweens::After(*this, showTime, [this] { AfterAnimation(); });
}

Object& StatePiggyBankAnimation::SpawnCoin() {
    Object& coin = GPoolManager::I().Spawn(Coin);
    // A coin from the pool may have flown before, so its parent and scale are set anew.
    coin.SetParent(CoinEffectParent);
    coin.SetScale(1);
    return coin;
}

void StatePiggyBankAnimation::CoinToPiggy() {
    Object& coin = SpawnCoin();
    Toss(coin, RightBorder, InsidePB).Eased(Ease::OutSine).OnComplete([&coin] { GPoolManager::I().Despawn(coin); });
}

void StatePiggyBankAnimation::CoinToPiggyAndOut() {
    Object& coin = SpawnCoin();
    Toss(coin, RightBorder, OutsidePB).Eased(Ease::InSine).OnComplete([this, &coin] {
        // The second arc starts where the first ended, and the coin goes back to the pool only
        // after both.
        Toss(coin, OutsidePB, LeftBorder).OnComplete([&coin] { GPoolManager::I().Despawn(coin); });
    });
}

void StatePiggyBankAnimation::Jolt(const std::string& sound) {
    AudioSystem::playEffect(sound, 1);
    for (const auto& part : {Front, Back, CoinTextHolder}) {
        // Finishes a punch that is still running, so that the new one starts from the part's
        // resting scale and the size does not creep.
        Tweens::Complete(*part);
        Tweens::PunchScale(part, jolt);
    }
}

void StatePiggyBankAnimation::AfterAnimation() {
    // This popup is taken off before the next is loaded, so that the exit does not hit the new
    // one.
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("StarMultiple");
}
