/*
 * Loads the main scene in the background and activates it after two waits in turn, first for the
 * scene and then for consent and configuration.
 */
#include "services/startup/SceneLoader.h"

#include "level/data/GameData.h"
#include "services/startup/ConsentManager.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;

void SceneLoader::Start() {
    Scene::LoadInBackground(sceneName);
    StartRoutine(Load());
}

void SceneLoader::AcceptClicked() {
    GameData::FirstSplash();
    firstSplashPanel->SetActive(false);
}

Routine SceneLoader::Load() {
    co_await WaitForScene();
    co_await WaitForServices();
    Log::Info("The wait is over");
    Scene::Activate();
    Log::Info("Active scene");
}

Routine SceneLoader::WaitForScene() {
    for (float left = leastSeconds; left > 0;) {
        co_await EndOfFrame();
        Log::Info("Loading: {} s left, frame {} s, progress {}", left, Time::Delta(), Scene::LoadProgress());
        // The last stretch is used up only once the scene is loaded: with 0.2 s left and a 0.4 s
        // frame, the count stands still until then.
        const bool isTimeUp = left <= Time::Delta();
        if (!isTimeUp || Scene::LoadProgress() >= Scene::HeldProgress) left -= Time::Delta();
    }
}

Routine SceneLoader::WaitForServices() {
    // The time limit also ends a wait whose consent stays pending for good.
    for (float waited = Time::Delta(); waited <= longestWaitSeconds; waited += Time::Delta()) {
        if (ConsentManager::I->WaitForConsent()) {
            Log::Info("waitForGDPR");
        } else if (RemoteConfigMgr::isFinish) {
            break;
        }
        co_await EndOfFrame();
    }
}
