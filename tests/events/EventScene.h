/*
 * Gives event tests a small scene in which the framework talks to a host that writes down what it
 * is asked. Build makes the manager, the host and the popup, claim and burst parts, runs the
 * caller's additions in the same scene build, and then points the framework's static delegates at
 * the host. Calls out to the game are noted in RecordingHost::calls and calls into an event in
 * NotingEvent::heard, in the order they came.
 */
#pragma once

#include "events/EventLayouts.h"
#include "events/GameEventExtensions.h"
#include "support/ScenePlay.h"

/// Stands in for the game, and notes what it is asked to do.
struct RecordingHost : Engine::Component, PMQGameEvent::IGameEventManager, PMQGameEvent::IGameEventAudioManager {
    int GetCurrentLevel() override { return 7; }
    void TrackEvent(const std::string& name, const Json&) override { calls.push_back("track " + name); }
    // Appends, so several grants add up in one list.
    void OnGetRewards(const PMQGameEvent::RewardAmounts& rewards) override {
        granted.insert(granted.end(), rewards.begin(), rewards.end());
    }
    void SetEnableBannerAds(bool) override {}
    void ShowLoadingPanel(const std::string& message) override { calls.push_back("busy " + message); }
    void HideLoadingPanel() override { calls.push_back("idle"); }

    void PlaySound(const std::string& name, float volume) override {
        calls.push_back(fmt::format("{} {}", name, volume));
    }
    // The new object stands for the playing sound. Its handle is kept so that a test can see when
    // the loop is gone.
    Engine::Handle<Engine::Object> PlaySoundLoop(const std::string& name, float) override {
        calls.push_back("loop " + name);
        return loop = Engine::Scene::Create(name);
    }
    // Reads the name, so the handle has to be live. The object itself is left alone; nothing here
    // destroys it.
    void RemoveEffect(Engine::Handle<Engine::Object> effect) override { calls.push_back("remove " + effect->name); }
    void PauseMusicInGame() override { calls.push_back("pause music"); }
    void ResumeMusicInGame() override { calls.push_back("resume music"); }

    std::vector<std::string> calls;
    PMQGameEvent::RewardAmounts granted;
    Engine::Handle<Engine::Object> loop;
};

/// An event that notes what it is told, and keeps the records that it fetched.
struct NotingEvent : PMQGameEvent::GameEvent {
    const PMQGameEvent::GameEventInfo& GameEventType() const override {
        return PMQGameEvent::GameEventConstant::MISSION_PASS;
    }
    void FetchConfig() override {
        // Joins the keys in the order they were fetched, as in "fetch b a"; without records the
        // note is just "fetch".
        std::string keys = "fetch";
        records = PMQGameEvent::GameEventExtensions::FetchEvents<PMQGameEvent::DefaultEventConfig>(this, "missionpass");
        for (const auto& record : records) keys += " " + record.Key;
        heard.push_back(keys);
    }
    void SetData(const std::string& data) override { saved = data; }
    std::optional<std::string> GetData() override { return saved; }
    void EnterHome(int count) override { heard.push_back(fmt::format("home {}", count)); }
    bool IsEnableInHomeUI() override { return available; }
    bool CheckAutoShow(int) override { return false; }
    void OnHide() override { heard.push_back("hide"); }
    void PlayGame() override { heard.push_back("play"); }
    void RestorePreviousGame() override { heard.push_back("restore"); }
    void CompleteLevel() override { heard.push_back("won"); }
    void LevelFail() override { heard.push_back("lost"); }

    std::vector<std::string> heard;
    std::vector<PMQGameEvent::DefaultEventConfig> records;
    std::optional<std::string> saved;
    bool available = false;
};

/// The framework's part of the main scene, on a host that only takes notes.
class EventScene : public ScenePlay {
protected:
    void Build(const Engine::Action& more = [] {}) {
        using namespace PMQGameEvent;
        using Engine::Scene::Create;
        Engine::Scene::Build([&] {
            manager = Create("Events").Add<GameEventManager>();
            host = Create("Host").Add<RecordingHost>();
            LayOutEventPopups(Create("Popups"));
            LayOutClaimAll(Create("ClaimAll"));
            LayOutRewardBurst(Create("Burst"));
            // Runs after the manager and the host exist, so additions may use both handles.
            more();
        });
        // Set after the build, so that the host replaces an audio delegate that a part may have
        // set while waking.
        GameEventManager::Delegate = host.Get();
        GameEventAudioManager::SetDelegate(host.Get());
    }

    Engine::Handle<PMQGameEvent::GameEventManager> manager;
    Engine::Handle<RecordingHost> host;
};
