#pragma once

#include "level/states/GameState.h"

namespace Engine {
class Camera;
}
class LightEffectNoLoop;

/// What is drawn over the board: level, clock, stars, pause, the two booster buttons and the tutorials.
class StateGame final : public GameState {
public:
    static constexpr int comboLevel = 2;
    static constexpr int hintLevel = 4;
    static constexpr int freezeLevel = 9;
    /// What the extra-time booster adds to the clock.
    static constexpr float extraTimeSeconds = 60;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnKeyBack() override;

    void OnPauseClicked();
    void OnHintClicked();
    void OnFreezeTimeClicked();

    /// For a restored level too.
    void OnStartNewLevel();
    void UpdateLevelText();
    /// Slides the clock in, once per visit to this screen.
    void ShowTimeProgress();
    void ShowTopRightFunctionButton() { TRButton->SetActive(true); }
    void HideTopRightFunctionButton() { TRButton->SetActive(false); }

    void UpdateBoosterUI();
    void OnHintChange() { UpdateBoosterUI(); }
    void OnFreezeChange() { UpdateBoosterUI(); }

    // ---- Rewards (StateGameRewards.cpp)

    /// A match has been made whose stars OnMatch pays a moment later.
    void ExpectMatch() { ++matchesToPay; }
    /// Pays the stars of a match at that point of the board.
    void OnMatch(Engine::Vec3 pos);
    /// The level is won: the matches that are still to pay pay by the combo as it stands now.
    void FixMatchStars();
    /// Stars of matches that this level has decided but not yet counted in StarCount.
    int MatchStarsToCome() const;
    void AddStarOnClear();
    void UpdateStarQuanlityText();
    /// Flies the extra time into the clock.
    void OnUsePreboosterTime();

    /// Earned in this level, including those still in flight.
    int StarCount = 0;
    /// With the stars of a match whose flights are still to begin: what a saved level keeps.
    int EarnedStars() const { return Engine::SaturatingAdd(StarCount, volleyToPay); }

    // ---- Tutorials (StateGameTutorials.cpp)

    void ShowTutAnimation1();
    void ShowTutAnimation2();
    void EndTut();
    void ResetTut();
    /// True when the level begins with a booster's tutorial.
    bool CheckAndShowBoosterTut();
    void HighLightHint() { Highlight(Hint); }
    void HighlightFreeze() { Highlight(Freeze); }
    void LowLightHint() { LowLight(Hint, 0); }
    void LowLightFreeze() { LowLight(Freeze, 1); }

    // ---- The scene

    struct Booster {
        Engine::Handle<Engine::Button> button;
        Engine::Handle<Engine::Object> locked;
        Engine::Handle<Engine::Object> unlocked;
        /// Its parent is the badge.
        Engine::Handle<Engine::Text> quantity;
        Engine::Handle<Engine::Object> outOfStock;
        Engine::Handle<Engine::Object> tutHand;
        Engine::Handle<Engine::Object> tutInstruction;
    };

    /// A rectangle that slides in and out, with the anchors of its place on screen.
    struct Slider {
        Engine::Handle<Engine::Object> rect;
        Engine::Vec2 anchorMin{0};
        Engine::Vec2 anchorMax{0};
    };

    Engine::Handle<Engine::Camera> CameraMain;
    Engine::Handle<Engine::Text> TextLevel;
    Slider TransformTextLevel;
    Slider TransformTimeProgress;
    Engine::Handle<Engine::Object> TRButton;
    Engine::Handle<Engine::CanvasGroup> ImagePause;

    Booster Hint;
    Booster Freeze;
    Engine::Handle<Engine::CanvasGroup> BoosterCanvasGroup;
    Engine::Handle<Engine::CanvasGroup> BoosterTutCanvasgroup;

    Engine::Template Star;
    Engine::Handle<Engine::Text> StarQuanlity;
    /// A match's stars curve past RectStart and the clock's leave from RectStart01; all land on RectTo.
    Engine::Handle<Engine::Object> RectStart;
    Engine::Handle<Engine::Object> RectStart01;
    Engine::Handle<Engine::Object> RectTo;

    Engine::Handle<Engine::Object> PreboosterTimeImage;
    /// Where the extra time passes on its way to the clock.
    Engine::Handle<Engine::Object> MagicPos;
    Engine::Handle<Engine::Object> Clock;
    std::vector<Engine::Handle<LightEffectNoLoop>> LightEffectNoLoops;

    Engine::Handle<Engine::CanvasGroup> TutInstruction;
    Engine::Handle<Engine::Text> TextTutInstruction;
    Engine::Handle<Engine::CanvasGroup> Compliment;

private:
    void Start() override;
    /// Stops play for one of the popups that the player can call up. False when this is no moment for that.
    bool Interrupt(std::string_view popup);
    Engine::Routine IAddStar(bool fromMatching, Engine::Vec3 startPos);
    void OnExtraTimeLanded();
    void Highlight(const Booster& booster);
    /// Puts the button back among its siblings, below the dimming layer.
    void LowLight(const Booster& booster, int siblingIndex);

    int ComboOfMatches() const;

    bool isProgressShowing = false;
    Engine::Tween tutSequence;
    int matchesToPay = 0;
    /// Stars of a combo's volley that have yet to set off.
    int volleyToPay = 0;
    /// The combo by which the matches of a won level pay.
    std::optional<int> fixedCombo;
};

/// Needs the board, which it wires to the clock, the booster buttons and the tutorial's hand.
void LayOutGame(Engine::Object& root);

/// Makes a pointing hand press and press again, until its tweens are killed.
void KeepTapping(Engine::Object& hand);
