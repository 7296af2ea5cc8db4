#pragma once

#include "engine/scene/Singleton.h"
#include "platform/cloud/DocumentStore.h"

namespace SocialServices {

/// The steps of a query. Their names are compared exactly.
namespace CloudQueryMethod {
// These three take [field, value].
inline constexpr char EQUAL[] = "whereEqualTo";
inline constexpr char GREATER[] = "WhereGreaterThan";
inline constexpr char GREATER_OR_EQUAL[] = "WhereGreaterThanOrEqualTo";
// These two take the field.
inline constexpr char ORDER_ASCENDING[] = "orderBy";
inline constexpr char ORDER_DESCENDING[] = "orderByDescending";
inline constexpr char LIMIT[] = "limit";
}  // namespace CloudQueryMethod

struct CloudQueryParameter {
    std::string Method;
    /// Write a pair as `Json::array({field, value})`.
    Json Value;
};

struct CloudQueryResult {
    bool Success = false;
    /// The id of the document that was created or written.
    std::optional<std::string> DocReference = {};
    /// After a read, when the document exists.
    std::optional<Platform::Document> DocSnapshot = {};
    std::optional<std::vector<Platform::Document>> Query = {};
    /// After a write on a version: the document had changed since, and nothing was written.
    bool Conflict = false;
};

/// The social layer's only way to the document database. Callbacks are optional and end with this component. A refusal
/// answers inside the call; a task that is canceled or times out is a failure like any other.
class CloudDocumentManager final : public Engine::Singleton<CloudDocumentManager> {
public:
    using Callback = std::function<void(const CloudQueryResult&)>;
    using Steps = std::vector<CloudQueryParameter>;

    void CreateData(const std::string& collection, const Json& data, Callback callback = {});
    /// Sets the given fields and keeps the rest. Creates a missing document.
    void UpdateData(const std::string& collection, const std::string& documentId, const Json& data,
                    Callback callback = {});
    /// The same for data made from the document at `version`, as a read gave it; none writes whatever the document
    /// holds now. When the document has changed since, nothing is written and the result says so.
    void UpdateDataOn(const std::string& collection, const std::string& documentId,
                      const std::optional<std::string>& version, const Json& data, Callback callback = {});
    void GetData(const std::string& collection, const std::string& documentId, Callback callback = {});
    void QueryData(const std::string& collection, const Steps& steps, Callback callback = {});
    void DeleteData(const std::string& collection, const std::string& documentId, Callback callback = {});
    /// Does not ask the gate. It listens for as long as the subscription is kept; see DocumentStore::Listen.
    Engine::Subscription ListenData(const std::string& collection, const Steps& steps,
                                    Platform::DocumentStore::SnapshotHandler callback, Engine::Action onEnded = {});

    /// Answers the callback with a failure while the cloud is not ready.
    static bool CheckInitialized(const Callback& callback);
    /// Steps with an unknown name are skipped.
    static Platform::Query CreateQuery(const std::string& collection, const Steps& steps);
};

}  // namespace SocialServices
