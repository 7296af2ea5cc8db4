#include "services/framework/MainThreadDispatcher.h"

#include <mutex>
#include <queue>

namespace AFramework {
namespace {

/// Held for a whole pass, so that a busy producer cannot keep a frame from ending.
std::recursive_mutex queueLock;
std::queue<Engine::Action> executionQueue;

}  // namespace

void MainThreadDispatcher::Enqueue(Engine::Action action) {
    const std::lock_guard lock(queueLock);
    executionQueue.push(std::move(action));
}

void MainThreadDispatcher::Enqueue(Engine::Routine routine) {
    Enqueue(
        [waiting = std::make_shared<Engine::Routine>(std::move(routine))] { I().StartRoutine(std::move(*waiting)); });
}

void MainThreadDispatcher::Awake() {
    Owner().KeepAcrossScenes();
}

void MainThreadDispatcher::Update() {
    const std::lock_guard lock(queueLock);
    while (!executionQueue.empty()) {
        const Engine::Action action = std::move(executionQueue.front());
        executionQueue.pop();
        action();
    }
}

}  // namespace AFramework
