#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "engine/system/Surface.h"
#include "support/ScenePlay.h"
#include "theme/Widget.h"

/// A small scene for the library's pieces: a screen to lay them on, a finger that can stay down, ears for the sounds
/// and haptics that they give, and eyes for what they draw.
class LibraryScene : public ScenePlay {
protected:
    static Theme::Widget NewScreen() {
        return Theme::Widget(Engine::Scene::Create("Root")).Stretched().Canvas("Screen", 0);
    }

    /// Puts the finger at that canvas point, down or lifted, and runs a frame.
    void Finger(Engine::Vec2 point, bool held) {
        Engine::Input::FeedPointer(Engine::Screen::ToPixels(point), held);
        Step();
    }

    /// The frame as the player sees it.
    Engine::Bitmap Picture() {
        if (!surface) surface.emplace();
        if (!renderer) renderer.emplace(Engine::Renderer::Purpose::Stills);
        renderer->DrawFrame();
        return renderer->Read();
    }

    std::vector<std::string> heard;
    std::vector<Engine::Device::Haptic> felt;

private:
    std::optional<Engine::Surface> surface;
    std::optional<Engine::Renderer> renderer;
    Engine::Subscription listening =
        Engine::Audio::Played().Subscribe([this](std::string name) { heard.push_back(std::move(name)); });
    Engine::Subscription feeling =
        Engine::Device::HapticPlayed().Subscribe([this](Engine::Device::Haptic haptic) { felt.push_back(haptic); });
};
