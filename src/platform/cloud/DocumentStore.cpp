/*
 * Reads and writes documents in the name of the signed-in user, and imitates live queries by
 * polling. A listener goes from Waiting to Asking and back with each poll; a refusal or a change
 * of user moves it to Ending, and the next PollListeners calls onEnded and leaves it Ended. The
 * store refers to listeners weakly, so dropping the Subscription from Listen is what stops the
 * polling.
 */
#include "platform/cloud/DocumentStore.h"

#include "engine/core/Time.h"
#include "platform/cloud/Authentication.h"

namespace Platform {
namespace {

constexpr char service[] = "documents";
constexpr double secondsBetweenPolls = 0.5;

// Fills in only id and fields. The version that Merge can check against comes from Get.
std::vector<Document> DocumentsOf(const Json& answer) {
    std::vector<Document> documents;
    for (const Json& entry : answer.at("documents")) documents.push_back({entry.at("id"), entry.at("fields")});
    return documents;
}

}  // namespace

struct DocumentStore::Listener {
    enum class State { Waiting, Asking, Ending, Ended };

    void Receive(const Task<Json>& poll) {
        // The user changed while this poll was under way, so the answer belongs to someone else's
        // session and is dropped.
        if (state != State::Asking) return;
        // After a temporary fault the listener simply asks again at its next poll time.
        state = poll.Succeeded() || poll.Error().IsTemporary() ? State::Waiting : State::Ending;
        // An answer without "documents" brings no new snapshot, and the last one handed over still
        // stands.
        if (!poll.Succeeded() || !poll.Result().contains("documents")) return;
        // Kept in the request itself, so that the next poll tells the server which state the
        // listener already has.
        request["knownVersion"] = poll.Result().at("version");
        if (onSnapshot) onSnapshot(DocumentsOf(poll.Result()));
    }

    Json request;
    SnapshotHandler onSnapshot;
    Engine::Action onEnded;
    State state = State::Waiting;
    double nextPollTime = 0;
};

DocumentStore::DocumentStore(Authentication& authentication) : authentication(authentication) {
    // Only marks the listeners; onEnded follows from PollListeners, not from inside the sign-in or
    // sign-out. Those already Ended are left alone, or they would be told twice.
    userChanged = authentication.StateChanged.Subscribe([this] {
        for (const auto& entry : listeners) {
            const auto listener = entry.lock();
            if (listener && listener->state != Listener::State::Ended) listener->state = Listener::State::Ending;
        }
    });
}

Task<std::string> DocumentStore::Add(const std::string& collection, const Json& fields) {
    return Write("documents/add", {{"collection", collection}, {"fields", fields}}).Then([](const Json& answer) {
        return answer.at("id").get<std::string>();
    });
}

Task<> DocumentStore::Merge(const std::string& collection, const std::string& id, const Json& fields,
                            const std::optional<std::string>& expectedVersion) {
    Json arguments = {{"collection", collection}, {"id", id}, {"fields", fields}};
    if (expectedVersion) arguments["expectedVersion"] = *expectedVersion;
    return Write("documents/merge", arguments).WithoutResult();
}

Task<std::optional<Document>> DocumentStore::Get(const std::string& collection, const std::string& id) {
    return authentication.Send(service, "documents/get", {{"collection", collection}, {"id", id}})
        .Then([id](const Json& answer) -> std::optional<Document> {
            // Null fields are the answer for a document that does not exist, which is a success
            // here.
            if (answer.at("fields").is_null()) return std::nullopt;
            Document document{id, answer.at("fields")};
            if (const Json& version = JsonRead::Member(answer, "version"); version.is_string())
                document.version = version.get<std::string>();
            return document;
        });
}

Task<> DocumentStore::Delete(const std::string& collection, const std::string& id) {
    return Write("documents/delete", {{"collection", collection}, {"id", id}}).WithoutResult();
}

Task<std::vector<Document>> DocumentStore::Find(const Query& query) {
    return authentication.Send(service, "documents/query", query.ToJson()).Then(DocumentsOf);
}

Task<Json> DocumentStore::Write(const std::string& operation, const Json& arguments) {
    // Players expect to see their own words at once.
    for (const auto& entry : listeners) {
        // Applies to listeners of other collections too. If a poll at 10.0 set the next one to
        // 10.5 and a write follows at 10.1, the listener asks again in the first frame after its
        // current answer, without waiting for 10.5. That poll is queued behind the write and so
        // sees its effect.
        if (const auto listener = entry.lock()) listener->nextPollTime = 0;
    }
    return authentication.Send(service, operation, arguments);
}

Engine::Subscription DocumentStore::Listen(const Query& query, SnapshotHandler onSnapshot, Engine::Action onEnded) {
    const auto listener =
        std::make_shared<Listener>(Listener{query.ToJson(), std::move(onSnapshot), std::move(onEnded)});
    listeners.push_back(listener);
    Poll(listener);
    return Engine::Subscription(listener);
}

void DocumentStore::PollListeners() {
    std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    // Walks a copy, because onEnded may call Listen, and growing the list would invalidate the
    // loop's iterators. Each entry is locked anew, since a callback may also drop another
    // listener.
    for (const auto& entry : std::vector(listeners)) {
        const auto listener = entry.lock();
        if (!listener) continue;
        if (listener->state == Listener::State::Ending) {
            // Set before the call, so that onEnded runs once even if it throws.
            listener->state = Listener::State::Ended;
            if (listener->onEnded) Engine::Guarded(listener->onEnded);
        } else if (listener->state == Listener::State::Waiting &&
                   Engine::Time::Elapsed(Engine::Clock::Real) >= listener->nextPollTime) {
            Poll(listener);
        }
    }
}

void DocumentStore::Poll(const std::shared_ptr<Listener>& listener) {
    // Asking keeps a second poll from starting before this one is answered.
    listener->state = Listener::State::Asking;
    // Counted from the question, not the answer: asked at 10.0 and answered at 10.8, the next poll
    // is due at once.
    listener->nextPollTime = Engine::Time::Elapsed(Engine::Clock::Real) + secondsBetweenPolls;
    authentication.Send(service, "documents/query", listener->request)
        .ContinueWith([entry = std::weak_ptr(listener)](const Task<Json>& poll) {
            // Holding the listener here lets its handler drop the Subscription without destroying
            // the object it runs in.
            if (const auto alive = entry.lock()) alive->Receive(poll);
        });
}

}  // namespace Platform
