#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// A level in progress, as it is stored.
struct SavedBoard {
    struct Entry {
        Engine::Vec3 position{0};
        Engine::Vec3 rotation{0};
        int index = 0;
        bool isHold = false;
        bool isEventObject = false;
    };

    /// None unless the text holds a board that can be played to its end. A missing key reads as 0 or false.
    static std::optional<SavedBoard> Parse(std::string_view text);
    std::string Text() const;

    float remainTime = 0;
    float maxTime = 0;
    int starCount = 0;
    std::vector<Entry> dragableObjs;
    /// The seconds that a running freeze had left; 0 for none, and so for a board saved before freezes were kept.
    float freezeRemainTime = 0;
};
