#pragma once

#include "cloud/Query.h"
#include "engine/core/Event.h"
#include "platform/cloud/Task.h"

namespace Platform {

class Authentication;

using Document = Cloud::Document;
using Query = Cloud::Query;

/// The cloud's documents, as far as the access rules (docs/cloud.md) open them to the signed-in player. Requests are
/// carried out in the order in which they are made. Ids are checked by the server; a bad one is a fault.
class DocumentStore {
public:
    using SnapshotHandler = std::function<void(const std::vector<Document>&)>;

    explicit DocumentStore(Authentication& authentication);

    /// The result is the id that the server chose.
    Task<std::string> Add(const std::string& collection, const Json& fields);
    /// Sets the given fields and keeps the rest, key by key through nested maps. Creates a missing document. With the
    /// version of the document as it was read, nothing is written once it has changed, and the task faults with
    /// Conflict.
    Task<> Merge(const std::string& collection, const std::string& id, const Json& fields,
                 const std::optional<std::string>& expectedVersion = std::nullopt);
    /// A document that does not exist is a success with no value.
    Task<std::optional<Document>> Get(const std::string& collection, const std::string& id);
    Task<> Delete(const std::string& collection, const std::string& id);
    Task<std::vector<Document>> Find(const Query& query);

    /// Hands over the query's whole result, between frames: first as it is, then whenever it has changed. The listener
    /// outlasts a network failure. A refusal or a change of user ends it, and then `onEnded` is called.
    Engine::Subscription Listen(const Query& query, SnapshotHandler onSnapshot, Engine::Action onEnded = {});

    /// For the connection, once per frame.
    void PollListeners();

private:
    struct Listener;

    Task<Json> Write(const std::string& operation, const Json& arguments);
    void Poll(const std::shared_ptr<Listener>& listener);

    Authentication& authentication;
    std::vector<std::weak_ptr<Listener>> listeners;
    Engine::Subscription userChanged;
};

}  // namespace Platform
