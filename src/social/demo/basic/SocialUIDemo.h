#pragma once

#include "engine/Engine.h"

namespace SocialServices::Demo::Basic {

class SocialProfileDemo;

/// The host page of the basic demonstrations: the ways to sign in, a tab bar over the feature pages, and a test run
/// that signs in fresh guests and pushes random scores.
class SocialUIDemo final : public Engine::Component {
public:
    /// The demonstration leaderboard.
    static constexpr char leaderboardId[] = "Zb3kQ8yTn2Wd5Hf7Lp4R";

    void OnInitCloud(bool success);
    void SignInWithGuest();
    void SignInWithFacebook();
    void SignInWithApple();
    void SignInWithLast();
    void SignOut();
    /// One pass of the test run; the next starts once this account has pushed its score.
    void AutoCreateAndPushLeaderboard();
    void OnSignedIn();
    void OnSignedOut();
    void ChangeTab(int newTab);
    void UpdateWindow();

    Engine::Handle<Engine::Object> tab;
    /// Its child i is page i.
    Engine::Handle<Engine::Object> window;
    Engine::Handle<Engine::Object> signInWindow;
    Engine::Handle<SocialProfileDemo> profileUI;
    int _currentTab = -1;
    int _autoCreateMax = 15;
    int _autoCreateCurrent = 0;
    std::string _autoCreateCountry = "VN";
    bool _autoCreateTesting = false;

private:
    static constexpr float testPause = 1;
    static constexpr int testIdEnd = 100000;
    static constexpr int lowestTestScore = 5;
    static constexpr int testScoreEnd = 501;

    void Start() override;
    Engine::Routine TestAccount();
    void EndTestRun(std::string_view reason);
};

}  // namespace SocialServices::Demo::Basic
