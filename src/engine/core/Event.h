#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

using Action = std::function<void()>;

/// Keeps a handler subscribed. Dropping, overwriting or resetting it ends the subscription.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> handler) : handler(std::move(handler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { handler.reset(); }
    explicit operator bool() const { return handler != nullptr; }

private:
    std::shared_ptr<void> handler;
};

/// Handlers run in the order in which they subscribed, and may change the event from inside a call:
/// one that is added waits for the next raise, one that is removed is not called any more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        std::erase_if(handlers, [](const auto& entry) { return entry.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        handlers.push_back(shared);
        return Subscription(std::move(shared));
    }

    /// Subscribes for as long as the event lives: for wiring between things that are destroyed together.
    void Bind(Handler handler) { bound.push_back(Subscribe(std::move(handler))); }
    void UnbindAll() { bound.clear(); }

    void Raise(Args... args) const {
        const auto snapshot = handlers;
        for (const auto& entry : snapshot) {
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers;
    std::vector<Subscription> bound;
};

}  // namespace Engine
