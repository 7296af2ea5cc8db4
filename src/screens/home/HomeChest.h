#pragma once

#include "engine/Engine.h"

/// A chest on the home screen: its progress, and a pulse once it can be opened.
class HomeChest final : public Engine::Component {
public:
    void ShowProgress(std::int64_t reached, std::int64_t goal, float fill);
    void ShowReady(bool ready);

    Engine::Handle<Engine::Button> ButtonChest;
    Engine::Handle<Engine::Object> ChestImage;
    Engine::Handle<Engine::Text> TextProgress;
    Engine::Handle<Engine::Image> ImageProgress;
    Engine::Handle<Engine::Object> IncompletePart;
    Engine::Handle<Engine::Object> CompletePart;

private:
    Engine::Tween pulse;
};
