#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace Engine {

/// A value that is built on first use and never changes. Copies share it.
template <class Value>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(std::function<Value()> build) : state(std::make_shared<State>()) { state->build = std::move(build); }

    /// Must not be empty.
    const Value& operator*() const { return state->Get(); }
    const Value* operator->() const { return &state->Get(); }
    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Lazy&) const = default;

    /// Starts the build on another thread, so that the first use need not wait for it.
    void Warm() const {
        if (!state || state->warming.valid()) return;
        state->warming = std::async(std::launch::async, [building = state.get()] { building->Get(); });
    }

    /// Stands for the value in a cache, and expires with it.
    std::weak_ptr<const void> Key() const { return state; }

private:
    struct State {
        const Value& Get() {
            const std::scoped_lock lock(mutex);
            if (!value) value = build();
            return *value;
        }

        std::function<Value()> build;
        std::mutex mutex;
        std::optional<Value> value;
        // Last, because its destructor waits for the thread that uses the others.
        std::future<void> warming;
    };

    std::shared_ptr<State> state;
};

}  // namespace Engine
