/*
 * Queues answers in `pending` and runs them from the frame event once their time has come. Answer
 * turns the switchboard's setting into a delay and a bool, and After does the queueing.
 */
#include "platform/sandbox/Replies.h"

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/sandbox/Outcomes.h"

namespace Platform {

using namespace Engine;
using Outcomes::Outcome;

Replies::Replies() : frames(App::Current().onFrame.Subscribe([this] { Deliver(); })) {}

void Replies::Answer(std::string_view service, std::function<void(bool)> answer) {
    // Read when the question is asked: a later change of the setting does not touch an answer on
    // its way.
    const Outcome outcome = Outcomes::Of(service);
    if (outcome == Outcome::Silent) return;
    After(outcome == Outcome::Slow ? Outcomes::slowSeconds : 0,
          [answer = std::move(answer), outcome] { answer(outcome != Outcome::Fail); });
}

void Replies::After(float seconds, Action action) {
    pending.push_back({Time::Elapsed(Clock::Real) + seconds - Time::Tolerance, std::move(action)});
}

void Replies::Deliver() {
    // Taken out first: what an answer asks for in turn belongs to a later frame.
    std::list<Pending> due;
    for (auto reply = pending.begin(); reply != pending.end();) {
        // Stepped on first, since splice moves the node, and the iterator with it, into the other
        // list.
        const auto current = reply++;
        if (current->dueTime <= Time::Elapsed(Clock::Real)) due.splice(due.end(), pending, current);
    }
    for (const Pending& reply : due) Guarded(reply.action);
}

}  // namespace Platform
