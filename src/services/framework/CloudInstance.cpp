#include "services/framework/CloudInstance.h"

#include <utility>

#include <mutex>

#include "engine/core/RunStatics.h"
#include "platform/cloud/CloudConnection.h"

using namespace Engine;
using Platform::CloudConnection;

namespace AFramework::CloudService {
namespace {

std::mutex gateLock;
bool sInstance = false;
bool sIsInitializing = false;
std::vector<Action> EventOnInitSuccess;
const bool kept = RunStatics::Keep(sInstance, sIsInitializing, EventOnInitSuccess);

void OnChecked(const Platform::Task<>& check) {
    std::vector<Action> due;
    {
        const std::lock_guard lock(gateLock);
        sIsInitializing = false;
        sInstance = check.Succeeded();
        if (sInstance) due.swap(EventOnInitSuccess);
    }
    if (!check.Succeeded()) Log::Error("Could not resolve all cloud dependencies: {}", check.Error().what());
    for (const Action& callback : due) Guarded(callback);
}

}  // namespace

bool CloudInstance::HasInstance() {
    const std::lock_guard lock(gateLock);
    return sInstance;
}

void CloudInstance::ChecAndTryInit(Action callback) {
    std::unique_lock lock(gateLock);
    if (sInstance) {
        lock.unlock();
        return callback();
    }
    EventOnInitSuccess.push_back(std::move(callback));
    if (!CloudConnection::Exists() || std::exchange(sIsInitializing, true)) return;
    lock.unlock();
    CloudConnection::Instance().CheckReadiness().ContinueWith(OnChecked);
}

}  // namespace AFramework::CloudService
