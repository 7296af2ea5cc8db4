#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "cloud/Protocol.h"
#include "engine/core/Log.h"

namespace Platform {

/// Has `what()`, a `status`, and `IsTemporary()` to tell a network problem from a refusal.
using TaskError = Cloud::Failure;
/// The result of a task that only succeeds or fails.
using Nothing = std::monostate;

template <class T>
class Promise;

/// The answer to a request. It completes on the main thread between two frames, never inside the call that made it.
/// Copies share one state, and dropping them all does not stop the request. In a routine: `co_await Finished(task)`.
template <class T = Nothing>
class Task {
public:
    bool IsCompleted() const { return state->result || state->error; }
    bool Succeeded() const { return state->result.has_value(); }
    /// Refused, offline or timed out.
    bool IsFaulted() const { return state->error && !state->isCanceled; }
    /// Overtaken, as a sign-in is by a sign-out.
    bool IsCanceled() const { return state->isCanceled; }

    /// Throws unless the task succeeded.
    const T& Result() const {
        if (state->error) throw *state->error;
        return state->result.value();
    }
    /// Throws unless the task is faulted or canceled.
    const TaskError& Error() const { return state->error.value(); }

    /// Runs when the task completes, or at once when it already has. Whatever it captures may be gone by then.
    void ContinueWith(std::function<void(const Task&)> continuation) const {
        if (IsCompleted()) return continuation(*this);
        state->continuations.push_back(std::move(continuation));
    }

    /// A task of what `convert` makes of the result. A fault is passed on, and so is what `convert` throws.
    template <class Convert>
    auto Then(Convert convert) const {
        const Promise<std::invoke_result_t<Convert, const T&>> converted;
        ContinueWith(
            [converted, convert](const Task& done) { converted.Settle([&] { return convert(done.Result()); }); });
        return converted.GetTask();
    }

    Task<> WithoutResult() const {
        return Then([](const T&) { return Nothing(); });
    }

private:
    friend class Promise<T>;
    struct State {
        std::optional<T> result;
        std::optional<TaskError> error;
        bool isCanceled = false;
        std::vector<std::function<void(const Task&)>> continuations;
    };

    Task() = default;

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The service's end of a task. Only its first completion counts.
template <class T = Nothing>
class Promise {
public:
    Task<T> GetTask() const { return task; }

    void Resolve(T result = {}) const {
        Settle([&] { return std::move(result); });
    }

    void Reject(const TaskError& error) const {
        Settle([&]() -> T { throw error; });
    }

    void Cancel() const {
        if (task.IsCompleted()) return;
        task.state->isCanceled = true;
        Reject({Cloud::Status::Unavailable, "The request was canceled."});
    }

    /// Completes with what `produce` returns or throws.
    template <class Produce>
    void Settle(Produce produce) const {
        if (task.IsCompleted()) return;
        try {
            task.state->result.emplace(produce());
        } catch (const TaskError& error) {
            task.state->error = error;
        } catch (const std::exception& error) {
            task.state->error.emplace(Cloud::Status::Internal, error.what());
        }
        const Task<T> done = task;
        for (const auto& continuation : std::exchange(done.state->continuations, {}))
            Engine::Guarded([&] { continuation(done); });
    }

private:
    Task<T> task;
};

}  // namespace Platform
