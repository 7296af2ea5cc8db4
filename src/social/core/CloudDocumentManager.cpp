/*
 * Runs document operations as tasks and gives their outcome to callbacks in one common result
 * type. A single operation passes the readiness check, starts a database task, maps its answer to
 * a CloudQueryResult and leaves the waiting to Report. Report also turns failures into results, so
 * callers need to test only Success and, for versioned writes, Conflict. Listening takes another
 * path: it returns a subscription and delivers snapshots straight to its handler.
 */
#include "social/core/CloudDocumentManager.h"

#include "platform/cloud/CloudConnection.h"
#include "social/core/CloudAppManager.h"
#include "social/core/Logger.h"

namespace SocialServices {

using namespace Engine;

namespace {

Platform::DocumentStore& Database() {
    return Platform::CloudConnection::Instance().Documents();
}

// Waits for the task and then answers the callback on either path. The task and callback are held
// by value, since the routine outlives the call that started it.
Routine Report(const char* operation, Platform::Task<CloudQueryResult> task, CloudDocumentManager::Callback callback) {
    co_await Finished(task);
    if (task.Succeeded()) {
        Answer(callback, task.Result());
    } else {
        Logger::LogFailure(operation, task);
        // The error is read only from a faulted task, since a canceled one also lands in this
        // branch. A conflict is set apart so that the caller can read the document again and redo
        // its change.
        const bool isConflict = task.IsFaulted() && task.Error().status == Cloud::Status::Conflict;
        Answer(callback, CloudQueryResult{.Conflict = isConflict});
    }
}

// Applies one step to the query. The comparisons need a two-item array, so {EQUAL, ["Channel",
// "g1"]} keeps documents whose Channel is "g1"; the orderings need a field name and the limit a
// number.
void Refine(Platform::Query& query, const CloudQueryParameter& step) {
    using namespace CloudQueryMethod;
    const Json& value = step.Value;
    if (step.Method == EQUAL) query.WhereEqualTo(value.at(0), value.at(1));
    if (step.Method == GREATER) query.WhereGreaterThan(value.at(0), value.at(1));
    if (step.Method == GREATER_OR_EQUAL) query.WhereGreaterThanOrEqualTo(value.at(0), value.at(1));
    if (step.Method == ORDER_ASCENDING) query.OrderBy(value);
    if (step.Method == ORDER_DESCENDING) query.OrderByDescending(value);
    if (step.Method == LIMIT) query.Limit(value);
}

}  // namespace

void CloudDocumentManager::CreateData(const std::string& collection, const Json& data, Callback callback) {
    if (!CheckInitialized(callback)) return;
    // The store answers with the new document's id, which the caller finds in DocReference.
    const auto task = Database().Add(collection, data).Then([](const std::string& id) {
        return CloudQueryResult{.Success = true, .DocReference = id};
    });
    StartRoutine(Report("OnCreateData", task, std::move(callback)));
}

void CloudDocumentManager::UpdateData(const std::string& collection, const std::string& documentId, const Json& data,
                                      Callback callback) {
    // Passing no version makes the write unconditional, so this path does not detect changes made
    // by others.
    UpdateDataOn(collection, documentId, std::nullopt, data, std::move(callback));
}

void CloudDocumentManager::UpdateDataOn(const std::string& collection, const std::string& documentId,
                                        const std::optional<std::string>& version, const Json& data,
                                        Callback callback) {
    if (!CheckInitialized(callback)) return;
    // The version goes to the store with the data, so the comparison belongs to the write itself;
    // a mismatch fails the task, and Report sets Conflict. The id is captured by copy for use
    // after this call.
    const auto task = Database().Merge(collection, documentId, data, version).Then([documentId](Platform::Nothing) {
        return CloudQueryResult{.Success = true, .DocReference = documentId};
    });
    StartRoutine(Report("OnUpdateData", task, std::move(callback)));
}

void CloudDocumentManager::GetData(const std::string& collection, const std::string& documentId, Callback callback) {
    if (!CheckInitialized(callback)) return;
    // Success means that the read worked, not that the document exists; check DocSnapshot before
    // using it.
    const auto task = Database().Get(collection, documentId).Then([](const auto& document) {
        return CloudQueryResult{.Success = true, .DocSnapshot = document};
    });
    StartRoutine(Report("OnGetData", task, std::move(callback)));
}

void CloudDocumentManager::QueryData(const std::string& collection, const Steps& steps, Callback callback) {
    if (!CheckInitialized(callback)) return;
    // A query that matches nothing still succeeds, with an empty list in Query. After a failure,
    // Query has no value at all.
    const auto task = Database().Find(CreateQuery(collection, steps)).Then([](const auto& documents) {
        return CloudQueryResult{.Success = true, .Query = documents};
    });
    StartRoutine(Report("OnQueryData", task, std::move(callback)));
}

void CloudDocumentManager::DeleteData(const std::string& collection, const std::string& documentId, Callback callback) {
    if (!CheckInitialized(callback)) return;
    // The result carries neither an id nor a snapshot, only Success.
    const auto task = Database().Delete(collection, documentId).Then([](Platform::Nothing) {
        return CloudQueryResult{.Success = true};
    });
    StartRoutine(Report("OnDeleteData", task, std::move(callback)));
}

// The wrapper lets the snapshot callback be left out. Keep the returned subscription, because
// dropping it ends the listening; no routine or Report is involved.
Subscription CloudDocumentManager::ListenData(const std::string& collection, const Steps& steps,
                                              Platform::DocumentStore::SnapshotHandler callback, Action onEnded) {
    const auto onSnapshot = [callback = std::move(callback)](const auto& documents) { Answer(callback, documents); };
    return Database().Listen(CreateQuery(collection, steps), onSnapshot, std::move(onEnded));
}

bool CloudDocumentManager::CheckInitialized(const Callback& callback) {
    if (CloudAppManager::IsInitialized()) return true;
    Logger::LogError("CloudDocumentManager: wait until the cloud app is initialised.");
    // The default result has Success false and no conflict. It is delivered before the calling
    // method returns, so a callback must be ready to run at once.
    Answer(callback, CloudQueryResult());
    return false;
}

// Applies the steps in the order given to a query on the whole collection; with no steps, nothing
// narrows it.
Platform::Query CloudDocumentManager::CreateQuery(const std::string& collection, const Steps& steps) {
    Platform::Query query(collection);
    for (const CloudQueryParameter& step : steps) Refine(query, step);
    return query;
}

}  // namespace SocialServices
