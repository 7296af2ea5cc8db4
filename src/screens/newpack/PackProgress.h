#pragma once

#include "engine/Engine.h"

/// The way to the next toy pack as it stands when this is made, and its showing on a bar.
class PackProgress {
public:
    PackProgress(Engine::Handle<Engine::Image> fill, Engine::Handle<Engine::Text> caption);

    bool IsEmpty() const { return cleared <= 0; }
    bool IsComplete() const { return cleared >= needed; }

    void Show(float fraction) const;
    /// Shows the progress before the last level at once, and adds that level's share after the delay.
    Engine::Tween AnimateLastLevel(float delay) const;

private:
    Engine::Handle<Engine::Image> fill;
    Engine::Handle<Engine::Text> caption;
    int cleared = 0;
    int needed = 1;
};
