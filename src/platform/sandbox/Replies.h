#pragma once

#include <functional>
#include <list>
#include <string_view>

#include "engine/core/Event.h"

namespace Platform {

/// A sandbox's answers on their way to the game. They arrive at the start of a later frame, also while a sheet is
/// open, and are dropped with this object.
class Replies {
public:
    Replies();

    /// As the service is set on the switchboard (Outcomes.h): soon, late or never; with false when it is to fail.
    void Answer(std::string_view service, std::function<void(bool succeeded)> answer);
    /// Whatever the switchboard says. In real seconds; 0 is the next frame.
    void After(float seconds, Engine::Action action);

private:
    struct Pending {
        double dueTime = 0;
        Engine::Action action;
    };

    void Deliver();

    std::list<Pending> pending;
    Engine::Subscription frames;
};

}  // namespace Platform
