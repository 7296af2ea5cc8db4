/*
 * Pays stars for matches and for leftover time, and flies the extra time into the clock. With
 * combos on, a match is first counted in matchesToPay; OnMatch turns it into stars in volleyToPay,
 * and each star moves on to StarCount as its flight begins. The counters therefore run ahead of
 * the number on screen, which is rewritten when a star lands.
 */
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "level/board/BoosterUsage.h"
#include "level/hud/ClockController.h"
#include "level/hud/ComboBar.h"
#include "level/hud/StateGame.h"
#include "screens/audio/AudioSystem.h"
#include "screens/common/GPoolManager.h"
#include "screens/common/LightEffect.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;

namespace {

constexpr float starVolleyTime = 0.5f;
constexpr Vec3 starStartScale{3, 3, 1};
constexpr float matchFlightTime = 0.7f;
constexpr Vec3 matchFlightBend{-300, 0, 0};
constexpr float clockFlightTime = 0.5f;
constexpr Vec3 clockFlightBend{0, -200, 0};

constexpr Vec2 extraTimeStart{0, -714};
constexpr float extraTimeScale = 5;
constexpr float extraTimeGrowTime = 0.3f;
constexpr float extraTimeFlightTime = 0.5f;

// The curve leans towards p1 without reaching it: at t = 0.5 the point is a quarter p0, half p1
// and a quarter p2.
Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

}  // namespace

void StateGame::OnMatch(Vec3 pos) {
    // OnStartNewLevel may have cleared the count before this call arrives, so it is kept from
    // going below zero.
    matchesToPay = std::max(matchesToPay - 1, 0);
    if (!RemoteConfigMgr::enableCombo) return void(StartRoutine(IAddStar(true, pos)));
    const int combo = ComboOfMatches();
    // Combos 1 and 2 both pay one star. Combo 5 pays four, which leave at 0, 0.1, 0.2 and 0.3
    // seconds; a volley always sets off within half a second.
    const int stars = std::max(combo - 1, 1);
    volleyToPay = SaturatingAdd(volleyToPay, stars);
    for (int i = 0; i < stars; ++i) {
        Tweens::After(*this, float(i) * starVolleyTime / float(combo), [this, pos] {
            // A level that begins meanwhile has forgotten them.
            volleyToPay = std::max(volleyToPay - 1, 0);
            StartRoutine(IAddStar(true, pos));
        });
    }
}

int StateGame::ComboOfMatches() const {
    return fixedCombo.value_or(ComboBar::I()->ComboIndex());
}

void StateGame::FixMatchStars() {
    fixedCombo = ComboBar::I()->ComboIndex();
}

// With combo 4, two matches to pay and one volley star waiting, the result is 1 + 2 * 3 = 7.
int StateGame::MatchStarsToCome() const {
    const int perMatch = RemoteConfigMgr::enableCombo ? std::max(ComboOfMatches() - 1, 1) : 1;
    return SaturatingAdd(volleyToPay, SaturatingMultiply(matchesToPay, perMatch));
}

void StateGame::AddStarOnClear() {
    StartRoutine(IAddStar(false, Vec3(0)));
}

void StateGame::UpdateStarQuanlityText() {
    StarQuanlity->text = std::to_string(StarCount);
}

Routine StateGame::IAddStar(bool fromMatching, Vec3 startPos) {
    StarCount = SaturatingAdd(StarCount, 1);
    const Handle<Object> star = GPoolManager::I().Spawn(Star);
    star->SetParent(Owner(), Object::Keep::Local);
    star->localScale = starStartScale;
    if (!fromMatching) AudioSystem::playEffect("Counter_one_shot", 1);

    const Vec3 from =
        fromMatching ? Vec3(Screen::ToCanvas(CameraMain->WorldToScreen(startPos)), 0) : RectStart01->Position();
    const Vec3 bend = fromMatching ? RectStart->Position() + matchFlightBend : from + clockFlightBend;
    const float duration = fromMatching ? matchFlightTime : clockFlightTime;
    Tweens::Scale(star, 1, duration);
    for (float timer = 0; timer < duration; timer += Time::Delta(Engine::Clock::Real)) {
        // RectTo is read anew each frame, so the star still lands on the counter if the corner is
        // sliding.
        star->SetPosition(CalculateQuadraticBezierPoint(timer / duration, from, bend, RectTo->Position()));
        co_await NextFrame();
    }

    Object& counter = StarQuanlity->Owner();
    // Finishing the previous punch first puts the counter back to its resting scale, so quick
    // landings do not add up.
    Tweens::Complete(counter);
    Tweens::PunchScale(counter, {.amount = {0, 0.1f, 0}, .seconds = 0.1f});
    UpdateStarQuanlityText();
    GPoolManager::I().Despawn(star);
}

void StateGame::OnUsePreboosterTime() {
    Object& icon = PreboosterTimeImage;
    icon.SetActive(true);
    // The parent sits 450 above the screen's centre, so the icon starts at 450 - 714 = -264, below
    // that centre.
    icon.SetAnchoredPosition(extraTimeStart);
    icon.SetScale(0);
    // Both points are read once, so the clock should already be in place when this is called.
    const std::vector<Vec3> path{MagicPos->Position(), Clock->Position()};
    // Growing takes 0.3 seconds, then shrinking and travelling share 0.5, so the clock is credited
    // 0.8 seconds after the start.
    Tweens::Sequence(icon)
        .Append(Tweens::Scale(icon, extraTimeScale, extraTimeGrowTime).Eased(Ease::OutBack))
        .Append(Tweens::Scale(icon, 1, extraTimeFlightTime).Eased(Ease::InSine))
        .Join(Tweens::MoveAlong(icon, path, extraTimeFlightTime).Eased(Ease::InSine))
        .OnComplete([this] { OnExtraTimeLanded(); });
    BoosterUsage::ExtraTime.Record();
}

void StateGame::OnExtraTimeLanded() {
    for (const auto& sparkle : LightEffectNoLoops) sparkle->DoAnim();
    AudioSystem::playEffect("blaster", 1);
    ClockController::I()->AddTime(extraTimeSeconds);
    Tweens::PunchScale(Clock, {.amount = Vec3(0.2f), .seconds = 0.3f});
    PreboosterTimeImage->SetActive(false);
}
