/*
 * Turns leaderboard requests into cloud calls and hands the answers to a listener. Pushes and the
 * two rank requests go through CloudFunctionManager, and the rank requests pass it the shared
 * cache. GetTopRanks instead queries a document collection, so it looks into the cache and fills
 * it by itself. Each read builds one parameter map, which goes out with the request and comes back
 * to the listener.
 */
#include "social/leaderboard/LeaderboardManager.h"

#include "social/core/CloudDocumentManager.h"
#include "social/core/CloudFunctionManager.h"
#include "social/core/Collection.h"
#include "social/core/ErrorMessage.h"
#include "social/core/ListenerRef.h"

namespace SocialServices::Leaderboard {

namespace {

using Slot = void (ILeaderboard::*)(bool, const Error&, const Json&, const Json&);

/// The function's answer goes to one slot of the listener, with the request's parameters.
CloudFunctionManager::Callback AnswerTo(ILeaderboard* listener, Slot slot, Json parameters) {
    // The lambda owns copies of the slot and the parameters, since the answer may come after the
    // request's method has returned. Success is inverted because the listener's first argument
    // tells of a fault.
    return [listener = ListenerRef(listener), slot, parameters](const CloudFunctionCallback& answer) {
        listener(slot, !answer.Success, answer.Exception, parameters, answer.Result);
    };
}

// Optional values are left out of the map rather than sent empty. Without a count and a uid, the
// map holds just "leaderboardId" and "filtered".
Json RankParameters(const std::string& leaderboardId, std::optional<int> count, const std::string& uid, bool filtered) {
    Json parameters = {{"leaderboardId", leaderboardId}};
    if (count) parameters["count"] = *count;
    parameters["filtered"] = filtered;
    if (!uid.empty()) parameters["uid"] = uid;
    return parameters;
}

}  // namespace

void LeaderboardManager::PushToLeaderboard(const std::string& leaderboardId, int value, const std::string& filterValue,
                                           Done callback) {
    Json parameters = {{"leaderboardId", leaderboardId}, {"value", value}};
    if (!filterValue.empty()) parameters["filterValue"] = filterValue;
    // No cache is passed here, as a push has to reach the server each time. The caller learns only
    // whether it succeeded.
    CloudFunctionManager::I()->Call(
        CloudFunction::PUSH_LEADERBOARD, parameters, nullptr,
        [callback](const CloudFunctionCallback& answer) { Answer(callback, answer.Success); });
}

void LeaderboardManager::GetRank(const std::string& leaderboardId, const std::string& uid, bool filtered,
                                 ILeaderboard* callback) {
    const Json parameters = RankParameters(leaderboardId, std::nullopt, uid, filtered);
    CloudFunctionManager::I()->Call(CloudFunction::GET_RANK, parameters, Caching,
                                    AnswerTo(callback, &ILeaderboard::OnGetCurrentRank, parameters));
}

void LeaderboardManager::GetAroundRanks(const std::string& leaderboardId, int count, const std::string& uid,
                                        bool filtered, ILeaderboard* callback) {
    const Json parameters = RankParameters(leaderboardId, count, uid, filtered);
    CloudFunctionManager::I()->Call(CloudFunction::GET_AROUND_PLAYERS, parameters, Caching,
                                    AnswerTo(callback, &ILeaderboard::OnGetAroundRanks, parameters));
}

void LeaderboardManager::GetTopRanks(const std::string& leaderboardId, const std::string& filter,
                                     ILeaderboard* callback) {
    const Json parameters = {{"leaderboardId", leaderboardId}, {"filter", filter}};
    // The key is made from the function's name and the parameters, so each pair of board and
    // filter has its own entry, although no cloud function is called here.
    const std::string key = CachingManager::GetCachingKey(CloudFunction::GET_TOP_RANKS, parameters);
    const ListenerRef listener(callback);
    // On a hit the listener is called before this method returns, so a caller must be ready for
    // the answer by then.
    if (Caching->InCaching(key))
        return listener(&ILeaderboard::OnGetTopRanks, false, Error(), parameters, Caching->Data.at(key).Data);

    const CloudDocumentManager::Steps steps = {
        {CloudQueryMethod::EQUAL, Json::array({"leaderboardId", leaderboardId})},
        {CloudQueryMethod::EQUAL, Json::array({"filterValue", filter})},
    };
    // The lambda holds its own reference to the cache, which therefore outlives the query even if
    // the manager does not.
    const auto onFound = [listener, parameters, key, cache = Caching](const CloudQueryResult& found) {
        // Without a query result there is nothing to store: the listener gets the error, and the
        // cache is left as it was, so a later request can ask again.
        if (!found.Query) {
            const Error error =
                Platform::TaskError(Cloud::Status::Unavailable, ErrorMessage::LEADERBOARD_LOAD_TOP_RANKS_FAILED);
            return listener(&ILeaderboard::OnGetTopRanks, !found.Success, error, parameters, Json());
        }
        Json result;
        // front() is valid only on a non-empty result. When no document matches, the result stays
        // null, and that null is cached below like a list, which spares repeated queries for a
        // board that has none.
        if (!found.Query->empty())
            result = {{"leaderboardId", parameters["leaderboardId"]},
                      {"filter", parameters["filter"]},
                      {"topRanks", JsonRead::Member(found.Query->front().fields, "topItems")}};
        listener(&ILeaderboard::OnGetTopRanks, false, Error(), parameters, result);
        cache->Save(key, result);
    };
    CloudDocumentManager::I()->QueryData(Collection::LEADERBOARD_TREE, steps, onFound);
}

}  // namespace SocialServices::Leaderboard
