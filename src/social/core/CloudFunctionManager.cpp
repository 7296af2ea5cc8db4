/*
 * Takes a call through three checks in turn: the cloud app's readiness, the caller's cache and the
 * hold on the function's name. A call that passes them starts two routines, one that holds the
 * name for a while and one that waits for the task, saves a success and answers.
 */
#include "social/core/CloudFunctionManager.h"

#include "platform/cloud/CloudConnection.h"
#include "social/core/CloudAppManager.h"
#include "social/core/ErrorMessage.h"
#include "social/core/Logger.h"

namespace SocialServices {

using namespace Engine;

namespace {

CloudFunctionCallback Failed(const Platform::TaskError& error) {
    return {.Exception = error};
}

CloudFunctionCallback Answered(const Json& result) {
    return {.Success = true, .Result = result};
}

}  // namespace

void CloudFunctionManager::Call(const std::string& funcName, const Json& parameters, SharedCache caching,
                                Callback callback) {
    if (!CloudAppManager::IsInitialized()) {
        Logger::LogError("CloudFunctionManager: wait until the cloud app is initialised.");
        return Answer(callback, Failed({Cloud::Status::Unavailable, ErrorMessage::CLOUD_ERROR}));
    }
    const std::string key = CachingManager::GetCachingKey(funcName, parameters);
    // Looked up before the hold, so a cached answer is given even while the name is held, and it
    // starts no hold itself.
    if (caching && caching->InCaching(key)) return Answer(callback, Answered(caching->Data.at(key).Data));
    // The hold goes by name alone: the same function with other parameters is refused as well.
    if (_callingFunctions.contains(funcName)) {
        Logger::LogError(fmt::format("{}: call too fast (Limit {:g}s).", funcName, LIMIT_DELAY_TIME));
        return Answer(callback, Failed({Cloud::Status::TooFast, ErrorMessage::FUNCTION_ERROR}));
    }
    StartRoutine(HoldBack(funcName));
    StartRoutine(OnCall(funcName, parameters, std::move(caching), std::move(callback)));
}

// Takes the name by value, since the routine goes on after Call has returned. The hold runs out by
// time, whether or not the answer has come.
Routine CloudFunctionManager::HoldBack(std::string funcName) {
    _callingFunctions.insert(funcName);
    co_await Seconds(LIMIT_DELAY_TIME);
    _callingFunctions.erase(funcName);
}

Routine CloudFunctionManager::OnCall(std::string funcName, Json parameters, SharedCache caching, Callback callback) {
    const Platform::Task<Json> call = Platform::CloudConnection::Instance().CallFunction(funcName, parameters);
    co_await Finished(call);
    if (call.Succeeded() && caching) caching->Save(CachingManager::GetCachingKey(funcName, parameters), call.Result());
    Answer(callback, call.Succeeded() ? Answered(call.Result()) : Failed(call.Error()));
}

}  // namespace SocialServices
