/*
 * Turns the one popup layout into the look of a given season. SetState chooses the parts to show,
 * then hands over to ShowPoster or ShowChristmasPacks for the pictures, positions and pack looks;
 * both finish the timer through StyleTimer. The state doubles as an index into the tables below,
 * so their order has to follow the enum.
 */
#include "screens/offers/EventOfferResourceChanger.h"

#include "screens/offers/EventOfferPack.h"
#include "theme/Palette.h"

using namespace Engine;

namespace {

constexpr const char* stateNames[] = {"Thanksgiving", "BlackFriday", "Xmas", "Xmas1Pack"};
constexpr float lightY[] = {240.8f, 240.8f, 265.1f, 229.7f};
constexpr float lightTurnSeconds = 16;

struct Poster {
    const char* title;
    const char* background;
    float backgroundBrightness;
    const char* foreground;
    float foregroundY;
    Vec2 timerPosition;
    float buttonY;
};

// Holds rows for the first two states alone. ShowPoster is reached just for states below Xmas,
// which keeps the index in range.
constexpr Poster posters[] = {
    {"Thanksgiving", "Offers/HarvestBackdrop", 0.67f, "Offers/HarvestPoster", -15.4f, {35.56f, 369}, -497.6f},
    {"Black Friday", "Offers/MidnightBackdrop", 1, "Offers/MidnightPoster", 20.8f, {35.56f, 408.28f}, -537},
};
constexpr float posterTimerSize = 40.5f;

constexpr Vec2 christmasTimerPosition{22.1f, 542.5f};
constexpr float christmasTimerSize = 30.8f;
constexpr Color christmasTimerColor = Color::Hex(0x351D0F);
constexpr float secondPackY = -281.71f;
constexpr float onlyPackY = 31.5f;

}  // namespace

void EventOfferResourceChanger::SetState(EventOfferState state) {
    Log::Info("state: {}", stateNames[int(state)]);
    PlayAnimationLight();
    _light->SetAnchoredPosition({0, lightY[int(state)]});

    // Relies on both Christmas states standing last in the enum.
    const bool isChristmas = state >= EventOfferState::Xmas;
    _foreground->Owner().SetActive(!isChristmas);
    _gButtons[0]->SetActive(!isChristmas);
    for (const auto& part : {_gButtons[1], _gButtons[2], _decorativeComponents[0], _decorativeComponents[1]})
        part->SetActive(isChristmas);
    // The first pack gets no Show call here: it keeps the on-sale look it was laid out with and
    // disappears once bought. In Xmas1Pack the second pack is thus left alone, at y 31.5 and
    // unlocked.
    _packs[0]->Owner().SetActive(state == EventOfferState::Xmas);
    _packs[1]->Owner().SetActive(isChristmas);
    isChristmas ? ShowChristmasPacks(state == EventOfferState::Xmas1Pack) : ShowPoster(state);
}

void EventOfferResourceChanger::ShowPoster(EventOfferState state) {
    const Poster& poster = posters[int(state)];
    const float brightness = poster.backgroundBrightness;
    _background->sprite = Sprite(poster.background);
    _background->color = {brightness, brightness, brightness, 1};
    _foreground->sprite = Sprite(poster.foreground);
    // The size is read from the sprite, so the new sprite must be in place first.
    _foreground->Owner().SetSize(_foreground->sprite.Size());
    _foreground->Owner().SetAnchoredPosition({0, poster.foregroundY});
    posterTitle->text = poster.title;
    _gButtons[0]->SetAnchoredPosition({0, poster.buttonY});
    StyleTimer(poster.timerPosition, posterTimerSize, White, Theme::Ink);
}

void EventOfferResourceChanger::ShowChristmasPacks(bool isFirstBought) {
    _background->sprite = Sprite("Offers/WinterBackdrop");
    _background->color = White;
    StyleTimer(christmasTimerPosition, christmasTimerSize, christmasTimerColor, Theme::Cream);
    _packs[1]->Owner().SetAnchoredPosition({0, isFirstBought ? onlyPackY : secondPackY});
    isFirstBought ? _packs[1]->ShowActivePart() : _packs[1]->ShowLockPart();
}

// The plate was drawn for the poster's text size and scales with it: at 30.8 it shrinks to 30.8 /
// 40.5, about 0.76. Its x undoes that of the parent, so with the parent at 22.1 the plate sits at
// -22.1 and stays centred.
void EventOfferResourceChanger::StyleTimer(Vec2 position, float size, Color text, Color plate) {
    _textTimer->Owner().Parent()->SetAnchoredPosition(position);
    _textTimer->style.size = size;
    _textTimer->color = text;
    timerPlate->color = plate;
    timerPlate->Owner().SetScale(size / posterTimerSize);
    timerPlate->Owner().SetAnchoredPosition({-position.x, 0});
}

void EventOfferResourceChanger::PlayAnimationLight() {
    if (!_light->IsActiveInHierarchy()) return;
    // Ends the previous spin, so that repeated SetState calls do not leave several running on the
    // same object.
    StopAnimationLight();
    Tweens::Spin(_light, {0, 0, 360}, lightTurnSeconds).Eased(Ease::Linear).Looped(Tween::Forever);
}

void EventOfferResourceChanger::StopAnimationLight() {
    Tweens::Kill(_light);
}
