#pragma once

#include <mutex>

#include "common/Json.h"
#include "engine/core/Event.h"

/// Collects what leaves the game other than through the screen.
class Hearing {
public:
    Hearing();
    ~Hearing();

    /// All since the last call: the fields of the answer to "heard".
    Json Take();

private:
    void Note(const char* list, Json entry);

    /// Faults are logged from any thread.
    std::mutex mutex;
    Json heard;
    std::vector<Engine::Subscription> subscriptions;
};
