#pragma once

#include <array>

#include "engine/Engine.h"
#include "services/framework/SceneSingleton.h"

class EventOfferPack;

enum class EventOfferState {
    Thanksgiving,
    BlackFriday,
    Xmas,
    /// The first Christmas pack has been bought.
    Xmas1Pack,
};

/// Dresses the seasonal offer's popup for a season: one poster with one price, or the Christmas packs.
class EventOfferResourceChanger final : public SceneSingleton<EventOfferResourceChanger> {
public:
    void SetState(EventOfferState state);
    void PlayAnimationLight();
    void StopAnimationLight();

    Engine::Handle<Engine::Image> _background;
    /// The poster. What stands on it shows and hides with it.
    Engine::Handle<Engine::Image> _foreground;
    Engine::Handle<Engine::Text> posterTitle;
    Engine::Handle<Engine::Object> _light;
    /// Its parent is what moves.
    Engine::Handle<Engine::Text> _textTimer;
    Engine::Handle<Engine::Image> timerPlate;
    std::array<Engine::Handle<Engine::Object>, 2> _decorativeComponents;
    /// The poster's, then those of the two packs.
    std::array<Engine::Handle<Engine::Object>, 3> _gButtons;
    std::array<Engine::Handle<EventOfferPack>, 2> _packs;

private:
    void ShowPoster(EventOfferState state);
    void ShowChristmasPacks(bool isFirstBought);
    void StyleTimer(Engine::Vec2 position, float size, Engine::Color text, Engine::Color plate);
};
