#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace Engine {

/// A value that is built on first use and never changes. Copies share it.
/// One that is built for a single user that keeps its own form of it (a texture of a picture) can be taken by that
/// user, so that it is not held twice; a later use builds it again.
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

    /// The value, which is no longer kept here. Must not be empty.
    Value Take() const { return state->Take(); }

    /// Stands for the value in a cache, and expires with it.
    std::weak_ptr<const void> Key() const { return state; }

private:
    struct State {
        const Value& Get() {
            const std::scoped_lock lock(mutex);
            if (!value) value = build();
            return *value;
        }

        Value Take() {
            const std::scoped_lock lock(mutex);
            if (!value) return build();
            Value taken = std::move(*value);
            value.reset();
            return taken;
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
